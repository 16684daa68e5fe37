#pragma once
// The aquarium touch's windows and haptics for tests: records what it was asked. It is installed in the
// registry for as long as it lives.
#include <vector>

#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Services/IAquariumTouch.h"

class AquariumTouchStandIn final : public IAquariumTouch {
public:
    AquariumTouchStandIn() { m_installed.install(this); }

    std::vector<int> fishInfoOpened;
    int selectionHaptics = 0;
    void openFishInfoWindow(int fishId) override { fishInfoOpened.push_back(fishId); }
    void triggerSelectionHaptic() override { ++selectionHaptics; }

private:
    ScopedService<IAquariumTouch> m_installed;
};
