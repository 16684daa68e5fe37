/*
 * Checks and records single-use coupon codes in a list kept in the cloud database. The two service
 * calls first ask isInit, then pass the ranking client's root reference to getUsedCoupons or
 * setUsedCoupon, which do no such check themselves. A check is a plain read turned into a set,
 * while recording is a transaction that looks for the code and adds it in one step. An earlier
 * check is therefore only a hint, and the result of useCoupon decides.
 */
#include "Scripts/Coupon/CouponManager.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Kesh/Ranking/RankingManager.h"

namespace {

using Kesh::Ranking::Tidecrest::RankingManager;

// The ranking client when a scene holds one; none otherwise (it is not made here).
RankingManager* ranking() { return RankingManager::initialized() ? RankingManager::instance() : nullptr; }

}  // namespace

bool CouponManager::isInit() const {
    // Tested first, so the ranking client is not looked up while offline.
    if (!Corvex::SystemHelper::isInternetReachable()) return false;
    auto* manager = ranking();
    return manager && manager->isInit();
}

void CouponManager::isUsedCoupon(const std::string& coupon, UsedCallback callback) {
    if (!isInit()) {
        // Answered before the call returns, so the caller must be ready for its callback by then.
        // The second value means nothing when the first is false.
        if (callback) callback(false, false);
        return;
    }
    // ranking() can be dereferenced here because isInit has just found it non-null. The code and
    // callback are captured by copy, since the caller's string may be gone when the answer
    // arrives.
    getUsedCoupons(ranking()->dbref(), [coupon, callback](bool ok, const std::set<std::string>& coupons) {
        if (!callback) return;
        if (ok) callback(true, coupons.count(coupon) != 0);
        else callback(false, false);
    });
}

void CouponManager::useCoupon(const std::string& coupon, BoolCallback callback) {
    if (!isInit()) {
        if (callback) callback(false);
        return;
    }
    setUsedCoupon(ranking()->dbref(), coupon, std::move(callback));
}

void CouponManager::getUsedCoupons(const Engine::CloudDbReference& dbref, SetCallback callback) {
    dbref.child(m_couponDataPath).getValue([callback](const Engine::CloudDbResult& result) {
        std::set<std::string> coupons;
        if (!result.ok()) {
            // A cancelled read answers like a failed one rather than leaving the window waiting.
            if (callback) callback(false, coupons);
            Corvex::Console::error(result.status == Engine::eCloudDbStatus::Cancelled ? "database getvalue cancelled"
                                                                                       : "database getvalue faulted");
            return;
        }
        const auto& value = result.value;
        // A list not yet created reads as null and skips this block, giving success with an empty
        // set. Entries that are not strings are passed over.
        if (value.is_array() || value.is_object()) {
            for (const auto& entry : value)
                if (entry.is_string()) coupons.insert(entry.get<std::string>());
        }
        if (callback) callback(true, coupons);
    });
}

void CouponManager::setUsedCoupon(const Engine::CloudDbReference& dbref, const std::string& coupon,
                                  BoolCallback callback) {
    dbref.child(m_couponDataPath)
        .runTransaction(
            [coupon](nlohmann::json& value) {
                // Rebuilt from the value handed in, so an object is stored back as an array:
                // {"a":"X1"} plus Y2 becomes ["X1","Y2"].
                nlohmann::json list = nlohmann::json::array();
                if (value.is_array() || value.is_object()) {
                    // Keep every code already recorded, whatever shape another client left.
                    for (const auto& entry : value) {
                        // The type is tested first because get<std::string> throws on another
                        // type. The match is exact, including case.
                        if (entry.is_string() && entry.get<std::string>() == coupon)
                            return Engine::eCloudDbTransaction::Abort;
                        list.push_back(entry);
                    }
                }
                // With no list yet, the loop is skipped and the new code becomes the first entry.
                list.push_back(coupon);
                value = std::move(list);
                return Engine::eCloudDbTransaction::Commit;
            },
            [callback](const Engine::CloudDbResult& result) {
                // Aborted is the normal outcome for a code already listed, so it is not logged;
                // the callback still gets false, as it does for a failure.
                if (!result.ok() && result.status != Engine::eCloudDbStatus::Aborted)
                    Corvex::Console::error("database coupon transaction failed: " + result.error);
                if (callback) callback(result.ok());
            });
}
