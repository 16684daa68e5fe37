#pragma once
// Open parameters of the PVP profile window; its defaults show the player's own profile on the first tab.
#include <cstdint>

#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIPVPUserProfileWindowCreateData : public UIGameWindowCreateData {
public:
    int32_t tabType = 0;  // which tab opens; the window's template says which panel each tab shows
};
