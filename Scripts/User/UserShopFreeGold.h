#pragma once
// The player module of the shop's free gold: its state is the scheduler work (AdsShop, key 2) that locks
// the free-gold offer for its cool-down; only the work's start is stored.
#include "Scripts/User/UserBase.h"

class UserShopFreeGold : public UserBase {
public:
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    // Reports what the work missed while away and re-anchors it to now; also after a resume.
    void syncScheduler();
};
