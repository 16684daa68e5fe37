#pragma once
// The player module of the map quest chains: one chain per active field map, each quest asking for catches
// of one fish on its map. The caller decides when the goal is reached and advances the chain.
#include <optional>
#include <utility>
#include <vector>

#include "Scripts/User/UserBase.h"

class UserMapQuest : public UserBase {
public:
    struct Quest {
        int questId = 0;
        int questClearValue = 0;
        bool completed = false;
        bool isFoundLocation = false;
    };
    using Quests = std::vector<std::pair<int, Quest>>;  // map table order

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    // None for a map without a chain.
    const Quest* getQuest(int mapId) const;
    void increaseQuestClearValue(int fishId);
    // Advances the map's chain (or marks it completed); the caller saves.
    void runNextQuest(int mapId);
    const Quests& getEnumerator() const { return m_mapQuests; }

private:
    Quest* find(int mapId);

    Quests m_mapQuests;
};
