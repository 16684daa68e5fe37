/*
 * Turns each GainStar event into a star flight with this panel's transform as parent. The event's
 * callback is passed on unchanged, so whoever raised it learns when the flight is over.
 */
#include "Scripts/UI/UISurvival/UISurvivalGainStarPanel.h"

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/SurvivalEventArgs.h"
#include "Scripts/UI/UISurvival/UISurvivalGainEvent.h"

void UISurvivalGainStarPanel::awake() {
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eSurvivalEvent::GainStar, this, &UISurvivalGainStarPanel::onGainStar));
}

void UISurvivalGainStarPanel::onDestroy() { removeListener(); }

void UISurvivalGainStarPanel::Dispose(bool disposing) {
    // Drops the subscription here as well as in onDestroy; whichever comes second finds the vector
    // empty.
    if (disposing) removeListener();
    Corvex::UIPanel::Dispose(disposing);
}

void UISurvivalGainStarPanel::removeListener() {
    m_subscriptions.clear();
}

void UISurvivalGainStarPanel::onGainStar(UISurvivalGainStarEventArgs& args) {
    // Moves the panel behind its siblings in order, so that the stars are drawn over them.
    transform()->setAsLastSibling();
    UISurvivalGainEvent::create(args.startPos, args.endPos, args.eventCount, transform(), args.destroyCallback);
}

namespace {
const Engine::TemplateFields<UISurvivalGainStarPanel> kTemplateFields =
    Engine::TemplateFields<UISurvivalGainStarPanel>("UISurvivalGainStarPanel");
}  // namespace
