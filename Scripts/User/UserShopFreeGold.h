#pragma once
// The player module of the shop's free gold.
#include "Scripts/DataSerialize/Data/UserShopFreeGoldData.h"
#include "Scripts/User/UserRecordModule.h"

class UserShopFreeGold : public UserRecordModule<UserShopFreeGoldData, eUserDataKey::ShopFreeGold> {
};
