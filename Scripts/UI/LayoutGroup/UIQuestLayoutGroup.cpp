/*
 * Builds the quest list from pooled rows, one per slot, and later refreshes those rows from the
 * user's current quests. The build runs once: a flag blocks repeats until a disposing Dispose
 * clears it. refreshByDatas walks the rows already in the list and adds none, so it relies on
 * initialize having run.
 */
#include "Scripts/UI/LayoutGroup/UIQuestLayoutGroup.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/UI/LayoutGroup/UIQuestLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserQuest.h"

namespace {
const Engine::TemplateFields<UIQuestLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UIQuestLayoutGroup>("UIQuestLayoutGroup")
        .base<UILayoutGroup>()
        .field("m_scrollRect", &UIQuestLayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UIQuestLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UIQuestLayoutGroup::m_itemPrefabs);
}  // namespace

void UIQuestLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    // A repeat call leaves before the base setup and addItems, so the two slots are not added
    // twice.
    if (m_initialized) return;
    m_initialized = true;
    UILayoutGroup::initialize(createData);
    addItems();
}

void UIQuestLayoutGroup::addItems() {
    for (eQuestSlot slot : {eQuestSlot::Normal, eQuestSlot::Hard}) {
        UIQuestLayoutGroupItemCreateData data;
        // The data lives for one pass of the loop; the row's initialize copies the slot out of it.
        data._eQuestSlot = slot;
        UILayoutGroupPool::add<UIQuestLayoutGroupItem>(*this, data);
    }
}

void UIQuestLayoutGroup::refreshByDatas() {
    const UserQuest& quests = User::instance().userQuest();
    for (UILayoutGroupItem* item : items()) {
        auto* row = dynamic_cast<UIQuestLayoutGroupItem*>(item);
        // An entry that is null or of another row type fails the cast and is skipped.
        if (!row) continue;
        // The slot written in the current quest's row; a slot without a row keeps its own.
        const QuestRow* quest = HudSupport::row<QuestTable>(eTable::Quest, quests.getQuestId(row->questSlot()));
        row->refreshByData(quest ? quest->eQuestSlot : row->questSlot());
    }
}

void UIQuestLayoutGroup::Dispose(bool disposing) {
    // Without this reset, initialize would return at once on a disposed list and add no rows.
    if (disposing) m_initialized = false;
    UILayoutGroup::Dispose(disposing);
}
