#include "Scripts/Scheduler/GameSchedulerManager.h"

#include "Scripts/User/User.h"
#include "Scripts/User/UserShopFreeGold.h"

void GameSchedulerManager::Initialize() { SchedulerManager<GameSchedulerManager>::Initialize(); }

void GameSchedulerManager::saveShopScheduler() { User::instance().userShopFreeGold().saveData(); }

void GameSchedulerManager::syncAdsSellCarryScheduler() {
    SyncScheduleWork(eScheduler::AdsSellCarry, kSellCarryKey);
    SyncScheduleTime(eScheduler::AdsSellCarry, kSellCarryKey);
}
