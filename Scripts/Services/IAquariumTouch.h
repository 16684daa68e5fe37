#pragma once
// What a touch on a fish in the aquarium (AquariumFieldMap) asks of the windows and the platform. Its owner
// installs it in the registry (ServiceSlot<IAquariumTouch>); an answer it does not override, and every answer
// while none is installed, does nothing.
class IAquariumTouch {
public:
    virtual ~IAquariumTouch() = default;
    virtual void openFishInfoWindow(int fishId) { (void)fishId; }
    virtual void triggerSelectionHaptic() {}  // VibrationManager.triggerSelection
};
