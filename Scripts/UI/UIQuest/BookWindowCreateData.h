#pragma once
// What the HUD hands the book window: the tab it opens on.
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIBookWindowCreateData : public UIGameWindowCreateData {
public:
    eBookTab tab = eBookTab::Quest;
};
