/*
 * Drives the HUD's quest panel: initialize() subscribes to Refresh events and gives the first list
 * item the Normal slot, and each event then refreshes the items before the base panel.
 */
#include "Scripts/UI/UIQuest/UIQuestMini.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/UI/UIQuest/UIQuestMiniLayoutGroupItem.h"
#include "Scripts/UI/UIQuest/UIQuestMiniLayoutGroupItemCreateData.h"

void UIQuestMini::awake() { Corvex::Console::check(!m_questLayoutItems.empty(), "UIQuestMini: m_questLayoutItems is empty"); }

void UIQuestMini::initialize() {
    // Guards against a second subscription when initialize() runs again, which would refresh the
    // panel twice per event.
    if (m_subscriptions.empty()) m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUIQuestMiniEvent::Refresh, this, &UIQuestMini::onRefresh));
    if (m_questLayoutItems.empty() || !m_questLayoutItems.front()) return;
    UIQuestMiniLayoutGroupItemCreateData data;
    // Only the first item is given a slot; further ones keep their own default. The data lives on
    // the stack, so the item must not keep the pointer.
    data.setEQuestSlot(eQuestSlot::Normal);
    m_questLayoutItems.front()->initialize(&data);
}

void UIQuestMini::refresh() {
    for (const auto& item : m_questLayoutItems)
        if (item) item->refresh();
    Corvex::UIPanel::refresh();
}

void UIQuestMini::onDestroy() { removeListener(); }

void UIQuestMini::Dispose(bool disposing) {
    if (disposing) removeListener();
    Corvex::UIPanel::Dispose(disposing);
}

// Emptying the list also lets a later initialize() subscribe again.
void UIQuestMini::removeListener() {
    m_subscriptions.clear();
}

namespace {
const Engine::TemplateFields<UIQuestMini> kTemplateFields =
    Engine::TemplateFields<UIQuestMini>("UIQuestMini").field("m_questLayoutItems", &UIQuestMini::m_questLayoutItems);
}  // namespace
