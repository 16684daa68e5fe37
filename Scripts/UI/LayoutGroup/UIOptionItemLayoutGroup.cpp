/*
 * Fills four sub-lists with one row for each of the player's option items, choosing the sub-list
 * by the ability in the item's table row. Filling comes first, then each sub-list is given its
 * height, and last the column is marked for a new layout pass. After that the subscribed events
 * drive the rows: one refreshes all sub-lists, one a single ability and one a single row. The rows
 * belong to the sub-lists and not to this list's own m_items.
 */
#include "Scripts/UI/LayoutGroup/UIOptionItemLayoutGroup.h"

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/UI/LayoutGroup/UIOptionItemLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserOptionItem.h"

namespace {
const Engine::TemplateFields<UIOptionItemLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UIOptionItemLayoutGroup>("UIOptionItemLayoutGroup")
        .base<UILayoutGroup>()
        .field("m_scrollRect", &UIOptionItemLayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UIOptionItemLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UIOptionItemLayoutGroup::m_itemPrefabs)
        .field("m_uiBaitGuardLayoutGroup", &UIOptionItemLayoutGroup::m_uiBaitGuardLayoutGroup)
        .field("m_uiHideBaitLayoutGroup", &UIOptionItemLayoutGroup::m_uiHideBaitLayoutGroup)
        .field("m_uiHookLayoutGroup", &UIOptionItemLayoutGroup::m_uiHookLayoutGroup)
        .field("m_uiSinkerLayoutGroup", &UIOptionItemLayoutGroup::m_uiSinkerLayoutGroup);
}  // namespace

// Hooks are filed under BaitGrade. Other abilities give null, as does a sub-list the template
// didn't set, so callers test the result.
UILayoutGroup* UIOptionItemLayoutGroup::subList(eAbilityType abilityType) const {
    switch (abilityType) {
        case eAbilityType::BaitGuard: return m_uiBaitGuardLayoutGroup.get();
        case eAbilityType::HideBait: return m_uiHideBaitLayoutGroup.get();
        case eAbilityType::BaitGrade: return m_uiHookLayoutGroup.get();
        case eAbilityType::Sinker: return m_uiSinkerLayoutGroup.get();
        default: return nullptr;
    }
}

// May run again on the same object: the sub-lists are emptied before they are refilled, and
// addEvents subscribes only once.
void UIOptionItemLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    addEvents();
    for (auto type : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::BaitGrade, eAbilityType::Sinker}) {
        UILayoutGroup* list = subList(type);
        Corvex::Console::check(list != nullptr, "UIOptionItemLayoutGroup: no sub-list for ability {0}", static_cast<int>(type));
        if (!list) continue;
        // Without this a second initialize would list every item twice. Pooled rows go back to
        // their pool here and can be drawn again below.
        list->removeAll();
        UILayoutGroupCreateData data;
        list->initialize(&data);
    }
    bool tagged = false;  // the first row made carries the tutorial's tag
    for (const auto& [id, item] : User::instance().userOptionItem().items()) {
        const OptionItemRow* row = HudSupport::row<OptionItemTable>(eTable::OptionItem, id);
        if (!row) continue;
        UILayoutGroup* list = subList(row->eAbilityType);
        if (!list) continue;  // abilities without a shop list (Fish) get no row
        UIOptionItemLayoutGroupItemCreateData data;
        data.tableId = id;
        // The create data lives only for this pass; the row copies the table id out of it in its
        // initialize.
        auto* made = UILayoutGroupPool::add<UIOptionItemLayoutGroupItem>(*list, data);
        // The tag waits for the first row really made, so an item that yields no row doesn't use
        // it up.
        if (made && !tagged) {
            made->object()->setTag(UIOptionItemLayoutGroupItem::kTutorialTag);
            tagged = true;
        }
    }
    // The column places the sub-lists by their heights, which their rows decide: set here, before the column's
    // layout pass reads them (a sub-list's own fitter would run after the column has placed it).
    for (auto type : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::BaitGrade, eAbilityType::Sinker})
        if (UILayoutGroup* list = subList(type)) fitHeight(*list);
    if (Engine::LayoutGroup* column = m_layoutGroup.get())
        Engine::LayoutRebuilder::markLayoutForRebuild(Engine::RectTransform::of(column->object()));
}

// Sets the layout group's height to what its rows ask for and leaves the width alone.
void UIOptionItemLayoutGroup::fitHeight(UILayoutGroup& list) {
    Engine::LayoutGroup* group = list.m_layoutGroup.get();
    Engine::RectTransform* rect = group ? Engine::RectTransform::of(group->object()) : nullptr;
    if (!rect) return;
    // The preferred height is a result of this calculation, so it has to run first for rows that
    // were just added.
    group->calculateLayoutInputVertical();
    const float height = group->preferredHeight();
    // A preferred height of 320 is taken as it is; a negative one, or one that isn't a number,
    // becomes 0.
    rect->setSizeDelta({rect->sizeDelta().x, height > 0.0f ? height : 0.0f});
}

void UIOptionItemLayoutGroup::addEvents() {
    // A second set of subscriptions would run each handler twice for one event.
    if (!m_subscriptions.empty()) return;
    using Corvex::Events::EventManager;
    m_subscriptions.push_back(EventManager::subscribe(eUIOptionItemLayoutGroupEvent::RefreshAll, this,
                                                      &UIOptionItemLayoutGroup::onRefreshAllEvent));
    m_subscriptions.push_back(EventManager::subscribe(eUIOptionItemLayoutGroupEvent::RefreshByType, this,
                                                      &UIOptionItemLayoutGroup::onRefreshByTypeEvent));
    m_subscriptions.push_back(EventManager::subscribe(eUIOptionItemLayoutGroupEvent::RefreshById, this,
                                                      &UIOptionItemLayoutGroup::onRefreshByIdEvent));
}

// Leaves the vector empty, which is also what lets addEvents subscribe again.
void UIOptionItemLayoutGroup::removeEvents() { m_subscriptions.clear(); }

void UIOptionItemLayoutGroup::onRefreshAllEvent(UIOptionItemLayoutGroupEventArgs&) { refresh(); }

void UIOptionItemLayoutGroup::onRefreshByTypeEvent(UIOptionItemLayoutGroupEventArgs& args) { refresh(args.abilityType); }

// The ability picks the sub-list and the id the row within it, so an event with the right id but
// another ability refreshes nothing.
void UIOptionItemLayoutGroup::onRefreshByIdEvent(UIOptionItemLayoutGroupEventArgs& args) {
    if (UIOptionItemLayoutGroupItem* item = getItemByTableId(args.abilityType, args.optionItemId)) item->refresh();
}

void UIOptionItemLayoutGroup::refresh() {
    for (auto type : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::BaitGrade, eAbilityType::Sinker})
        refresh(type);
}

void UIOptionItemLayoutGroup::refresh(eAbilityType abilityType) {
    if (UILayoutGroup* list = subList(abilityType))
        for (UILayoutGroupItem* item : list->items()) item->refresh();
}

UIOptionItemLayoutGroupItem* UIOptionItemLayoutGroup::getItemByTableId(eAbilityType abilityType, int tableId) const {
    UILayoutGroup* list = subList(abilityType);
    if (!list) return nullptr;
    // findItem passes null for an entry that is gone or of another type, so the predicate has to
    // test the pointer before reading the id.
    return list->findItem<UIOptionItemLayoutGroupItem>(
        [tableId](UIOptionItemLayoutGroupItem* item) { return item && item->tableId() == tableId; });
}

// Both this and Dispose drop the subscriptions; whichever runs second finds nothing left to clear.
void UIOptionItemLayoutGroup::onDestroy() {
    removeEvents();
    UILayoutGroup::onDestroy();
}

void UIOptionItemLayoutGroup::Dispose(bool disposing) {
    if (disposing) {
        // The base class disposes only what is in m_items, and the sub-lists aren't there, so they
        // are disposed here.
        for (auto type : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::BaitGrade, eAbilityType::Sinker})
            if (UILayoutGroup* list = subList(type)) list->Dispose();
        removeEvents();
    }
    UILayoutGroup::Dispose(disposing);
}
