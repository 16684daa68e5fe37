#include "Scripts/UI/UITipWordBubble/UITipWordBubble.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/ITutorialState.h"

namespace {
constexpr double kWaitBeforeIn = 5.0;
constexpr double kShown = 5.0;
constexpr double kWaitAfterOut = 3.0;
constexpr float kFade = 0.25f;
}  // namespace

void UITipWordBubble::awake() {
    Engine::CanvasGroup* group = object()->getComponent<Engine::CanvasGroup>();
    if (!group) group = object()->addComponent<Engine::CanvasGroup>();
    m_canvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
    group->setAlpha(0.0f);
}

void UITipWordBubble::onEnable() { run(); }

void UITipWordBubble::onDisable() {
    stopRoutine(m_routine);
    if (m_canvasGroup) Engine::Tweens::kill(m_canvasGroup.get());
}

void UITipWordBubble::run() {
    if (m_tipStringIds.empty()) return;
    showNextTip();
    stopRoutine(m_routine);
    if (!object()->activeInHierarchy()) return;
    m_routine = startRoutine(coCycle(Engine::Ref<UITipWordBubble>(this)));
}

void UITipWordBubble::showNextTip() {
    if (m_curIndex < 0 || m_curIndex >= static_cast<int>(m_tipStringIds.size())) m_curIndex = 0;
    if (m_text) TextExtension::setText(*m_text.get(), StringHelper::get(m_tipStringIds[static_cast<size_t>(m_curIndex)]));
    m_curIndex = (m_curIndex + 1) % static_cast<int>(m_tipStringIds.size());
}

bool UITipWordBubble::tutorialSpeaks() {
    const ITutorialState* tutorial = GameServices::tutorial();
    return tutorial && tutorial->isRunning();
}

Engine::Routine UITipWordBubble::coCycle(Engine::Ref<UITipWordBubble> self) {
    // The routine stops with its host, so self is alive whenever it resumes.
    while (self && self->m_canvasGroup) {
        Engine::CanvasGroup* group = self->m_canvasGroup.get();
        Engine::Tweens::kill(group);
        group->setAlpha(0.0f);
        co_await Engine::waitForSeconds(kWaitBeforeIn);
        // While a tutorial step guides the player the bubble keeps quiet: its tips ("Hold the button to
        // cast.") would run ahead of the step on screen, before the fishing button is even there.
        co_await Engine::waitWhile(&UITipWordBubble::tutorialSpeaks);
        Engine::Tweens::fade(group, 1.0f, kFade).setEase(Engine::Ease::Linear);
        for (double shown = 0.0; shown < kShown && !tutorialSpeaks(); shown += Engine::Time::deltaTime())
            co_await Engine::nextFrame();
        if (tutorialSpeaks()) {
            // A step that starts while a tip shows may stop game time: the tip goes at once, not by a fade
            // that would wait for the clock.
            Engine::Tweens::kill(group);
            group->setAlpha(0.0f);
        } else {
            Engine::Tweens::fade(group, 0.0f, kFade).setEase(Engine::Ease::Linear);
        }
        co_await Engine::waitForSeconds(kWaitAfterOut);
        self->showNextTip();
    }
}

namespace {
const Engine::TemplateFields<UITipWordBubble> kTemplateFields =
    Engine::TemplateFields<UITipWordBubble>("UITipWordBubble")
        .field("m_text", &UITipWordBubble::m_text)
        .field("m_tipStringIds", &UITipWordBubble::m_tipStringIds);
}  // namespace
