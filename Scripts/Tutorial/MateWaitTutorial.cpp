/*
 * Frames a tagged target, fades in an overlay and holds the step open until a mating schedule is
 * done. initialize looks up the target and hides the overlay, and begin starts the one routine
 * that does the rest. That routine polls once a frame and looks the step up again after each wait,
 * as it may have gone meanwhile.
 */
#include "Scripts/Tutorial/MateWaitTutorial.h"

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"

void MateWaitTutorial::initialize(const TutorialCreateData& createData) {
    Tutorial::initialize(createData);
    Engine::Object* target = Engine::Object::findWithTag(m_tutorialRow->tagName);
    m_focusTarget = target ? target->getComponent<Engine::RectTransform>() : nullptr;
    if (Engine::CanvasGroup* overlay = m_cvOverlay.get()) overlay->setAlpha(0.0f);
}

void MateWaitTutorial::begin() { startRoutine(coWait(Engine::Ref<MateWaitTutorial>(this))); }

Engine::Routine MateWaitTutorial::coWait(Engine::Ref<MateWaitTutorial> self) {
    MateWaitTutorial* t = self.get();
    if (!t) co_return;
    Engine::RectTransform* frame = t->m_seperate.get();
    Engine::RectTransform* target = t->m_focusTarget.get();
    if (frame && target) {
        frame->transform()->setPosition(target->transform()->position());
        frame->setSizeDelta({target->rect().width, target->rect().height});
    }
    if (Engine::CanvasGroup* overlay = t->m_cvOverlay.get()) {
        const float time = t->m_tutorialRow->fadeOpenTime;
        // Unscaled time lets the overlay fade in even when the row has stopped the game clock.
        if (time > 0.0f) Engine::Tweens::fade(overlay, 1.0f, time).setEase(Engine::Ease::OutQuad).setUnscaledTime();
        else overlay->setAlpha(1.0f);
    }
    // Without a manager or an entry for the slot this stays empty, the loop is skipped and the
    // step completes without waiting.
    HatcheryScheduleManager::SchedulePtr schedule;
    if (HatcheryScheduleManager::initialized()) {
        const auto& schedules = HatcheryScheduleManager::instance()->matingSchedules();
        if (auto it = schedules.find(kMatingSlot); it != schedules.end()) schedule = it->second;
    }
    while (schedule && !schedule->isDone()) {
        co_await Engine::nextFrame();
        if (!self.get()) co_return;
    }
    // The pointer taken at the top may be stale after the waits, so it is fetched again before
    // use.
    t = self.get();
    if (!t) co_return;
    t->complete();
    t->close();
}

namespace {
const Engine::TemplateFields<MateWaitTutorial> kTemplateFields =
    Engine::TemplateFields<MateWaitTutorial>("MateWaitTutorial")
        .base<Tutorial>()
        .field("m_seperate", &MateWaitTutorial::m_seperate)
        .field("m_cvOverlay", &MateWaitTutorial::m_cvOverlay);
}  // namespace
