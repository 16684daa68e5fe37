#pragma once
// The player module of crews; the equipped crew adds a gold bonus.
#include "Scripts/User/UserOwnedItems.h"

class UserCrew : public UserOwnedItems {
public:
    using Crew = Item;

    const Entries& getCrewsEnumerator() const { return getEnumerator(); }
    // Refreshes the crew list and tells the running game. The id is not checked for ownership.
    void equip(int id);
    // Some crew not owned whose price the gold covers (the price type is not looked at).
    bool canAcquires() const;

    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

protected:
    std::vector<int> tableIds() const override;
    void raiseListRefresh() override;
};
