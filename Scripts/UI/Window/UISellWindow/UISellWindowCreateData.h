/*
 * Open parameters of the sell question: the fish and the sale that yes runs.
 */
#pragma once
#include <functional>

#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UISellWindowCreateData : public UIGameWindowCreateData {
public:
    int tableId = 0;  // Fish table row
    std::function<void()> yesCallback;
};
