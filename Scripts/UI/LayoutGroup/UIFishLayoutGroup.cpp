/*
 * Fills a list with fish cells from one of two sources: the user's carried fish or the fish named
 * by a quest row. Initialization picks the source once and stores it with the quest slot. A later
 * refresh of a quest list looks up the slot's current quest and hands new data to the cells
 * already there. A carry list gets no new data from refresh, as its cells remove themselves when
 * their fish is sold or sent.
 */
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroup.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserQuest.h"

namespace {
const Engine::TemplateFields<UIFishLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UIFishLayoutGroup>("UIFishLayoutGroup")
        .base<UILayoutGroup>()
        .field("m_scrollRect", &UIFishLayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UIFishLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UIFishLayoutGroup::m_itemPrefabs);

// Goes from slot to quest id to table row on each call, so the result follows the quest the slot
// holds now. Callers must handle null.
const QuestRow* questRow(eQuestSlot slot) {
    return HudSupport::row<QuestTable>(eTable::Quest, User::instance().userQuest().getQuestId(slot));
}

UIFishLayoutGroupItemCreateData questCell(int fishId, eQuestSlot slot) {
    UIFishLayoutGroupItemCreateData data;
    data.tableId = fishId;
    // A quest may ask for a fish not caught yet, and this keeps its icon lit instead of blacked
    // out.
    data.forceActiveIcon = true;
    // The cell needs the slot to ask whether this fish is already ticked off in that quest.
    data._eQuestSlot = slot;
    data.itemType = UIFishLayoutGroupItem::ItemType::Quest;
    return data;
}
}  // namespace

void UIFishLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    auto* data = dynamic_cast<UIFishLayoutGroupCreateData*>(createData);
    // Without create data of the right type the list falls back to showing carried fish.
    m_eGroupType = data ? data->type : eType::Carry;
    if (m_eGroupType == eType::Carry) {
        addCarryItems();
    } else {
        m_eQuestSlot = data ? data->_eQuestSlot : eQuestSlot::Normal;
        addQuestItems();
    }
}

void UIFishLayoutGroup::addCarryItems() {
    // The tutorial tag goes to the first cell really created. Empty entries and failed adds skip
    // past without using it up, so if entry 0 is empty, the cell for entry 1 gets the tag.
    bool first = true;
    for (const auto& item : User::instance().userCarry().getEnumerator()) {
        if (!item) continue;
        UIFishLayoutGroupItemCreateData data;
        data.tableId = item->fishTableId;
        // Identifies this very catch. Two carried fish of one species share a table id, so the id
        // alone could not tell which to remove on a sale.
        data.carryItem = item;
        data.itemType = UIFishLayoutGroupItem::ItemType::Fishnet;
        UIFishLayoutGroupItem* cell = UILayoutGroupPool::add<UIFishLayoutGroupItem>(*this, data);
        if (!cell) continue;
        cell->setCanClick(true);
        if (first) cell->object()->setTag(UIFishLayoutGroupItem::kTutorialTag);
        first = false;
    }
}

void UIFishLayoutGroup::addQuestItems() {
    const QuestRow* row = questRow(m_eQuestSlot);
    if (!row) return;
    for (int fishId : row->getFishEnumerator()) {
        UIFishLayoutGroupItemCreateData data = questCell(fishId, m_eQuestSlot);
        if (UIFishLayoutGroupItem* cell = UILayoutGroupPool::add<UIFishLayoutGroupItem>(*this, data))
            cell->setCanClick(true);
    }
}

// Items of any other type are left out, so positions here count fish cells only.
std::vector<UIFishLayoutGroupItem*> UIFishLayoutGroup::cells() const {
    std::vector<UIFishLayoutGroupItem*> out;
    for (UILayoutGroupItem* item : items())
        if (auto* cell = dynamic_cast<UIFishLayoutGroupItem*>(item)) out.push_back(cell);
    return out;
}

void UIFishLayoutGroup::refresh() {
    UILayoutGroup::refresh();
    if (m_eGroupType != eType::Quest) return;
    const QuestRow* row = questRow(m_eQuestSlot);
    if (!row) return;
    // The cells stay; a quest with more fish than cells leaves the rest without one.
    const std::vector<UIFishLayoutGroupItem*> list = cells();
    const std::vector<int>& fishIds = row->getFishEnumerator();
    // Stopping at the shorter length keeps both indexes in range: 3 cells and 5 fish update cells
    // 0 to 2. Using refreshByData() instead of initialize() leaves each cell's click permission
    // and button state as they are.
    for (size_t i = 0; i < list.size() && i < fishIds.size(); ++i) list[i]->refreshByData(questCell(fishIds[i], m_eQuestSlot));
}
