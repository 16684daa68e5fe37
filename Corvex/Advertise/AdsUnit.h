#pragma once
// One placement of one ad network (a component under the ads manager's object): load, show, hide, loaded
// state. Network units derive from it, call the base show when their advert is ready and report the end
// through reportResult.
#include <functional>
#include <string>

#include "Corvex/Advertise/AdsTypes.h"
#include "Engine/Core/Component.h"

namespace Corvex {

class AdsUnit : public Engine::Component {
public:
    enum class eCom : int {
        None = 0,
        DisplayAd = 1,
        AdColony = 2,
        AdKeltaAds = 3,
        MediationAd = 4,
        Facebook = 5,
        ADX = 6,
        Toss = 7,
    };
    enum class eUnit : int {
        None = 0,
        Banner = 1,
        Interstitial = 2,
        Reward = 3,
        Native = 4,
        RewardedInterstitial = 5,
    };
    using Callback = std::function<void(eAdsShowResult, eAdsPlayResult)>;

    AdsUnit() = default;

    virtual void Dispose() { Dispose(true); }
    virtual eCom comType() const { return eCom::None; }
    virtual eUnit unitType() const { return eUnit::None; }
    virtual void initialize(int _uuid, const std::string& _appId, const std::string& _unitId);
    // Base: keeps the callback with the unit's own result handler behind it and marks the unit showing;
    // returns false. A network unit calls it when ready, shows its advert and returns true.
    virtual bool show(Callback callback);
    virtual void hide() {}
    virtual bool isLoaded() const { return false; }
    virtual void request();

    int uuid() const { return m_uuid; }
    bool isShowing() const { return m_isShowing; }
    const std::string& appId() const { return m_appId; }

protected:
    virtual void Dispose(bool disposing) { (void)disposing; }
    const std::string& unitId() const { return m_unitId; }
    // Reports the end of the running show once and forgets the callback; the unit stops showing either way.
    void reportResult(eAdsShowResult show, eAdsPlayResult play);

    int m_uuid = 0;
    bool m_isShowing = false;
    std::string m_appId;
    std::string m_unitId;
    Callback m_callback;
};

}  // namespace Corvex
