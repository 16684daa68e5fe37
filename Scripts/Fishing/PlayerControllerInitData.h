#pragma once
// What a game mode gives a fishing controller when it creates it.
#include <string>

#include "Scripts/Constant/GameEnums.h"

class UIGameBase;

struct PlayerControllerInitData {
    std::string userId;
    ePlayer playerType = ePlayer::Own;
    UIGameBase* uiGame = nullptr;
};
