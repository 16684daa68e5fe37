#pragma once
// A toast's text and how long it stays after its fade-in.
#include <string>

#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIToastWindowCreateData : public UIGameWindowCreateData {
public:
    std::string desc;
    float closeDelay = 1.0f;  // seconds
};
