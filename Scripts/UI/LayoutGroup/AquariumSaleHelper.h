#pragma once
// Selling a fish out of an aquarium slot: its price plus the equipped crew's bonus, in single precision and
// truncated once for the sum; the parts the sell window shows are each truncated on their own.
#include <cstdint>

#include "Scripts/User/UserAquarium.h"

class AquariumSaleHelper {
public:
    // The equipped crew's gold bonus rate (0 without a crew row).
    static float crewBonusRate();
    // truncate(price × rate + price); 0 (logged) for a sum that is not a finite number a wallet can hold.
    static int64_t saleGold(int price, float rate);
    // truncate(rate × price), the same way.
    static int64_t bonusGold(int price, float rate);
    // Takes the fish off the aquarium field map (in the aquarium scene), credits the sale gold and removes
    // the fish from its slot (the module compacts the slots and saves).
    static void sell(int aquariumId, int slotId, const UserAquarium::Slot& slot);
};
