#pragma once
// The game's one manager of wall-clock works, over the eScheduler kinds; it survives scene loads.
#include "Scripts/Scheduler/SchedulerManager.h"

class GameSchedulerManager : public SchedulerManager<GameSchedulerManager> {
public:
    // Shop free-gold work (AdsShop, 2) has its start stored by the shop free-gold module.
    static constexpr int kShopFreeGoldKey = 2;
    static constexpr int kSellCarryKey = 3;

    void Initialize() override;
    // Stores the start of the shop free-gold work; called after an AdsShop work is made.
    void saveShopScheduler();
    // The resume catch-up of the sell-carry work.
    void syncAdsSellCarryScheduler();
};
