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
using Corvex::Events::EventHandler;
using Corvex::Events::EventManager;
}  // namespace

void UICastingPowerGauge::awake() {
    Corvex::Console::check(!m_castingBg.empty(), "UICastingPowerGauge m_castingBg is null");
    Corvex::Console::check(!m_imgGauge.empty(), "UICastingPowerGauge m_imgGauge is null");
    Corvex::Console::check(!m_canvasGroup.empty(), "UICastingPowerGauge m_canvasGroup is null");
}

void UICastingPowerGauge::initailize() {
    object()->setActive(true);
    object()->setActive(false);
    removeListeners();
    EventManager::AddListener(eCastingPowerEvent::Start, EventHandler(this, &UICastingPowerGauge::onStart));
    EventManager::AddListener(eCastingPowerEvent::Fill, EventHandler(this, &UICastingPowerGauge::onFill));
    EventManager::AddListener(eCastingPowerEvent::Full, EventHandler(this, &UICastingPowerGauge::onFull));
    EventManager::AddListener(eCastingPowerEvent::Stop, EventHandler(this, &UICastingPowerGauge::onStop));
}

void UICastingPowerGauge::removeListeners() {
    EventManager::RemoveListener(eCastingPowerEvent::Start, EventHandler(this, &UICastingPowerGauge::onStart));
    EventManager::RemoveListener(eCastingPowerEvent::Fill, EventHandler(this, &UICastingPowerGauge::onFill));
    EventManager::RemoveListener(eCastingPowerEvent::Full, EventHandler(this, &UICastingPowerGauge::onFull));
    EventManager::RemoveListener(eCastingPowerEvent::Stop, EventHandler(this, &UICastingPowerGauge::onStop));
}

void UICastingPowerGauge::onDestroy() { removeListeners(); }

void UICastingPowerGauge::onStart(Corvex::Events::BaseEventArgs&) {
    if (auto* g = m_canvasGroup.get()) g->setAlpha(1.0f);
    object()->setActive(true);
}

void UICastingPowerGauge::onFill(Corvex::Events::BaseEventArgs& args) {
    auto* power = dynamic_cast<UICastingPowerEventArgs*>(&args);
    if (auto* image = m_imgGauge.get(); power && image) image->setFillAmount(power->power);
}

void UICastingPowerGauge::onFull(Corvex::Events::BaseEventArgs&) {
    if (auto* g = m_canvasGroup.get())
        Engine::Tweens::fade(g, kBlinkAlpha, kBlinkDuration).setEase(Engine::Ease::Linear).setLoops(-1, Engine::LoopType::Yoyo);
}

void UICastingPowerGauge::onStop(Corvex::Events::BaseEventArgs&) {
    if (auto* g = m_canvasGroup.get()) Engine::Tweens::kill(g);
    object()->setActive(false);
}
