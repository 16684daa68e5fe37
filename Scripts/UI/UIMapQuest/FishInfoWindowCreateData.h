#pragma once
// What the HUD hands the fish info window.
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIFishInfoWindowCreateData : public UIGameWindowCreateData {
public:
    int fishId = 0;
    bool forceActiveIcon = false;
};
