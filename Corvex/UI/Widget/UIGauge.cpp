/*
 * Sets an image's fill amount at once or moves it there over several frames with a routine. Each
 * setFillAmount() call first stops the running routine, so two animations never compete for the
 * image.
 */
#include "Corvex/UI/Widget/UIGauge.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"

namespace Corvex {

void UIGauge::awake() {
    m_image = object()->getComponent<Engine::Image>();
    Console::check(static_cast<bool>(m_image));
}

void UIGauge::setFillAmount(float value, bool isAni, float aniV) {
    stopRoutine();
    Engine::Image* image = m_image.get();
    if (!image) return;
    if (!isAni) image->setFillAmount(value);
    else RoutineHelper::startRoutine(this, m_routine, coAni(Engine::Ref<UIGauge>(this), value, aniV));
}

float UIGauge::getFillAmount() const {
    Engine::Image* image = m_image.get();
    return image ? image->fillAmount() : 0.0f;
}

void UIGauge::stopRoutine() { RoutineHelper::stopRoutine(this, m_routine); }

// The gauge may be destroyed between frames, so it is reached through self again after each wait.
// aniV is fill per second and must be above zero for the loops to end.
Engine::Routine UIGauge::coAni(Engine::Ref<UIGauge> self, float value, float aniV) {
    UIGauge* gauge = self.get();
    if (!gauge || !gauge->m_image) co_return;
    float cur = gauge->m_image->fillAmount();
    if (value > cur) {
        while (cur < value) {
            // Capped at the target: from 0.2 to 0.5 at speed 1 with 0.2-second frames, it goes to
            // 0.4, then 0.5.
            cur = std::min(cur + aniV * Engine::Time::deltaTime(), value);
            if (Engine::Image* image = self ? self->m_image.get() : nullptr) image->setFillAmount(cur);
            co_await Engine::nextFrame();
        }
    } else {
        while (cur > value) {
            cur = std::max(cur - aniV * Engine::Time::deltaTime(), value);
            if (Engine::Image* image = self ? self->m_image.get() : nullptr) image->setFillAmount(cur);
            co_await Engine::nextFrame();
        }
    }
    // Clears the handle so it no longer refers to a finished routine.
    if (UIGauge* g = self.get()) g->m_routine = {};
}

namespace {
const Engine::TemplateFields<UIGauge> kTemplateFields = Engine::TemplateFields<UIGauge>("UIGauge");
}  // namespace

}  // namespace Corvex
