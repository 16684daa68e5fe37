#pragma once
// The fishing HUD as a fishing controller drives it: the main panel, the move guide, the depth read-out and
// the radar button. The fishing modes' HUD roots implement it; a widget the root lacks is left alone.
#include "Scripts/Services/IGameFlow.h"

class IFishingHud : public IMainPanelUI {
public:
    // The move guide points again at where the boat may go.
    virtual void refreshMoveGuide() = 0;
    virtual void setActiveWaterDepth(bool active) = 0;
    // Metres below the surface.
    virtual void setWaterDepth(float depth) = 0;
    // Shows or hides the radar button and lets it be tapped or not.
    virtual void setActiveRadarButton(bool active) = 0;
};
