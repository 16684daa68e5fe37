#pragma once
// The coupon codes that can be used only once across all players, as the coupon window asks for them
// (installed by the coupon manager's owner). Every call answers exactly once, on the main thread.
#include <functional>
#include <string>

class ICouponService {
public:
    virtual ~ICouponService() = default;
    // ok false: no answer (offline, not signed in, a failed read).
    virtual void isUsedCoupon(const std::string& coupon, std::function<void(bool ok, bool used)> callback) = 0;
    // ok false: not recorded (offline, a failed write, or the code already listed).
    virtual void useCoupon(const std::string& coupon, std::function<void(bool ok)> callback) = 0;
};
