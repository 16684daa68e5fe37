#pragma once
// The scene changes' summon timer and ads for tests: counts what it was asked and answers an ad with
// `adWatched` (the placement kept). It is installed in the registry for as long as it lives.
#include <functional>
#include <utility>
#include <vector>

#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Services/ILoadingFlow.h"

class LoadingFlowStandIn final : public ILoadingFlow {
public:
    LoadingFlowStandIn() { m_installed.install(this); }

    bool adWatched = false;
    int summonPauses = 0;
    int summonRemovals = 0;
    std::vector<eAdsSystem> adsShown;

    void pauseSummonTime() override { ++summonPauses; }
    void removeSummon() override { ++summonRemovals; }
    void showAds(eAdsSystem placement, std::function<void(bool)> callback) override {
        adsShown.push_back(placement);
        if (callback) callback(adWatched);
    }

private:
    ScopedService<ILoadingFlow> m_installed;
};
