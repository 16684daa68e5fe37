#pragma once
// Tap anywhere: the step's text, a full-screen touch catcher, and after a short delay the first tap (or the
// back key, while the skip question is not open) completes it; later taps do nothing.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Signal.h"
#include "Scripts/Tutorial/Tutorial.h"

class UIWindowBlock;
namespace Engine {
class Text;
}

class TapTutorial : public Tutorial {
public:
    static constexpr float kTapDelay = 0.3f;

    void awake() override;
    void initialize(const TutorialCreateData& createData) override;
    void begin() override;
    void onClick();

    bool isDoneTapDelay() const { return m_isDoneTapDelay; }
    Engine::Signal<>& tapEvent() { return m_tapEvent; }

    Engine::Signal<> m_tapEvent;
    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<UIWindowBlock> m_block;

protected:
    void Dispose(bool disposing) override;
    void startTapDelay();
    // What a tap does once it counts: stored, the tap event, the fade-out.
    void finish();

    bool m_isDoneTapDelay = false;

private:
    static Engine::Routine coTapDelay(Engine::Ref<TapTutorial> self);
};
