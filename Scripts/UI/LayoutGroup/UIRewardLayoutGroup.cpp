/*
 * Turns Reward table ids into rows, one per id in the order given. addItems does not clear the
 * list or look for duplicates: a repeated id gets a row each time, and a second call adds to the
 * rows of the first.
 */
#include "Scripts/UI/LayoutGroup/UIRewardLayoutGroup.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/LayoutGroup/UIRewardLayoutGroupItem.h"
#include "Scripts/UI/LayoutGroup/UIRewardLayoutGroupItemCreateData.h"

namespace {
const Engine::TemplateFields<UIRewardLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UIRewardLayoutGroup>("UIRewardLayoutGroup")
        .field("m_layoutGroup", &UIRewardLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UIRewardLayoutGroup::m_itemPrefabs);
}  // namespace

void UIRewardLayoutGroup::initialize(UILayoutGroupCreateData* createData) { UILayoutGroup::initialize(createData); }

void UIRewardLayoutGroup::addItems(const std::vector<int>& rewardIds) {
    for (int rewardId : rewardIds) {
        UIRewardLayoutGroupItemCreateData data;
        data.rewardId = rewardId;
        addItem<UIRewardLayoutGroupItem>(data);
    }
}
