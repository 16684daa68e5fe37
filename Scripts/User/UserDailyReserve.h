#pragma once
// The player module of the daily reserve.
#include "Scripts/DataSerialize/Data/UserDailyReserveData.h"
#include "Scripts/User/UserRecordModule.h"

class UserDailyReserve : public UserRecordModule<UserDailyReserveData, eUserDataKey::DailyReserve> {
};
