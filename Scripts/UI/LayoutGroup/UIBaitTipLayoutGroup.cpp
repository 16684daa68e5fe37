/*
 * Fills a list with pooled fish cells picked from the Fish table by fish type and size. The pair
 * comes from the create data in initialize, and addItems does the lookup and builds the cells.
 */
#include "Scripts/UI/LayoutGroup/UIBaitTipLayoutGroup.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/User/UserModuleSupport.h"

namespace {
const Engine::TemplateFields<UIBaitTipLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UIBaitTipLayoutGroup>("UIBaitTipLayoutGroup")
        .base<UILayoutGroup>()
        .field("m_scrollRect", &UIBaitTipLayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UIBaitTipLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UIBaitTipLayoutGroup::m_itemPrefabs);
}  // namespace

void UIBaitTipLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    auto* data = dynamic_cast<UIBaitTipLayoutGroupCreateData*>(createData);
    if (data) addItems(data->fishType, data->sizeType);
}

// Appends to the list without clearing it, so a second call puts its cells after the earlier ones.
// A missing table or an unknown type and size pair adds nothing and logs nothing.
void UIBaitTipLayoutGroup::addItems(eFishType fishType, eSizeType sizeType) {
    const auto* table = UserModuleSupport::table<FishTable>(eTable::Fish);
    const std::vector<const FishRow*>* rows = table ? table->getRowsBySizeType(fishType, sizeType) : nullptr;
    if (!rows) return;
    for (const FishRow* row : *rows) {
        if (!row || !row->active) continue;
        UIFishLayoutGroupItemCreateData data;
        data.tableId = row->id;
        data.itemType = UIFishLayoutGroupItem::ItemType::None;
        data.forceActiveIcon = true;
        // The pool may hand back no cell, so the result is checked before tapping is turned off.
        if (UIFishLayoutGroupItem* cell = UILayoutGroupPool::add<UIFishLayoutGroupItem>(*this, data))
            cell->setCanClick(false);
    }
}
