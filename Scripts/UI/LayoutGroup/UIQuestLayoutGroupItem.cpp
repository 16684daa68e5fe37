/*
 * Ties one quest slot to a nested fish list. initialize takes the slot from the create data, sets
 * the nested list up in its quest mode for that slot and ends in refreshByData, which is also the
 * entry point for later updates. Outside awake, an unset nested list is skipped, so the row still
 * keeps its slot.
 */
#include "Scripts/UI/LayoutGroup/UIQuestLayoutGroupItem.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroup.h"

namespace {
const Engine::TemplateFields<UIQuestLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIQuestLayoutGroupItem>("UIQuestLayoutGroupItem")
        .field("m_uiFishLayoutGroup", &UIQuestLayoutGroupItem::m_uiFishLayoutGroup);
}  // namespace

void UIQuestLayoutGroupItem::awake() {
    Corvex::Console::check(!m_uiFishLayoutGroup.empty(), "UIQuestLayoutGroupItem m_uiFishLayoutGroup is null");
}

void UIQuestLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIQuestLayoutGroupItemCreateData*>(createData);
    // Missing create data, or data of another type, makes this a Normal row.
    m_eQuestSlot = data ? data->_eQuestSlot : eQuestSlot::Normal;
    if (UIFishLayoutGroup* fish = m_uiFishLayoutGroup.get()) {
        UIFishLayoutGroupCreateData listData;
        listData.type = UIFishLayoutGroup::eType::Quest;
        listData._eQuestSlot = m_eQuestSlot;
        fish->initialize(&listData);
    }
    refreshByData(m_eQuestSlot);
}

void UIQuestLayoutGroupItem::refreshByData(eQuestSlot slot) {
    m_eQuestSlot = slot;
    if (UIFishLayoutGroup* fish = m_uiFishLayoutGroup.get()) fish->refresh();
}

void UIQuestLayoutGroupItem::Dispose(bool disposing) {
    if (disposing)
        if (UIFishLayoutGroup* fish = m_uiFishLayoutGroup.get()) fish->Dispose();
    // The base is disposed on both paths, after the nested list.
    UILayoutGroupItem::Dispose(disposing);
}
