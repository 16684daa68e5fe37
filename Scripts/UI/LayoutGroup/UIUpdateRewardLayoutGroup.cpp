/*
 * Turns one UpdateReward table row, chosen by the id in the create data, into a list of item rows.
 * Each pair of the table row becomes create data for one UIUpdateRewardLayoutGroupItem, which
 * draws itself from it.
 */
#include "Scripts/UI/LayoutGroup/UIUpdateRewardLayoutGroup.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Table/DateTables.h"
#include "Scripts/UI/LayoutGroup/UIUpdateRewardLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

namespace {
// Lists the inherited scroll rect, layout group and prefabs by name, so a template can fill them
// on this type.
const Engine::TemplateFields<UIUpdateRewardLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UIUpdateRewardLayoutGroup>("UIUpdateRewardLayoutGroup")
        .field("m_scrollRect", &UIUpdateRewardLayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UIUpdateRewardLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UIUpdateRewardLayoutGroup::m_itemPrefabs);
}  // namespace

void UIUpdateRewardLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    auto* data = dynamic_cast<UIUpdateRewardLayoutGroupCreateData*>(createData);
    const int id = data ? data->updateRewardId : 0;
    // Missing create data, or an id left at its default 0, gives an empty list without an error
    // line; a positive id that the table lacks is logged.
    if (id <= 0) return;
    const auto* row = HudSupport::row<UpdateRewardTable>(eTable::UpdateReward, id);
    if (!row) {
        Corvex::Console::error("UIUpdateRewardLayoutGroup: no UpdateReward row {0}", id);
        return;
    }
    for (const auto& pair : row->getAllItems()) {
        // A pair is an item id and its count.
        if (pair.size() < 2) {
            // Skips just the broken pair, so the rest of the reward is still listed. The check
            // also protects the reads of pair[0] and pair[1] below.
            Corvex::Console::error("UIUpdateRewardLayoutGroup: UpdateReward row {0} has an item without a count", id);
            continue;
        }
        UIUpdateRewardLayoutGroupItemCreateData item;
        item.itemId = pair[0];
        item.itemCount = pair[1];
        addItem<UIUpdateRewardLayoutGroupItem>(item);
    }
}
