/*
 * Pays the gold for a watched ad and starts the wait before the next one. grant draws the amount,
 * adds it to the user's currency, creates and saves the placement's AdsShop work, then shows the
 * toast; coolDownWork later finds that work by the same two keys. grant does not look for a
 * running cool-down itself, so a caller has to ask coolDownWork first.
 */
#include "Scripts/UI/Window/ShopFreeGoldHelper.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemRandom.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserTimeSupport.h"

namespace ShopFreeGoldHelper {

ScheduleWork* coolDownWork(int adsSystemId) {
    if (!GameSchedulerManager::initialized()) return nullptr;
    ScheduleWork* work = GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsShop, adsSystemId);
    // An ended work counts as no cool-down, even while the scheduler still holds it.
    return work && !work->IsEnd() ? work : nullptr;
}

int drawGold(const RewardRow& reward) {
    // Handled first so that range gets a lower bound below its upper one: 50 and 50 pay 50, while
    // 50 and 53 pay 50, 51 or 52.
    if (reward.minCount >= reward.maxCount) return reward.minCount;
    return Corvex::SystemRandom::range(reward.minCount, reward.maxCount);
}

int grant(int adsSystemId, const RewardRow& reward) {
    // Checked before anything is paid, so a wrong reward leaves currency and cool-down untouched.
    if (reward.rewardType != eRewardType::Gold) {
        Corvex::Console::error("ShopFreeGoldHelper: reward {0} of placement {1} is not gold", reward.id, adsSystemId);
        return 0;
    }
    const int gold = drawGold(reward);
    User::instance().userCurrency().increaseGold(gold);
    // The gold is already paid here: a missing row costs only the cool-down, not the toast or the
    // return value.
    const auto* ads = UserTimeSupport::findRow<AdsSystemTable>(eTable::AdsSystem, adsSystemId);
    if (!ads) Corvex::Console::error("ShopFreeGoldHelper: no AdsSystem row {0}", adsSystemId);
    if (ads && ads->intervalTime > 0 && GameSchedulerManager::initialized()) {
        GameSchedulerManager* schedulers = GameSchedulerManager::instance();
        schedulers->CreateScheduler(eScheduler::AdsShop, adsSystemId, Engine::TrustedClock::now(),
                                    Engine::TimeSpan::fromSeconds(ads->intervalTime), [](int) {}, false);
        schedulers->saveShopScheduler();
    }
    if (GameUIManager::initialized())
        GameUIManager::instance()->openGoldToastWindow(StringHelper::get(kTextAcquired, {StringHelper::get(kTextGold)}),
                                                       gold, nullptr, kGoldToastDelay);
    if (adsSystemId == static_cast<int>(eAdsSystem::ShopFreeGold))
        GameServices::logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward,
                               eAnalyticsParameterValue::AdsRewardShopFreeGold);
    return gold;
}

}  // namespace ShopFreeGoldHelper
