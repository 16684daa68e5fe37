#pragma once
// The outcome of the current bite, held by the controller from the bite until the catch is delivered.
#include "Scripts/Fishing/eFishingResult.h"

struct FishingResult {
    eFishingResult result = eFishingResult::None;
    int fishId = 0;  // Fish table row of the biting fish; 0 when there is none
};
