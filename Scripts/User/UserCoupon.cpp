/*
 * Keeps used coupon codes in an in-memory record and finds them by searching the list for an exact
 * match.
 */
#include "Scripts/User/UserCoupon.h"

#include <algorithm>

bool UserCoupon::isUsed(const std::string& code) const {
    const auto& codes = m_data.useCouponsV2;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void UserCoupon::useCoupon(const std::string& code) {
    if (!isUsed(code)) m_data.useCouponsV2.push_back(code);
    saveData();
}
