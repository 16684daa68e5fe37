/*
 * Gathers the saving, scheduler syncs and notification times behind plain functions that keep no
 * state and forward straight to their owners. User::instance() is fetched anew on each call.
 */
#include "Scripts/Game/UserPauseModules.h"

#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserDailyReserve.h"
#include "Scripts/User/UserHatchery.h"
#include "Scripts/User/UserSeasonPass.h"
#include "Scripts/User/UserShopFreeGold.h"

void UserPauseModules::saveAll() { User::instance().saveAll(); }
void UserPauseModules::syncAquariumScheduler() { User::instance().userAquarium().syncScheduler(); }
void UserPauseModules::syncShopFreeGoldScheduler() { User::instance().userShopFreeGold().syncScheduler(); }
// The one sync that goes to the scheduler manager instead of a module of the user.
void UserPauseModules::syncAdsSellCarryScheduler() { GameSchedulerManager::instance()->syncAdsSellCarryScheduler(); }

// This and the three queries below hand the optional on unchanged, so the caller must test it
// before reading a time.
std::optional<Engine::DateTime> UserPauseModules::dailyReserveNotifyTime() {
    return User::instance().userDailyReserve().getNotifyTime();
}
std::optional<Engine::DateTime> UserPauseModules::aquariumNotifyTime() {
    return User::instance().userAquarium().getNotifyTime();
}
std::optional<Engine::DateTime> UserPauseModules::hatcheryNotifyTime() {
    return User::instance().userHatchery().getNotifyTime();
}
std::optional<Engine::DateTime> UserPauseModules::seasonPassNotifyTime() {
    return User::instance().userSeasonPass().getNotifyTime();
}
