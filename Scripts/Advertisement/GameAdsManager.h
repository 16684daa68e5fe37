#pragma once
// The game's ad manager: three units (a mediation interstitial and rewarded unit and the display network's
// in-scene ad), and ads asked for only by placement: showAds(placement, callback) answers one bool, and a
// caller grants a reward only on true. Sound is paused and the default loading screen is up while an ad
// shows; rewarded placements toast why they answered false. Buttons can wait for a loaded rewarded ad.
// Installed in GameServices as the ads service while it lives.
#include <atomic>
#include <functional>
#include <map>

#include "Corvex/Advertise/AdsManager.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Advertisement/GameAdsSystem.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Services/GameServices.h"

class AdsIdTable;
class DisplayAdNative;
class MediationAdInterstitial;
class MediationAdRewarded;
namespace Engine {
class Camera;
}

class GameAdsManager : public Corvex::AdsManager<GameAdsManager>, public IAdsService {
public:
    // InternetReachable is sent when the internet is NOT reachable.
    enum class eAdsLoadResult : int { InternetReachable = 0, Done = 1, TimeOut = 2, Fail = 3 };
    using ShowCallback = std::function<void(bool)>;
    using LoadCallback = std::function<void(eAdsLoadResult)>;

    static inline bool isForcedSet = true;
    static constexpr double kRewardWaitSeconds = 5.0;
    static constexpr float kRewardWaitStep = 0.5f;

    void onCreated() override;
    void onDestroyed() override;
    void initialize(bool _isNoAds) override;
    void setNoAds(bool _isNoAds) override { Corvex::AdsManager<GameAdsManager>::setNoAds(_isNoAds); }

    bool adsInitialized() const { return m_initialized.load(); }
    bool isShowing() const { return m_isShowing; }
    bool isClosed() const { return m_isClosed.load(); }
    void setClosed(bool closed) { m_isClosed = closed; }
    bool supportNativeAds() const { return m_supportNativeAds; }
    void setSupportNativeAds(bool value) { m_supportNativeAds = value; }

    void showAds(eAdsSystem type, ShowCallback callback);
    void showInterstitial(int unitIndex, ShowCallback callback);
    void showReward(int unitIndex, ShowCallback callback);
    // The placement's show by package map; GameAdsSystem calls it.
    void showAds(const std::map<int, int>& pkgIds, int unitIndex, bool isReward, ShowCallback callback);
    const std::map<int, int>& interstitialPkgIds() const { return m_interstitialPkgIds; }
    const std::map<int, int>& rewardPkgIds() const { return m_rewardPkgIds; }

    void noAds();
    bool isRewardLoaded() const;
    void asyncRewardLoaded(Engine::Component* owner, LoadCallback callback);
    void stopRewardLoaded(Engine::Component* owner);

    // The in-scene display ad; each does nothing (or answers false) while supportNativeAds is false.
    void setNativeCamera(Engine::Camera* camera);
    void requestNative();
    void setNativeTransformData(float px, float py, float pz, float rx, float ry, float rz, float rw, float scale,
                                Engine::Object* parent);
    void setNativeRectTransformData(Engine::Object* parent, Engine::Vector2 anchorMax, Engine::Vector2 anchorMin,
                                    Engine::Vector2 pivot, Engine::Vector3 anchoredPosition3D, float scale);
    void applyNativeTransform();
    void showNative();
    bool isNativeLoaded() const;
    void unloadNative();

    bool containRewardPkgId(int pkgId) const;
    bool containInterstitialPkgId(int pkgId) const;
    eDevice getDevice() const { return eDevice::Android; }

    // The mediation network's consent form and debugging screen, as the device's network shows them.
    void showConsentForm(std::function<void(bool given)> done);
    std::string showMediationDebugger() const;

    MediationAdInterstitial* mediationInterstitial() const;
    MediationAdRewarded* mediationRewarded() const;
    DisplayAdNative* displayNative() const;

    using Corvex::AdsManager<GameAdsManager>::addUnit;
    template <class T>
    T* addUnit(const std::string& name) {
        auto* object = Engine::Object::create(name, this->object());
        return object->template addComponent<T>();
    }

private:
    void createUnits();
    void onMediationInitialized(bool isNoAds);
    void initInterstitial(eDevice device, int unitIndex, const AdsIdTable* table);
    void initReward(eDevice device, int unitIndex, const AdsIdTable* table);
    void initNative(eDevice device, int unitIndex, const AdsIdTable* table);
    void onShowResult(bool isReward, const ShowCallback& callback, Corvex::eAdsShowResult show,
                      Corvex::eAdsPlayResult play);
    static Engine::Routine coWaitRewardLoaded(Engine::Ref<GameAdsManager> self, Engine::Ref<Engine::Component> owner,
                                              LoadCallback callback);

    Engine::Ref<MediationAdInterstitial> m_mediationInterstitial;
    Engine::Ref<MediationAdRewarded> m_mediationRewarded;
    Engine::Ref<DisplayAdNative> m_displayNative;
    GameAdsSystem m_gameAdsSystem;
    std::map<int, int> m_interstitialPkgIds;
    std::map<int, int> m_rewardPkgIds;
    std::map<int, int> m_nativePkgIds;
    int m_bannerUuid = 0;
    int m_interstitialUuid = 0;
    int m_rewardUuid = 0;
    int m_nativeUuid = 0;
    bool m_isShowing = false;
    std::atomic<bool> m_isClosed{true};
    std::atomic<bool> m_initialized{false};
    bool m_supportNativeAds = false;
    std::map<const Engine::Component*, Engine::RoutineHandle> m_waitRoutines;
    ScopedService<IAdsService> m_installed;
};
