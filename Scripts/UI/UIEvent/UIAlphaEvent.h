#pragma once
// Fades a canvas group from one alpha to another after a delay, on unscaled time.
#include <functional>
#include <memory>

#include "Corvex/UI/UIEvent.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"

class UIAlphaEventArgs : public Corvex::UIBaseEventArgs {
public:
    UIAlphaEventArgs(Engine::Object* sender, Engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                     float duration, float delay, std::function<void()> endCallback);
    // The target's canvas group, added when it has none.
    UIAlphaEventArgs(Engine::Object* sender, Engine::Object* target, float startAlpha, float endAlpha, float duration,
                     float delay, std::function<void()> endCallback);

    Engine::Ref<Engine::CanvasGroup> canvsGroup;
    float startAlpha = 0.0f;
    float endAlpha = 0.0f;
    float duration = 0.0f;
    float delay = 0.0f;
};

class UIAlphaEvent : public Corvex::UIEvent {
public:
    void initState() override;
    void run(const std::shared_ptr<Corvex::UIBaseEventArgs>& args) override;

private:
    void enterFade();
    void updateFade();

    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    float m_elapsed = 0.0f;     // the interpolator's time
    float m_delayTimer = 0.0f;  // time since run
    float m_initAlpha = 0.0f;
    float m_destAlpha = 0.0f;
    float m_eventTime = 0.0f;
    float m_delayTime = 0.0f;
};
