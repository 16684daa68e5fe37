/*
 * Shows a full-screen cover with a line of text during a scene change. awake makes it invisible
 * and resets the time scale, start fills in the text, and the show and hide routines run the same
 * fade in opposite directions.
 */
#include "Scripts/Loading/UILoadingScene.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/Loading/UILoadingSceneCreateData.h"

namespace {
// Finishes when the tween reports its end or the group is gone, whichever is first; with no group
// it finishes at once, so a missing reference cannot hold up the loading.
Engine::Routine fade(Engine::Ref<Engine::CanvasGroup> group, float from, float to, float duration) {
    Engine::CanvasGroup* g = group.get();
    if (!g) co_return;
    auto done = std::make_shared<bool>(false);
    TweenHelper::fadeCanvasGroup(g, from, to, duration, 0.0f, true, Engine::Ease::Linear, {}, [done] { *done = true; });
    while (!*done && group.get()) co_await Engine::nextFrame();
}
}  // namespace

void UILoadingScene::awake() {
    Corvex::Console::check(m_canvasGroup.get() != nullptr, "m_canvasGroup is null");
    Corvex::Console::check(m_imageCanvasGroup.get() != nullptr, "m_imageCanvasGroup is null");
    Corvex::Console::check(m_textDesc.get() != nullptr, "m_textDesc is null");
    if (Engine::CanvasGroup* g = m_canvasGroup.get()) g->setAlpha(0.0f);
    // A game slowed or stopped through the time scale would otherwise carry that into the next
    // scene.
    Engine::Time::setTimeScale(1.0f);
}

void UILoadingScene::start(const std::string& name, const Corvex::UILoadingCreateData& createData) {
    UILoading::start(name, createData);
    // The data arrives as the base type. A record of another type gives an empty text, which also
    // clears what the template held.
    const auto* data = dynamic_cast<const UILoadingSceneCreateData*>(&createData);
    if (Engine::Text* text = m_textDesc.get()) TextExtension::setText(*text, data ? data->desc : std::string());
}

Engine::Routine UILoadingScene::coShow() { co_await fade(m_canvasGroup, 0.0f, 1.0f, kFadeTime); }

Engine::Routine UILoadingScene::coHide() { co_await fade(m_canvasGroup, 1.0f, 0.0f, kFadeTime); }

namespace {
const Engine::TemplateFields<UILoadingScene> kTemplateFields =
    Engine::TemplateFields<UILoadingScene>("UILoadingScene")
        .base<Corvex::UILoading>()
        .field("m_canvasGroup", &UILoadingScene::m_canvasGroup)
        .field("m_imageCanvasGroup", &UILoadingScene::m_imageCanvasGroup)
        .field("m_textDesc", &UILoadingScene::m_textDesc);
}  // namespace
