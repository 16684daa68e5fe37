#pragma once
// The older used-coupon set: never initialised, loaded or saved by the root, and called by nothing.
#include <string>

#include "Scripts/DataSerialize/Data/UserCouponData.h"
#include "Scripts/User/UserRecordModule.h"

class UserCoupon : public UserMemoryModule<UserCouponData> {
public:
    bool isUsed(const std::string& code) const;
    // Adds the code once; the save it calls writes nothing.
    void useCoupon(const std::string& code);
    void setData(const Corvex::SerializeData*) override {}
    void saveData() override {}
};
