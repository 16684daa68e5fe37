#pragma once
// Turns an ad placement into a unit through the AdsSystem table.
#include <functional>

#include "Scripts/Constant/GameEnums.h"

class GameAdsManager;

class GameAdsSystem {
public:
    void initialize() {}
    // Answers false at once when the manager is not ready, the row is missing or inactive, the placement is
    // off for a no-ads player, or the row names no interstitial or rewarded unit.
    void showAds(eAdsSystem type, GameAdsManager* adsMgr, std::function<void(bool)> callback);
};
