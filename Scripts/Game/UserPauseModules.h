/*
 * Declares the concrete IPauseModules: one save call, three scheduler syncs and four
 * notification-time queries. The queries return an optional, so a caller has to handle the case of
 * no moment at all.
 */
#pragma once
#include "Scripts/Game/IPauseModules.h"

// The game's own: User::instance()'s modules and GameSchedulerManager::instance().
class UserPauseModules final : public IPauseModules {
public:
    void saveAll() override;
    void syncAquariumScheduler() override;
    void syncShopFreeGoldScheduler() override;
    void syncAdsSellCarryScheduler() override;
    std::optional<Engine::DateTime> dailyReserveNotifyTime() override;
    std::optional<Engine::DateTime> aquariumNotifyTime() override;
    std::optional<Engine::DateTime> hatcheryNotifyTime() override;
    std::optional<Engine::DateTime> seasonPassNotifyTime() override;
};
