#pragma once
// One side of a match as the match scene shows it: profile, boat, crew, costume, tackle, natural bait grade
// and the option items equipped when the match starts. The own side comes from the player model, the bot's
// from BotManager, a friend's from the match session (already checked there; the controllers check again).
// The record lives with the service records; its two builders (Scripts/Game/PVPGame/PVPPlayerData.cpp) with the match.
#include <map>
#include <string>

#include "Scripts/Constant/GameEnums.h"

class PVPPlayerData {
public:
    bool isBot = false;
    std::string userId;
    std::string userName;
    int userIconId = 0;
    int userGradeId = 0;
    int userFrameId = 0;
    int win = 0;
    int lose = 0;
    int crewId = 0;
    int costumeId = 0;
    int boatId = 0;
    int rodId = 0;
    int reelId = 0;
    int fishLineId = 0;
    eSizeType defaultBaitSize = eSizeType::None;
    std::map<eAbilityType, int> startEquipItems;

    static PVPPlayerData createOwnData();
    static PVPPlayerData createBotData();

    std::string ToString() const;
};
