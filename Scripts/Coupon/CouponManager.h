#pragma once
// The coupon codes that can be used only once across all players: one list of codes in the cloud
// database that the ranking client opened, under "usedcoupons/live". Every call answers exactly once, on
// the main thread. Recording a code that is already listed fails, so two players racing for one code
// cannot both get it.
#include <functional>
#include <set>
#include <string>

#include "Corvex/Pattern/NonMonoSingleton.h"
#include "Engine/Net/CloudDbReference.h"
#include "Scripts/Services/ICouponService.h"

class CouponManager : public Corvex::NonMonoSingleton<CouponManager>, public ICouponService {
public:
    static constexpr const char* m_couponDataPath = "usedcoupons/live";

    using UsedCallback = std::function<void(bool ok, bool used)>;
    using BoolCallback = std::function<void(bool ok)>;
    using SetCallback = std::function<void(bool ok, const std::set<std::string>& coupons)>;

    // The internet is reachable and the ranking client has signed in to the database.
    bool isInit() const;
    void isUsedCoupon(const std::string& coupon, UsedCallback callback) override;
    void useCoupon(const std::string& coupon, BoolCallback callback) override;

    // The same on a given root reference (the ranking client's, or another client's in tests).
    void getUsedCoupons(const Engine::CloudDbReference& dbref, SetCallback callback);
    void setUsedCoupon(const Engine::CloudDbReference& dbref, const std::string& coupon, BoolCallback callback);
};
