#pragma once
// One chest of the HUD's chest row: the player's chest uid and the Chest table row.
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"

class UIPlayChestNotificatorItemCreateData : public UILayoutGroupItemCreateData {
public:
    int uid = 0;
    int chestId = 0;
};
