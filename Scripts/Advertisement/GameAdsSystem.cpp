/*
 * Looks up the placement's AdsSystem row, applies the conditions under which an ad may show, and
 * hands the row's unit index to the manager's map-based showAds(), which then owns the callback.
 */
#include "Scripts/Advertisement/GameAdsSystem.h"

#include "Corvex/Debug/Console.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/GameTableManager.h"

void GameAdsSystem::showAds(eAdsSystem type, GameAdsManager* adsMgr, std::function<void(bool)> callback) {
    // Holds the callback by reference, so it must not be used after the std::move calls in the
    // switch.
    auto answer = [&callback](bool value) {
        if (callback) callback(value);
    };
    const auto* row = GameTableManager::instance().getRow<AdsSystemRow>(eTable::AdsSystem, static_cast<int>(type));
    if (!row) {
        Corvex::Console::error("No AdsSystem row for placement {0}", static_cast<int>(type));
        return answer(false);
    }
    // The no-ads flag blocks only rows marked isAffectNoAds, so a rewarded placement left unmarked
    // still works for a no-ads player.
    if (!adsMgr || !adsMgr->adsInitialized() || !row->active || (row->isAffectNoAds && adsMgr->isNoAds()))
        return answer(false);
    using eUnit = Corvex::AdsUnit::eUnit;
    switch (row->adsUnit) {
        case eUnit::Interstitial:
            adsMgr->showAds(adsMgr->interstitialPkgIds(), row->adsUnitIndex, false, std::move(callback));
            return;
        case eUnit::Reward:
            adsMgr->showAds(adsMgr->rewardPkgIds(), row->adsUnitIndex, true, std::move(callback));
            return;
        default:
            // No banner, native or rewarded-interstitial placement shows here: the caller still hears no.
            return answer(false);
    }
}
