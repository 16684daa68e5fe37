#pragma once
// Open parameters of the fish info window.
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIFishInfoWindowCreateData : public UIGameWindowCreateData {
public:
    int fishId = 0;                // Fish table row
    bool forceActiveIcon = false;  // show the fish lit even when it was never caught
};
