#pragma once
// Open parameters of the catch-result window and of the bait tip window it opens.
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UISuccessWindowCreateData : public UIGameWindowCreateData {
public:
    int fishId = 0;  // Fish table row of the caught fish
};

class UIBaitTipWindowCreateData : public UIGameWindowCreateData {
public:
    int fishTableId = 0;
};
