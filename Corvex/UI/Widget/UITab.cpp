/*
 * Maps tab items by id and keeps at most one id selected. Clicks arrive from the items through
 * setTab, which unselects the old item before selecting the new one.
 */
#include "Corvex/UI/Widget/UITab.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/UI/Widget/UITabItem.h"
#include "Engine/Core/Object.h"

namespace Corvex {

void UITab::initialize() {
    m_tabItems.clear();
    for (UITabItem* item : object()->getComponentsInChildren<UITabItem>()) {
        if (m_tabItems.count(item->id())) {
            // Ids are unique within a bar; a second one would hide the first.
            Console::error("UITab: duplicate tab item id {0}", item->id());
            // A skipped duplicate is not initialized, so it does not receive this bar as its tab.
            continue;
        }
        item->initialize(this);
        m_tabItems.emplace(item->id(), Engine::Ref<UITabItem>(item));
    }
}

void UITab::setTab(int tabItemId) {
    if (tabItemId == m_selectTabItemId) return;
    auto it = m_tabItems.find(tabItemId);
    if (it == m_tabItems.end()) {
        Console::check(false, "{0} is not found", tabItemId);
        return;
    }
    // Before the first selection no previous item is known, so all are put into the unselected
    // look.
    if (m_selectTabItemId < 0) {
        for (auto& [id, item] : m_tabItems)
            if (UITabItem* i = item.get()) i->unselect();
    } else if (UITabItem* previous = getTabItem<UITabItem>(m_selectTabItemId)) {
        previous->unselect();
    }
    // Stored before select runs, so an override that reads selectTabItemId sees the new id.
    m_selectTabItemId = tabItemId;
    if (UITabItem* item = it->second.get()) item->select();
}

}  // namespace Corvex
