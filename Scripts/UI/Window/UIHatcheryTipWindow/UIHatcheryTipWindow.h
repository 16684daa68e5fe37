#pragma once
// The hatchery's tips: a plain game window whose pages are all in its template.
#include "Scripts/UI/Window/UIGameWindow.h"

class UIHatcheryTipWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
};
