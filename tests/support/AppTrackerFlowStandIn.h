#pragma once
// The consent scene's start-up flow for tests: records what it was asked, answers the flags set on it. It is
// installed in the registry for as long as it lives.
#include <vector>

#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Services/IAppTrackerFlow.h"

class AppTrackerFlowStandIn final : public IAppTrackerFlow {
public:
    AppTrackerFlowStandIn() { m_installed.install(this); }

    bool noAds = false;
    bool adsReady = true;
    std::vector<bool> adsStartedWithNoAds;
    int singleGameLoads = 0;

    bool storedNoAds() const override { return noAds; }
    void initializeAds(bool startNoAds) override { adsStartedWithNoAds.push_back(startNoAds); }
    bool isAdsInitialized() const override { return adsReady; }
    void loadSingleGame() override { ++singleGameLoads; }

private:
    ScopedService<IAppTrackerFlow> m_installed;
};
