/*
 * Stops time in initialize and starts it again in onClick, which both the template's event and a
 * real-time timer can reach; m_isClicked lets only the first one through.
 */
#include "Scripts/Tutorial/ReelingTutorial.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/Button.h"

void ReelingTutorial::awake() {
    Tutorial::awake();
    Corvex::Console::check(m_btnOk.get() != nullptr, "m_btnOk is null");
    Corvex::Console::check(m_objAnimation.get() != nullptr, "m_objAnimation is null");
}

void ReelingTutorial::initialize(const TutorialCreateData& createData) {
    Tutorial::initialize(createData);
    // This must follow the base call, which notes whether time was already stopped. Done earlier,
    // the step would take its own stop for an existing one.
    Engine::Time::setTimeScale(0.0f);
    if (Engine::Button* ok = m_btnOk.get()) ok->object()->setActive(true);
}

void ReelingTutorial::begin() { startRoutine(coAutoClose(Engine::Ref<ReelingTutorial>(this))); }

Engine::Routine ReelingTutorial::coAutoClose(Engine::Ref<ReelingTutorial> self) {
    // Real time, because a scaled wait would never end at time scale 0. It starts after the open
    // delay.
    co_await Engine::waitForSecondsRealtime(kAutoCloseTime);
    if (ReelingTutorial* t = self.get()) t->onClick();
}

void ReelingTutorial::onClick() {
    if (m_isClicked) return;
    m_isClicked = true;
    Engine::Time::setTimeScale(1.0f);
    if (Engine::Object* animation = m_objAnimation.get()) animation->setActive(false);
    complete();
    close();
}

namespace {
const Engine::TemplateFields<ReelingTutorial> kTemplateFields =
    Engine::TemplateFields<ReelingTutorial>("ReelingTutorial")
        .base<Tutorial>()
        .field("m_btnOk", &ReelingTutorial::m_btnOk)
        .field("m_objAnimation", &ReelingTutorial::m_objAnimation)
        .method("onClick", &ReelingTutorial::onClick);
}  // namespace
