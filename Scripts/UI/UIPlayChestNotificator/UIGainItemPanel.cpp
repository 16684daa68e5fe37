/*
 * Listens for Create events from awake() until teardown and turns each into a UIChestGainEvent
 * parented to this panel's transform. The sender's done callback is passed along untouched, so the
 * sender learns of the arrival without knowing this panel.
 */
#include "Scripts/UI/UIPlayChestNotificator/UIGainItemPanel.h"

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/UI/UIPlayChestNotificator/UIChestGainEvent.h"

void UIGainItemPanel::awake() {
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUIGainItemEvent::Create, this, &UIGainItemPanel::onCreate));
}

void UIGainItemPanel::onDestroy() { removeListener(); }

void UIGainItemPanel::Dispose(bool disposing) {
    if (disposing) removeListener();
    Corvex::UIPanel::Dispose(disposing);
}

// Reached from both onDestroy() and Dispose(true); clearing an already empty list does nothing.
void UIGainItemPanel::removeListener() {
    m_subscriptions.clear();
}

void UIGainItemPanel::onCreate(UIGainItemCreateEventArgs& args) {
    UIChestGainEvent::create(args.startPos, args.destPos, args.itemType, args.eventcount, transform(),
                             args.doneMoveCallback);
}

namespace {
const Engine::TemplateFields<UIGainItemPanel> kTemplateFields = Engine::TemplateFields<UIGainItemPanel>("UIGainItemPanel");
}  // namespace
