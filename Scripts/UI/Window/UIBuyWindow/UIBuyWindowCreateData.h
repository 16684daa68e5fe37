#pragma once
// A price to confirm: a caller fills exactly one callback, yesCallback for a gold price or adsCallback for an
// ad. The callback gets the window and does the paying and the closing itself.
#include <functional>
#include <string>

#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIGameWindow;

class UIBuyWindowCreateData : public UIGameWindowCreateData {
public:
    using Callback = std::function<void(UIGameWindow*)>;

    int price = 0;
    std::string desc;
    Callback yesCallback;
    Callback adsCallback;
};
