#pragma once
// A list of fish cells: the fish carried on the boat (catch bag cells), or the fish of one quest slot's
// current quest.
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIFishLayoutGroupItem;

class UIFishLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;
    enum class eType : int { Carry = 0, Quest = 1 };

    void initialize(UILayoutGroupCreateData* createData) override;
    void refresh() override;

    eType groupType() const { return m_eGroupType; }
    eQuestSlot questSlot() const { return m_eQuestSlot; }
    std::vector<UIFishLayoutGroupItem*> cells() const;

private:
    void addCarryItems();
    void addQuestItems();

    eType m_eGroupType = eType::Carry;
    eQuestSlot m_eQuestSlot = eQuestSlot::Normal;
};

class UIFishLayoutGroupCreateData : public UILayoutGroupCreateData {
public:
    UIFishLayoutGroup::eType type = UIFishLayoutGroup::eType::Carry;
    eQuestSlot _eQuestSlot = eQuestSlot::Normal;
};
