#pragma once
// The player module of costumes; a costume not yet looked at is new. After every load, a costume earned
// through an owned crew is owned and not new.
#include "Scripts/User/UserOwnedItems.h"

class UserCostume : public UserOwnedItems {
public:
    using Costume = Item;

    // Refreshes the costume list and tells the running game. The id is not checked for ownership.
    void equip(int id);
    bool isNewAcquired(int id) const;
    // Sets the flag of a known id, then asks the costume marker to check itself in any case; no save.
    void setNewAcquired(int id, bool active);

    void setData(const Corvex::SerializeData* record) override;
    void postDeserialize() override;
    void saveData() override;

protected:
    std::vector<int> tableIds() const override;
    void raiseListRefresh() override;
};
