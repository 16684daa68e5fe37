#pragma once
// What GameManager's pause and resume steps reach of the player model and the wall-clock works. The game
// uses UserPauseModules (the User modules and GameSchedulerManager); tests install their own.
#include <optional>

#include "Engine/Time/DateTime.h"

class IPauseModules {
public:
    virtual ~IPauseModules() = default;
    virtual void saveAll() = 0;
    // The resume catch-ups, called in this order.
    virtual void syncAquariumScheduler() = 0;
    virtual void syncShopFreeGoldScheduler() = 0;
    virtual void syncAdsSellCarryScheduler() = 0;
    // The fire times of the four background notifications; none when there is nothing to tell.
    virtual std::optional<Engine::DateTime> dailyReserveNotifyTime() = 0;
    virtual std::optional<Engine::DateTime> aquariumNotifyTime() = 0;
    virtual std::optional<Engine::DateTime> hatcheryNotifyTime() = 0;
    virtual std::optional<Engine::DateTime> seasonPassNotifyTime() = 0;
};
