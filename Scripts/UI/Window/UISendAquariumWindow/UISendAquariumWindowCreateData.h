#pragma once
// Open parameters of the send-to-aquarium question.
#include <functional>

#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UISendAquariumWindowCreateData : public UIGameWindowCreateData {
public:
    int tableId = 0;                            // Fish table row
    std::function<void()> sendAquariumCallback;  // what the send button does; none: the button does nothing
};
