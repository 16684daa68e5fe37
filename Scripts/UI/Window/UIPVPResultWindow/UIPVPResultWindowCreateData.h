#pragma once
// Open parameters of the match result window, seen from the local player.
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIPVPResultWindowCreateData : public UIGameWindowCreateData {
public:
    bool isMaster = false;  // the local player created the room
    int myScore = 0;
    int opponentScore = 0;
    int playResult = 0;  // ePVPPlayResult: 1 win, 2 lose, 3 draw
};
