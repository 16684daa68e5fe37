#pragma once
// The outcome of the current bite, and the rule a fish applies when it reaches the bait.
#include "Scripts/Constant/GameEnums.h"

struct PlayerStatus;

enum class eFishingResult : int { None = 0, Success = 1, FailedByPower = 2, FailedByGrade = 3 };

struct FishingResult {
    eFishingResult result = eFishingResult::None;
    int fishId = 0;

    // A bait of grade g lands fish up to size g + 1; then the rod must be at least as strong as the fish.
    static eFishingResult judge(const PlayerStatus& status, eSizeType fishSize, float fishPower);
};
