#pragma once
// What the chest row hands the chest-info and chest-opening windows.
#include <functional>

#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIChestInfoWindowCreateData : public UIGameWindowCreateData {
public:
    int uid = 0;
    int chestId = 0;
};

class UIChestOpenWindowCreateData : public UIGameWindowCreateData {
public:
    eChestType chestType = eChestType::None;
    // Runs when the opening window has closed.
    std::function<void()> closeLastCallback;
};
