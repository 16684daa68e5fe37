#pragma once
// Open parameters of the more-games window: its quit button shows only where the window offers leaving the app.
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIMoreGameWindowCreateData : public UIGameWindowCreateData {
public:
    bool isShowQuitButton = false;
};
