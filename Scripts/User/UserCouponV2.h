#pragma once
// The player module of the coupon codes already used, as typed, compared exactly.
#include <string>
#include <vector>

#include "Scripts/User/UserBase.h"

class UserCouponV2 : public UserBase {
public:
    void initialize() override {
        UserBase::initialize();
        m_usedCoupons.clear();
    }
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    bool isUsed(const std::string& code) const;
    void useCoupon(const std::string& code);
    const std::vector<std::string>& usedCoupons() const { return m_usedCoupons; }

private:
    std::vector<std::string> m_usedCoupons;
};
