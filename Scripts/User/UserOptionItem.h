#pragma once
// The player module of option items: counts of consumable items and, per ability, the equipped item (0
// for none). Each equipped item gives its ability to the fishing play, which uses one at each reeling end.
#include <map>
#include <utility>
#include <vector>

#include "Scripts/Constant/GameEnums.h"
#include "Scripts/User/UserBase.h"

class UserOptionItem : public UserBase {
public:
    struct Item {
        int count = 0;
        int maxCount = 0;
        bool isNewAcquired = false;
    };
    using Items = std::vector<std::pair<int, Item>>;  // table order

    const Items& items() const { return m_items; }
    const std::map<eAbilityType, int>& equips() const { return m_equips; }

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    int getCount(int id) const;
    // True at maxCount, and for an id without an entry.
    bool isMax(int id) const;
    bool isNewAcquired(int id) const;
    void setNewAcquired(int id, bool active);
    bool isEquip(eAbilityType type) const;
    bool isEquip(int id) const;
    // False for None; otherwise true with the equipped id (0 for none).
    bool tryGetEquipIdByAbility(eAbilityType type, int& id) const;
    // True with the equipped row's abilityValue; false and -1 when nothing is equipped.
    bool tryGetEquipAbilityValue(eAbilityType type, float& value) const;

    // The count is not limited by maxCount; sellers check isMax.
    void acquire(int id, int count);
    void useItem(eAbilityType type);
    bool equip(eAbilityType type, int id);
    void unequip(eAbilityType type);
    bool canAcquires() const;
    // Every ability unequipped and every count 0 (new flags stay).
    void resetData();
    // The rewarded-ad cool-downs of the item shop catch up with the time away.
    void syncScheduler();

private:
    Item* find(int id);
    const Item* find(int id) const;
    // The first ability (in order) that holds the id, or None.
    eAbilityType abilityHolding(int id) const;

    Items m_items;
    std::map<int, size_t> m_index;
    std::map<eAbilityType, int> m_equips;
};
