#pragma once
// One quest slot's row of the book's quest list: the fish of the slot's current quest. The book window adds
// the quest's texts and reward buttons.
#include "Engine/Core/Ref.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UIFishLayoutGroup;

class UIQuestLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void awake() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;
    void refreshByData(eQuestSlot slot);

    eQuestSlot questSlot() const { return m_eQuestSlot; }

    // Set by the template.
    Engine::Ref<UIFishLayoutGroup> m_uiFishLayoutGroup;

protected:
    void Dispose(bool disposing) override;

private:
    eQuestSlot m_eQuestSlot = eQuestSlot::Normal;
};

class UIQuestLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    eQuestSlot _eQuestSlot = eQuestSlot::Normal;
};
