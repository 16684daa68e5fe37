/*
 * Builds a fixed opponent profile marked as a bot, with one string as both id and name; each call
 * returns a fresh object with the same values set here.
 */
#include "Scripts/Game/PVPGame/BotManager.h"

#include "Scripts/Services/PVPPlayerData.h"

PVPPlayerData BotManager::createPlayerData() const {
    PVPPlayerData d;
    d.isBot = true;
    d.userId = kNickName;
    d.userName = kNickName;
    d.userIconId = 1;
    d.userGradeId = 1;
    d.userFrameId = 1;
    d.win = 1;
    d.lose = 2;
    d.crewId = 1;
    d.costumeId = 1;
    d.boatId = 1;
    d.rodId = 10;
    d.reelId = 5;
    d.fishLineId = 15;
    d.defaultBaitSize = eSizeType::None;
    d.startEquipItems = {{eAbilityType::BaitGuard, 1}};
    return d;
}
