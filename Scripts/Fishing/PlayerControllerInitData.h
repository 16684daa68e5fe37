#pragma once
// What a game mode gives a fishing controller when it creates it.
#include <string>

#include "Scripts/Constant/GameEnums.h"

class IFishingHud;

struct PlayerControllerInitData {
    std::string userId;
    ePlayer playerType = ePlayer::Own;
    // The scene's game UI (a fishing mode's HUD root).
    IFishingHud* uiGame = nullptr;
};
