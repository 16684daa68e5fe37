/*
 * Builds one slot for each equipped-item entry of the user's option items and keeps the slots
 * current through an event. Initialization subscribes, empties the list and adds the slots again,
 * skipping Fish. Later changes do not rebuild anything: the event names an ability, the slot with
 * that ability is looked up, and it is given the new item id. Both teardown paths drop the
 * subscription before the base class cleans up.
 */
#include "Scripts/UI/LayoutGroup/UIEquippedOptionItemLayoutGroup.h"

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/UI/LayoutGroup/UIEquippedOptionItemLayoutGroupItem.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserOptionItem.h"

namespace {
// The strings are the keys by which the template finds the members, so renaming a member means
// keeping its string in step with the template.
const Engine::TemplateFields<UIEquippedOptionItemLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UIEquippedOptionItemLayoutGroup>("UIEquippedOptionItemLayoutGroup")
        .base<UILayoutGroup>()
        .field("m_scrollRect", &UIEquippedOptionItemLayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UIEquippedOptionItemLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UIEquippedOptionItemLayoutGroup::m_itemPrefabs);
}  // namespace

void UIEquippedOptionItemLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    addEvents();
    // Clears slots from an earlier initialize(), which would otherwise leave two slots for the
    // same ability.
    removeAll();
    for (const auto& [type, id] : User::instance().userOptionItem().equips()) {
        // Since no Fish slot is ever added, a later change event for Fish finds nothing and is
        // dropped.
        if (type == eAbilityType::Fish) continue;
        UIEquippedOptionItemLayoutGroupItemCreateData data;
        data.type = type;
        data.tableId = id;
        UILayoutGroupPool::add<UIEquippedOptionItemLayoutGroupItem>(*this, data);
    }
}

void UIEquippedOptionItemLayoutGroup::addEvents() {
    // A repeated initialize() must not subscribe twice, or each event would run the handler twice.
    if (!m_subscriptions.empty()) return;
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(
        eUIEquippedOptionItemLayoutGroupEvent::ChangeItemData, this, &UIEquippedOptionItemLayoutGroup::onChangeItemDataEvent));
}

void UIEquippedOptionItemLayoutGroup::removeEvents() { m_subscriptions.clear(); }

void UIEquippedOptionItemLayoutGroup::onChangeItemDataEvent(UIEquippedOptionItemLayoutGroupEventArgs& args) {
    // The slot is found by ability because that stays fixed while the item id changes.
    if (UIEquippedOptionItemLayoutGroupItem* item = getItemByType(args.abilityType)) item->changeData(args.optionItemId);
}

UIEquippedOptionItemLayoutGroupItem* UIEquippedOptionItemLayoutGroup::getItemByType(eAbilityType type) const {
    return findItem<UIEquippedOptionItemLayoutGroupItem>(
        [type](UIEquippedOptionItemLayoutGroupItem* item) { return item && item->type() == type; });
}

// Matches the id a slot holds now, after any changeData(), not the one it was created with.
UIEquippedOptionItemLayoutGroupItem* UIEquippedOptionItemLayoutGroup::getItemByTableId(int tableId) const {
    return findItem<UIEquippedOptionItemLayoutGroupItem>(
        [tableId](UIEquippedOptionItemLayoutGroupItem* item) { return item && item->tableId() == tableId; });
}

void UIEquippedOptionItemLayoutGroup::onDestroy() {
    removeEvents();
    UILayoutGroup::onDestroy();
}

void UIEquippedOptionItemLayoutGroup::Dispose(bool disposing) {
    // Clearing an already empty vector does nothing, so it does not matter whether onDestroy() ran
    // first.
    if (disposing) removeEvents();
    UILayoutGroup::Dispose(disposing);
}
