/*
 * Builds the catalogue by walking the Fish table's size lists for one catalogue type and taking a
 * pooled cell for each active row. The create data picks the type in initialize, which stores it
 * and passes it to addItems.
 */
#include "Scripts/UI/LayoutGroup/UICatalogLayoutGroup.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/User/UserModuleSupport.h"

namespace {
const Engine::TemplateFields<UICatalogLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UICatalogLayoutGroup>("UICatalogLayoutGroup")
        .base<UILayoutGroup>()
        .field("m_scrollRect", &UICatalogLayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UICatalogLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UICatalogLayoutGroup::m_itemPrefabs)
        .field("m_textCatalogCount", &UICatalogLayoutGroup::m_textCatalogCount);
}  // namespace

void UICatalogLayoutGroup::awake() {
    Corvex::Console::check(!m_textCatalogCount.empty(), "UICatalogLayoutGroup m_textCatalogCount is null");
}

void UICatalogLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    auto* data = dynamic_cast<UICatalogLayoutGroupCreateData*>(createData);
    // Without catalogue create data the list stays empty and m_catalogType keeps its earlier
    // value.
    if (!data) return;
    m_catalogType = data->catalogType;
    if (m_catalogType == eCatalogType::Fish || m_catalogType == eCatalogType::Deco) addItems(m_catalogType);
}

void UICatalogLayoutGroup::addItems(eCatalogType itemType) {
    const auto* table = UserModuleSupport::table<FishTable>(eTable::Fish);
    if (!table) return;
    // Points at the table's own lists instead of copying them, and stays null for a type that is
    // neither fish nor decoration.
    const FishTable::SizeLists* groups = nullptr;
    if (itemType == eCatalogType::Fish) groups = &table->getSortFishSizeListsEnumerator();
    else if (itemType == eCatalogType::Deco) groups = &table->getSortDecoSizeListsEnumerator();
    if (!groups) return;
    // The catalogue type reads as the cell's item type: None for fish, Deco for decorations.
    const auto cellType = static_cast<UIFishLayoutGroupItem::ItemType>(static_cast<int>(itemType));
    // Cells follow the order of the size groups, then the row order inside each group; nothing is
    // sorted here.
    for (const auto& [size, rows] : *groups) {
        for (const FishRow* row : rows) {
            if (!row || !row->active) continue;
            UIFishLayoutGroupItemCreateData data;
            data.tableId = row->id;
            // The cast behind cellType works by number: Fish is 0 and Deco is 1, so the item types
            // for those two must keep the same values.
            data.itemType = cellType;
            if (UIFishLayoutGroupItem* cell = UILayoutGroupPool::add<UIFishLayoutGroupItem>(*this, data))
                cell->setCanClick(true);
        }
    }
}
