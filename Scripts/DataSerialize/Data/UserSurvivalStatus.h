#pragma once
// State of the survival event, stored as its integer value (UserSurvival::eStatus).
enum class UserSurvivalStatus : int { None = 0, Playing = 1, isEnableNewEvent = 2, FinalReward = 3, Fail = 4 };
