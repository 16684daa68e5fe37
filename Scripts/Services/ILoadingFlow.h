#pragma once
// What the scene changes (LoadingHelper) and the reload scene ask of the summon timer and the ads. The game's
// bindings install the real one in the registry (ServiceSlot<ILoadingFlow>); an answer it does not override,
// and every answer while none is installed, is "no summon to pause or remove, no ad shown".
#include <functional>
#include <utility>

#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Services/GameServices.h"

class ILoadingFlow {
public:
    virtual ~ILoadingFlow() = default;
    virtual void pauseSummonTime() {}  // SummonManager.pauseSummonTime
    virtual void removeSummon() {}     // SummonManager.removeSummon
    // GameAdsManager.showAds; callback(true) once the ad was watched. No ad: callback(false).
    virtual void showAds(eAdsSystem placement, std::function<void(bool)> callback) {
        (void)placement;
        if (callback) callback(false);
    }
};

// The installed flow's answers; while none is installed nothing happens (and no callback runs).
namespace LoadingFlow {
inline ILoadingFlow* current() { return GameServices::loadingFlow(); }
inline void pauseSummonTime() {
    if (ILoadingFlow* f = current()) f->pauseSummonTime();
}
inline void removeSummon() {
    if (ILoadingFlow* f = current()) f->removeSummon();
}
}  // namespace LoadingFlow
