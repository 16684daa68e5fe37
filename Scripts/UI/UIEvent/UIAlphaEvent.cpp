/*
 * Fades a canvas group in a single state. run copies the arguments and enters the state, enterFade
 * applies the start alpha, and updateFade first uses up the delay and then interpolates until it
 * calls end. The start alpha is therefore already visible during the delay.
 */
#include "Scripts/UI/UIEvent/UIAlphaEvent.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Time.h"

namespace {
constexpr int kFade = 0;
}

UIAlphaEventArgs::UIAlphaEventArgs(Engine::Object* sender, Engine::CanvasGroup* canvasGroup, float startAlpha,
                                   float endAlpha, float duration, float delay, std::function<void()> endCallback)
    : UIBaseEventArgs(sender, std::move(endCallback)),
      canvsGroup(canvasGroup),
      startAlpha(startAlpha),
      endAlpha(endAlpha),
      duration(duration),
      delay(delay) {}

// Delegates with a null group and fills it in afterwards; a null target leaves it null, and the
// event then ends on entering its state.
UIAlphaEventArgs::UIAlphaEventArgs(Engine::Object* sender, Engine::Object* target, float startAlpha, float endAlpha,
                                   float duration, float delay, std::function<void()> endCallback)
    : UIAlphaEventArgs(sender, static_cast<Engine::CanvasGroup*>(nullptr), startAlpha, endAlpha, duration, delay,
                       std::move(endCallback)) {
    if (!target) return;
    Engine::CanvasGroup* group = target->getComponent<Engine::CanvasGroup>();
    if (!group) group = target->addComponent<Engine::CanvasGroup>();
    canvsGroup = group;
}

void UIAlphaEvent::initState() {
    addStateCase(kFade, Corvex::StateFunctionCase([this](const Corvex::StateArgs&) { enterFade(); },
                                                  [this] { updateFade(); }));
}

void UIAlphaEvent::run(const std::shared_ptr<Corvex::UIBaseEventArgs>& args) {
    UIEvent::run(args);
    auto alphaArgs = std::dynamic_pointer_cast<UIAlphaEventArgs>(args);
    // Arguments of another type give a null group and zeros instead of values left from an earlier
    // run.
    m_canvasGroup = alphaArgs ? alphaArgs->canvsGroup : Engine::Ref<Engine::CanvasGroup>();
    m_initAlpha = alphaArgs ? alphaArgs->startAlpha : 0.0f;
    m_destAlpha = alphaArgs ? alphaArgs->endAlpha : 0.0f;
    m_eventTime = alphaArgs ? alphaArgs->duration : 0.0f;
    m_delayTime = alphaArgs ? alphaArgs->delay : 0.0f;
    if (!m_canvasGroup.get()) Corvex::Console::warning("CanvasGroup is null");
    if (m_eventTime <= 0.0f) Corvex::Console::warning("invalid event time {0}", m_eventTime);
    // Reset before the state is entered, so that a reused event waits its full delay again.
    m_delayTimer = 0.0f;
    setStateCase(kFade);
}

void UIAlphaEvent::enterFade() {
    Engine::CanvasGroup* group = m_canvasGroup.get();
    if (!group) {
        end();
        return;
    }
    group->setAlpha(m_initAlpha);
    m_elapsed = 0.0f;
}

void UIAlphaEvent::updateFade() {
    Engine::CanvasGroup* group = m_canvasGroup.get();
    if (!group) {
        // The panel went away mid-fade: nothing left to fade.
        end();
        return;
    }
    const float dt = Engine::Time::unscaledDeltaTime();
    m_delayTimer += dt;
    if (m_delayTimer < m_delayTime) return;
    // The frame that crosses the delay counts in full: with a delay of 1 s and frames of 0.4 s,
    // the third frame starts the fade at 0.4, not 0.2.
    m_elapsed += dt;
    // A duration of zero or less jumps to the end alpha once the delay is over, and avoids the
    // division below.
    if (m_eventTime <= 0.0f || m_elapsed >= m_eventTime) {
        group->setAlpha(m_destAlpha);
        end();
        return;
    }
    const float t = std::clamp(m_elapsed / m_eventTime, 0.0f, 1.0f);
    // From 1 to 0 over 0.5 s, an elapsed 0.125 gives t = 0.25 and alpha 0.75.
    group->setAlpha(m_initAlpha + t * (m_destAlpha - m_initAlpha));
}
