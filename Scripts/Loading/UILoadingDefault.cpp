/*
 * Fades the indicator in with a tween that the show routine waits for, and hides it by setting
 * alpha to 0 without a fade.
 */
#include "Scripts/Loading/UILoadingDefault.h"

#include <memory>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Helper/TweenHelper.h"

void UILoadingDefault::awake() {
    Corvex::Console::check(m_canvasGroup.get() != nullptr, "m_canvasGroup is null");
    if (Engine::CanvasGroup* g = m_canvasGroup.get()) g->setAlpha(0.0f);
}

Engine::Routine UILoadingDefault::coShow() {
    Engine::Ref<Engine::CanvasGroup> group = m_canvasGroup;
    if (!group.get()) co_return;
    // The flag is shared with the tween's callback, so it outlives this routine if need be. The
    // wait also ends when the group is gone, as the callback might then never come.
    auto done = std::make_shared<bool>(false);
    TweenHelper::fadeCanvasGroup(group.get(), 0.0f, 1.0f, kShowTime, 0.0f, true, Engine::Ease::Linear, {},
                                 [done] { *done = true; });
    while (!*done && group.get()) co_await Engine::nextFrame();
}

Engine::Routine UILoadingDefault::coHide() {
    if (Engine::CanvasGroup* g = m_canvasGroup.get()) g->setAlpha(0.0f);
    // Gives one frame after the alpha change before the hide counts as finished.
    co_await Engine::nextFrame();
}

namespace {
const Engine::TemplateFields<UILoadingDefault> kTemplateFields =
    Engine::TemplateFields<UILoadingDefault>("UILoadingDefault")
        .base<Corvex::UILoading>()
        .field("m_canvasGroup", &UILoadingDefault::m_canvasGroup);
}  // namespace
