/*
 * Judges a bite by bait grade first, then by power.
 */
#include "Scripts/Fishing/FishingResult.h"

#include "Scripts/Fishing/PlayerStatus.h"

eFishingResult FishingResult::judge(const PlayerStatus& status, eSizeType fishSize, float fishPower) {
    // Bait grade 2 takes size 3 but fails at size 4.
    if (static_cast<int>(status.curBaitSize) + 1 < static_cast<int>(fishSize)) return eFishingResult::FailedByGrade;
    if (status.power < fishPower) return eFishingResult::FailedByPower;
    return eFishingResult::Success;
}
