#pragma once
// The window manager's neighbours for tests: a back-key hold answering `holds`, and a platform counting what
// it was asked. Each is installed in the registry for as long as it lives.
#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Services/IGameWindowFlow.h"

class BackKeyHoldStandIn final : public IBackKeyHold {
public:
    explicit BackKeyHoldStandIn(bool holdsFromStart = false) : holds(holdsFromStart) { m_installed.install(this); }

    bool holds = false;
    bool holdsBackKey() const override { return holds; }

private:
    ScopedService<IBackKeyHold> m_installed;
};

class GameWindowPlatformStandIn final : public IGameWindowPlatform {
public:
    GameWindowPlatformStandIn() { m_installed.install(this); }

    int warningHaptics = 0;
    int rewardsPlatformInitialised = 0;
    void triggerWarningHaptic() override { ++warningHaptics; }
    void initializeRewardsPlatform() override { ++rewardsPlatformInitialised; }

private:
    ScopedService<IGameWindowPlatform> m_installed;
};
