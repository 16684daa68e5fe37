/*
 * Drives the charge bar from casting power events. initailize hides the bar and subscribes one
 * handler per event key; from then on the events alone show it, set its fill, start the blink and
 * hide it. The blink loops without end, so it relies on Stop to kill it.
 */
#include "Scripts/UI/CastingPowerGauge/UICastingPowerGauge.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/EventBus/FishingEventArgs.h"

namespace {
const Engine::TemplateFields<UICastingPowerGauge> kTemplateFields =
    Engine::TemplateFields<UICastingPowerGauge>("UICastingPowerGauge")
        .field("m_castingBg", &UICastingPowerGauge::m_castingBg)
        .field("m_imgGauge", &UICastingPowerGauge::m_imgGauge)
        .field("m_canvasGroup", &UICastingPowerGauge::m_canvasGroup);
using Corvex::Events::EventManager;
}  // namespace

void UICastingPowerGauge::awake() {
    Corvex::Console::check(!m_castingBg.empty(), "UICastingPowerGauge m_castingBg is null");
    Corvex::Console::check(!m_imgGauge.empty(), "UICastingPowerGauge m_imgGauge is null");
    Corvex::Console::check(!m_canvasGroup.empty(), "UICastingPowerGauge m_canvasGroup is null");
}

void UICastingPowerGauge::initailize() {
    // Whatever state the template was saved in, the object ends inactive and waits for Start.
    object()->setActive(true);
    object()->setActive(false);
    // Dropping the old subscriptions first keeps a second initialisation from handling each event
    // twice.
    removeListeners();
    auto on = [this](eCastingPowerEvent key, auto handler) {
        m_subscriptions.push_back(EventManager::subscribe<UICastingPowerEventArgs>(key, this, std::move(handler)));
    };
    on(eCastingPowerEvent::Start, [this](const UICastingPowerEventArgs&) { onStart(); });
    on(eCastingPowerEvent::Fill, [this](const UICastingPowerEventArgs& a) { onFill(a.power); });
    on(eCastingPowerEvent::Full, [this](const UICastingPowerEventArgs&) { onFull(); });
    on(eCastingPowerEvent::Stop, [this](const UICastingPowerEventArgs&) { onStop(); });
}

void UICastingPowerGauge::removeListeners() { m_subscriptions.clear(); }

void UICastingPowerGauge::onDestroy() { removeListeners(); }

void UICastingPowerGauge::onStart() {
    // A blink killed by onStop can leave the alpha anywhere from 0.3 to 1, so each cast starts
    // from full opacity.
    if (auto* g = m_canvasGroup.get()) g->setAlpha(1.0f);
    object()->setActive(true);
}

void UICastingPowerGauge::onFill(float power) {
    // The power goes in as the fill amount unchanged, with no scaling or clamping here.
    if (auto* image = m_imgGauge.get()) image->setFillAmount(power);
}

void UICastingPowerGauge::onFull() {
    // A loop count of -1 repeats until the tween is killed.
    if (auto* g = m_canvasGroup.get())
        Engine::Tweens::fade(g, kBlinkAlpha, kBlinkDuration).setEase(Engine::Ease::Linear).setLoops(-1, Engine::LoopType::Yoyo);
}

void UICastingPowerGauge::onStop() {
    if (auto* g = m_canvasGroup.get()) Engine::Tweens::kill(g);
    object()->setActive(false);
}
