#pragma once
// The player module of the two fish-collection quests, one per quest slot. A quest is complete when every
// fish of its row is recorded; a new quest is drawn from the acquired maps when its reward is taken.
#include <map>
#include <vector>

#include "Scripts/Constant/GameEnums.h"
#include "Scripts/User/UserBase.h"

class UserQuest : public UserBase {
public:
    struct Quest {
        int tableId = 0;
        std::vector<int> completeFishIds;
    };

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    int getQuestId(eQuestSlot slot) const;
    bool isCompleted(eQuestSlot slot) const;
    int getRemainCount(eQuestSlot slot) const;
    bool containFishId(eQuestSlot slot, int fishId) const;
    void addFishId(int fishId);
    void completeQuest(eQuestSlot slot);
    int refreshQuest(eQuestSlot slot);
    // Normal slot quest 1, the others drawn; no fish recorded; no save.
    void resetData();
    const std::map<eQuestSlot, Quest>& getEnumerator() const { return m_quests; }

    // Memory only: the catch-result window showed the quest-complete toast.
    bool isShowedToast = false;

private:
    static int drawQuest(eQuestSlot slot);

    std::map<eQuestSlot, Quest> m_quests;
};
