#pragma once
// The aquarium's tips: how the fish earn, feeding, selling and the decorations.
#include "Scripts/UI/Window/UIGameWindow.h"

class UIAquariumTipWindow : public UIGameWindow {};
