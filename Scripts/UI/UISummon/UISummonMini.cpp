/*
 * Keeps the HUD's summon items up to date. A Refresh event reaches refresh(), which passes it on
 * to each item, and the items read the summon state themselves.
 */
#include "Scripts/UI/UISummon/UISummonMini.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/UISummon/UISummonMiniLayoutGroupItem.h"

void UISummonMini::awake() {
    Corvex::Console::check(!m_summonMiniLayoutItems.empty(), "UISummonMini: m_summonMiniLayoutItems is empty");
}

void UISummonMini::initialize() {
    // The empty test keeps a second initialize from subscribing twice, which would refresh the
    // items twice for one event.
    if (m_subscriptions.empty()) m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUISummonMiniEvent::Refresh, this, &UISummonMini::onRefresh));
    // Only the first item is initialized with create data, whereas refresh() reaches every
    // non-null item.
    if (m_summonMiniLayoutItems.empty() || !m_summonMiniLayoutItems.front()) return;
    UILayoutGroupItemCreateData data;
    m_summonMiniLayoutItems.front()->initialize(&data);
}

void UISummonMini::refresh() {
    for (const auto& item : m_summonMiniLayoutItems)
        if (item) item->refresh();
    Corvex::UIPanel::refresh();
}

void UISummonMini::onDestroy() { removeListener(); }

void UISummonMini::Dispose(bool disposing) {
    // Both onDestroy and Dispose may get here; clearing an already empty vector does nothing.
    if (disposing) removeListener();
    Corvex::UIPanel::Dispose(disposing);
}

void UISummonMini::removeListener() {
    m_subscriptions.clear();
}

namespace {
const Engine::TemplateFields<UISummonMini> kTemplateFields =
    Engine::TemplateFields<UISummonMini>("UISummonMini").field("m_summonMiniLayoutItems", &UISummonMini::m_summonMiniLayoutItems);
}  // namespace
