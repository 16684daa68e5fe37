#include "Corvex/Advertise/AdsUnit.h"

#include "Corvex/Debug/Console.h"

namespace Corvex {

void AdsUnit::initialize(int _uuid, const std::string& _appId, const std::string& _unitId) {
    m_uuid = _uuid;
    m_appId = _appId;
    m_unitId = _unitId;
}

bool AdsUnit::show(Callback callback) {
    Console::trace("Ads show {0}, {1}", comType(), unitType());
    // The unit's own handler runs behind the caller's even without one, so the unit never stays showing.
    m_callback = [this, callback = std::move(callback)](eAdsShowResult show, eAdsPlayResult play) {
        if (callback) callback(show, play);
        m_isShowing = false;
    };
    m_isShowing = true;
    return false;
}

void AdsUnit::request() { Console::trace("Ads Request {0}, {1}", comType(), unitType()); }

void AdsUnit::reportResult(eAdsShowResult show, eAdsPlayResult play) {
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback(show, play);
    else m_isShowing = false;
}

}  // namespace Corvex
