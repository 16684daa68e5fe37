#pragma once
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"

// Which of the player's quest slots an item of the quest list shows.
class UIQuestMiniLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    ::eQuestSlot eQuestSlot() const { return _eQuestSlot; }
    void setEQuestSlot(::eQuestSlot slot) { _eQuestSlot = slot; }

    ::eQuestSlot _eQuestSlot = ::eQuestSlot::Normal;
};
