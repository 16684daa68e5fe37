#pragma once
// Press the highlighted button: the target (by the row's tag) draws and takes touches above the step, the
// focus circle settles on it, and its press completes the step (its own action runs as well). A button that
// is not on screen when the step begins, or that goes before it is pressed (its window closed or never
// opened), completes the step with an error line: nothing else could, and the game would wait for ever.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Tutorial/Tutorial.h"

namespace Engine {
class Button;
class Canvas;
class GraphicRaycaster;
class Object;
class RectTransform;
}  // namespace Engine

class ClickTutorial : public Tutorial {
public:
    // How long begin() waits, in real time, for a button still on its way (a window fading in its buttons).
    static constexpr float kTargetWait = 1.0f;

    void initialize(const TutorialCreateData& createData) override;
    void begin() override;
    void onClick();

    Engine::Button* button() const;

    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::Canvas> m_buttonCanvas;
    Engine::Ref<Engine::GraphicRaycaster> m_buttonRaycaster;
    Engine::Ref<Engine::Object> m_objBlock;
    // The step's text box (optional): moved to the other side of the screen when it would cover the button.
    Engine::Ref<Engine::RectTransform> m_textBox;

protected:
    void Dispose(bool disposing) override;

private:
    // Takes the tagged button (once), raises it above the step and listens to it; false when none is on screen.
    bool bindTarget();
    void completeWithoutTarget(const char* why);
    void keepTextOffTarget(Engine::RectTransform* target);
    void removeListener();
    void beginOnTarget();
    static Engine::Routine coWaitTarget(Engine::Ref<ClickTutorial> self);
    static Engine::Routine coWatchTarget(Engine::Ref<ClickTutorial> self);

    int m_listenerId = -1;
    bool m_addedCanvas = false;
    bool m_addedRaycaster = false;
    // What a canvas the button already had was set to, put back when the step goes.
    bool m_prevOverrideSorting = false;
    int m_prevSortingOrder = 0;
    bool m_prevPixelPerfect = false;
};
