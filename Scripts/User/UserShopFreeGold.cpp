/*
 * Restores, stores and refreshes the cool-down of the free-gold offer; the running state itself
 * sits in the scheduler manager, not in this class. Loading parses the stored start and rebuilds
 * the work, then syncs it; saving asks the manager for the work and writes its start back as text.
 */
#include "Scripts/User/UserShopFreeGold.h"

#include "Scripts/DataSerialize/Data/UserShopFreeGoldData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
constexpr int kKey = GameSchedulerManager::kShopFreeGoldKey;
constexpr int kAdsSystemId = 2;
}  // namespace

void UserShopFreeGold::syncScheduler() {
    auto* set = GameSchedulerManager::instance();
    if (!set) return;
    set->SyncScheduleWork(eScheduler::AdsShop, kKey);
    set->SyncScheduleTime(eScheduler::AdsShop, kKey);
}

void UserShopFreeGold::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserShopFreeGoldData::Data*>(record);
    if (!data) return;
    auto start = UserTimeSupport::parse(data->startTime.value_or(""));
    auto* set = GameSchedulerManager::instance();
    // The length is read from the table on each load and is not in the record: a start of 10:00
    // with intervalTime 600 runs to 10:10.
    const auto* row = UserTimeSupport::findRow<AdsSystemTable>(eTable::AdsSystem, kAdsSystemId);
    if (start && set && row)
        set->CreateScheduler(eScheduler::AdsShop, kKey, *start, Engine::TimeSpan::fromSeconds(row->intervalTime),
                             [](int) {}, false);
    syncScheduler();
}

void UserShopFreeGold::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserShopFreeGoldData::Data>();
    auto* set = GameSchedulerManager::instance();
    // No manager or no work stores an empty text, which setData reads back as no start.
    const auto* work = set ? set->GetScheduleWork(eScheduler::AdsShop, kKey) : nullptr;
    data->startTime = work ? UserTimeSupport::toText(work->StartTime()) : std::string();
    writeRecord(eUserDataKey::ShopFreeGold, std::move(data));
}
