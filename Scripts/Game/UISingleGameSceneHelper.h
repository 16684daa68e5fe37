#pragma once
// Access to the single-game HUD's radar button for the windows that open over it (options, more games).
// The HUD root of the single game implements ISingleGameRadarUI; with no single game current both
// operations answer None / do nothing.
#include "Engine/Core/Component.h"

class UISingleGameSceneHelper : public Engine::Component {
public:
    // The radar button's states (UIRadarButton::eState).
    enum class eRadarState : int { None = 0, Limit = 1, Cool = 2 };

    class ISingleGameRadarUI {
    public:
        virtual ~ISingleGameRadarUI() = default;
        virtual eRadarState getRadarState() const = 0;
        // Shows or hides the radar's time display.
        virtual void setActiveRadarTime(bool active) = 0;
    };

    static eRadarState getRadarState();
    static void setActiveRadarTime(bool active);
};
