#pragma once
// What the HUD's login gauge promises: logins on separate days earn a better bait. Closing it on the first
// day of a streak, in the single game, fills the HUD's login gauge.
#include "Scripts/UI/Window/UIGameWindow.h"

class UIContinuousLoginBaitWindow : public UIGameWindow {
public:
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onClose(std::function<void()> lastCallback) override;
    void onClose() { onClose(nullptr); }
};
