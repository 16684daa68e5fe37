/*
 * Advances the day clock and pushes its position to the scene. Each running frame adds the frame
 * time to the elapsed seconds, turns them into a fraction of the day, colours the scene from the
 * current Day at that fraction and then sends the event that DayListener subscribes to. setDay
 * swaps the look without touching the clock, so a new day continues at the same position.
 */
#include "Scripts/Day/DayController.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Day/Day.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Resource/ResourceManager.h"

void DayController::awake() {
    Corvex::Console::check(m_daySec > 0.0f, "daySec must be above 0");
    Corvex::Console::check(m_dirLight.get() != nullptr, "m_dirLight is null");
}

void DayController::setDay(int resId) {
    if (Day* old = m_day.get()) old->Dispose();
    m_day.reset();
    // If no day can be created the reference stays empty: update then skips the colouring, while
    // the clock and the event go on.
    m_day = ResourceManager::instance()->instantiate<Day>(resId, object());
    if (m_day.empty()) Corvex::Console::error("DayController: no day for resource {0}", resId);
}

Day* DayController::day() const { return m_day.get(); }

// Stores elapsed seconds, not the fraction: 0.5 of a 600 second day gives 300, and update derives
// the fraction from that.
void DayController::setDayEvaluate(float value) { m_delta = std::clamp(value, 0.0f, 1.0f) * m_daySec; }

void DayController::update() {
    if (m_pause) return;
    m_delta += Engine::Time::deltaTime();
    // An elapsed time of exactly 0 keeps the last announced value (a reset while time stands still).
    if (m_delta != 0.0f && m_daySec > 0.0f) {
        const float ratio = m_delta / m_daySec;
        // The part of the frame past the day's end counts toward the next day.
        if (ratio > 1.0f) m_delta = (ratio - 1.0f) * m_daySec;
        // The ratio is kept as it is, even above 1: 600.3 of 600 seconds announces 1.0005 and
        // carries 0.3 seconds over, so the next frame starts near 0. Listeners have to accept a
        // value slightly past the end.
        m_dayEvaluate = ratio;
    }
    // The colours are set before the event is sent, so listeners are called with the light and
    // materials already at the new position.
    if (const Day* day = m_day.get()) apply(*day, m_dayEvaluate);

    using namespace Corvex::Events;
    auto* args = EventManager::Allocate<DayUpdateEvaluateEventArgs>();
    EventManagerEx::Invoke(args->Config(eDayEvent::UpdateEvaluate, Engine::Ref<Engine::Object>(object()), m_dayEvaluate));
}

void DayController::apply(const Day& day, float e) {
    if (Engine::Light* light = m_dirLight.get()) light->setColor(day.graDirLight.evaluate(e));
    Engine::RenderSettings::setAmbientLight(day.graAmbient.evaluate(e));
    if (day.matSky) {
        day.matSky->setColor(eShaderPropertyName::Color2, day.graSkyTop.evaluate(e));
        day.matSky->setColor(eShaderPropertyName::Color, day.graSkyBottom.evaluate(e));
    }
    Engine::RenderSettings::setFogColor(day.graFog.evaluate(e));
    Engine::RenderSettings::setFogEndDistance(day.curveFogEnd.evaluate(e));
    if (day.matLightRay) day.matLightRay->setColor(eShaderPropertyName::Color1, day.graLightRay.evaluate(e));
    if (day.matWaterBack) {
        day.matWaterBack->setColor(eShaderPropertyName::Color2, day.graWaterBackTop.evaluate(e));
        day.matWaterBack->setColor(eShaderPropertyName::Color, day.graWaterBackBottom.evaluate(e));
    }
    if (day.matWaterFront) {
        day.matWaterFront->setColor(eShaderPropertyName::WaterColorGradientStart, day.graWaterFrontTop.evaluate(e));
        day.matWaterFront->setColor(eShaderPropertyName::WaterColorGradientEnd, day.graWaterFrontBottom.evaluate(e));
    }
}

namespace {
const Engine::TemplateFields<DayController> kTemplateFields =
    Engine::TemplateFields<DayController>("DayController")
        .field("m_daySec", &DayController::setDaySec);
}  // namespace
