/*
 * Holds the used codes in the order of their use; a new code is saved at once, and loading
 * replaces the whole list.
 */
#include "Scripts/User/UserCouponV2.h"

#include <algorithm>

#include "Scripts/DataSerialize/Data/UserCouponV2Data.h"
#include "Scripts/DataSerialize/eUserDataKey.h"

bool UserCouponV2::isUsed(const std::string& code) const {
    return std::find(m_usedCoupons.begin(), m_usedCoupons.end(), code) != m_usedCoupons.end();
}

void UserCouponV2::useCoupon(const std::string& code) {
    // A known code returns before the save, so using it again writes nothing.
    if (isUsed(code)) return;
    m_usedCoupons.push_back(code);
    saveData();
}

void UserCouponV2::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserCouponV2Data::Data*>(record);
    if (!data) return;
    m_usedCoupons.clear();
    // Repeats in the record are dropped and the first is kept: A, B, A loads as A, B.
    for (const auto& code : data->usedCoupons)
        if (!isUsed(code)) m_usedCoupons.push_back(code);
}

void UserCouponV2::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserCouponV2Data::Data>();
    data->usedCoupons = m_usedCoupons;
    writeRecord(eUserDataKey::CouponV2, std::move(data));
}
