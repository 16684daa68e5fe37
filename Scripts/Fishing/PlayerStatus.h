#pragma once
// One player's fishing numbers for the current game, built by the controller from the player model (or, for
// an opponent, from the match data) and kept current by the controller's operations.
#include <map>
#include <string>

#include "Scripts/Constant/GameEnums.h"

struct PlayerStatus {
    int boatId = 0;
    int crewId = 0;
    int costumeId = 0;
    int curBaitHp = 0;
    int defaultBaitHp = 0;
    float power = 0.0f;
    float length = 0.0f;
    float reelSpeed = 0.0f;
    float hangedReelSpeed = 0.0f;
    float boatSpeed = 0.0f;
    float boatMoveLimit = 0.0f;
    float mapMoveLimit = 0.0f;
    int carryLimit = 0;
    eSizeType curBaitSize = eSizeType::None;
    eSizeType defaultBaitSize = eSizeType::None;
    std::map<int, int> items;
    std::map<eAbilityType, int> equipItems;

    // One "name: value" line per field, then the items and the equipped slots (the match trace log).
    std::string ToString() const;
};
