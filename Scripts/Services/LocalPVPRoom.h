#pragma once
// The match being played on this device: made by the room windows (or the bot match) before the match map
// loads, dropped when the match is left.
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Services/PVPPlayerData.h"

struct LocalPVPRoom {
    bool isBotRoom = false;
    int mapId = 0;
    int roomNumber = 0;
    int cost = 0;
    eRoomType roomType = eRoomType::FriendMatch;
    PVPPlayerData ownPlayerData;
    PVPPlayerData opponenetPlayerData;
};
