#pragma once
// Random coupon code texts: 12 upper-case letters and digits, never starting with "0".
#include <optional>
#include <string>
#include <vector>

namespace Corvex {

class CouponGenerator {
public:
    // None when the drawn code would start with "0".
    static std::optional<std::string> generateCouponUUID();
    // `count` codes in the order made; empty when count <= 0.
    static std::vector<std::string> generateCouponUUIDs(int count);
};

}  // namespace Corvex
