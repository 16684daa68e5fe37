#pragma once
// Open parameters of the match's catch popup, where the player sells the fish or uses it as bait.
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIPVPSuccessWindowCreateData : public UIGameWindowCreateData {
public:
    int fishId = 0;  // Fish table row of the caught fish
};
