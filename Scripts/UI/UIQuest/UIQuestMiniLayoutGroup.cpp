/*
 * Shows the quest list as a layout group: initialize() hands the Normal slot to the first template
 * item, and refresh() passes on to each item before the base group. It holds no event
 * subscription, so its owner has to call refresh().
 */
#include "Scripts/UI/UIQuest/UIQuestMiniLayoutGroup.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/UIQuest/UIQuestMiniLayoutGroupItem.h"
#include "Scripts/UI/UIQuest/UIQuestMiniLayoutGroupItemCreateData.h"

void UIQuestMiniLayoutGroup::awake() {
    Corvex::Console::check(!m_questLayoutItems.empty(), "UIQuestMiniLayoutGroup: m_questLayoutItems is empty");
}

void UIQuestMiniLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    // The base is initialized by now, even if the template supplied no first item.
    if (m_questLayoutItems.empty() || !m_questLayoutItems.front()) return;
    UIQuestMiniLayoutGroupItemCreateData data;
    data.setEQuestSlot(eQuestSlot::Normal);
    // Ties the item to this group as its parent.
    data.parent = this;
    m_questLayoutItems.front()->initialize(&data);
}

void UIQuestMiniLayoutGroup::refresh() {
    for (const auto& item : m_questLayoutItems)
        if (item) item->refresh();
    UILayoutGroup::refresh();
}

namespace {
const Engine::TemplateFields<UIQuestMiniLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UIQuestMiniLayoutGroup>("UIQuestMiniLayoutGroup")
        .field("m_questLayoutItems", &UIQuestMiniLayoutGroup::m_questLayoutItems);
}  // namespace
