/*
 * Adds the game's own storing and catch-up calls to the generic scheduler manager, whose start-up
 * it uses unchanged.
 */
#include "Scripts/Scheduler/GameSchedulerManager.h"

#include "Corvex/Debug/Console.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IPlayerState.h"

void GameSchedulerManager::Initialize() { SchedulerManager<GameSchedulerManager>::Initialize(); }

void GameSchedulerManager::saveShopScheduler() {
    // The player model keeps the record of the work's start.
    if (IPlayerState* player = GameServices::player()) player->saveShopFreeGold();
    else Corvex::Console::error("GameSchedulerManager: no player state, the shop timer is not stored");
}

void GameSchedulerManager::syncAdsSellCarryScheduler() {
    SyncScheduleWork(eScheduler::AdsSellCarry, kSellCarryKey);
    SyncScheduleTime(eScheduler::AdsSellCarry, kSellCarryKey);
}
