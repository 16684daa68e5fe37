#pragma once
// The game's haptics entry points. Only the plain vibration plays: triggerVibrate when the player's
// vibration switch is on, triggerDefault always. The named feedback triggers look at the player's switch
// and play nothing, as the game ships.
class VibrationManager {
public:
    // Length of the plain vibration, milliseconds.
    static constexpr long long kPlainMilliseconds = 400;

    static void initialize() {}
    static void triggerDefault();
    static void triggerVibrate();
    static void triggerSelection();
    static void triggerSuccess();
    static void triggerWarning();
    static void triggerFailure();
    static void triggerLightImpact();
    static void triggerMediumImpact();
    static void triggerHeavyImpact();
};
