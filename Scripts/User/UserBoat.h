#pragma once
// The player module of boats; the equipped boat sets speed, carry capacity and move limit.
#include "Scripts/User/UserOwnedItems.h"

class UserBoat : public UserOwnedItems {
public:
    using Boat = Item;

    const Entries& getBoatsEnumerator() const { return getEnumerator(); }
    // Nothing below 0. Clears the one extra move, refreshes the boat list and the carry, and tells the
    // running game the move limit and then the boat. The id is not checked for ownership.
    void equip(int id);
    // Some boat not owned whose price the gold covers.
    bool canAcquires() const;

    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

protected:
    std::vector<int> tableIds() const override;
    void raiseListRefresh() override;
};
