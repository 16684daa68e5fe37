/*
 * Creates the three ad units when the manager object is created, registers them by id once the ad
 * network is ready, and runs shows with their side effects. A placement goes through
 * GameAdsSystem, which comes back to the map-based showAds() with a package map and an index; the
 * result ends in onShowResult(). m_isShowing spans that whole path and lets one show run at a
 * time. Callbacks and the reward wait hold a Ref instead of a bare pointer, because the manager
 * can be gone when they run.
 */
#include "Scripts/Advertisement/GameAdsManager.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Core/Routine.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Advertisement/DisplayAdNative.h"
#include "Scripts/Advertisement/MediationAd.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

using Corvex::Console;
using Corvex::eAdsPlayResult;
using Corvex::eAdsShowResult;
using eCom = Corvex::AdsUnit::eCom;
using eUnit = Corvex::AdsUnit::eUnit;

namespace {
// Text ids for LocalManager::getText(); onShowResult() uses 0 for "no toast", so no id here may be
// 0.
constexpr int kToastNoInternet = 2065;
constexpr int kToastStopped = 2066;
constexpr int kToastFailed = 2068;
constexpr float kToastCloseDelay = 1.0f;
}  // namespace

void GameAdsManager::onCreated() {
    Corvex::AdsManager<GameAdsManager>::onCreated();
    // When another object already holds instance(), this one stops here: it creates no units and
    // does not install itself as the ads service.
    if (GameAdsManager::instance() != this) return;
    createUnits();
    m_installed.install(this);
}

void GameAdsManager::onDestroyed() {
    // The service is withdrawn before the base class tears down, so GameServices does not hand out
    // a manager that is half destroyed.
    m_installed.uninstall();
    Corvex::AdsManager<GameAdsManager>::onDestroyed();
}

MediationAdInterstitial* GameAdsManager::mediationInterstitial() const { return m_mediationInterstitial.get(); }
MediationAdRewarded* GameAdsManager::mediationRewarded() const { return m_mediationRewarded.get(); }
DisplayAdNative* GameAdsManager::displayNative() const { return m_displayNative.get(); }

void GameAdsManager::createUnits() {
    // Each unit is a component on its own child object of the manager. The Refs can yield null,
    // hence the get() checks before every use of a unit.
    m_mediationInterstitial = Engine::Ref<MediationAdInterstitial>(addUnit<MediationAdInterstitial>("MediationAdInterstitial"));
    m_mediationRewarded = Engine::Ref<MediationAdRewarded>(addUnit<MediationAdRewarded>("MediationAdRewarded"));
    m_displayNative = Engine::Ref<DisplayAdNative>(addUnit<DisplayAdNative>("DisplayAdNative"));
}

void GameAdsManager::initialize(bool _isNoAds) {
    Corvex::AdsManager<GameAdsManager>::initialize(_isNoAds);
    // The network may answer after this object is destroyed; the Ref then yields null and the
    // answer is dropped. _isNoAds is captured as it is now, so a later noAds() does not alter this
    // start.
    Engine::Ref<GameAdsManager> self(this);
    Engine::AdNetwork::instance().initialize([self, _isNoAds] {
        if (auto* manager = self.get()) manager->onMediationInitialized(_isNoAds);
    });
}

// The init calls come first because they fill the package maps and the uuids that the requests
// below use.
void GameAdsManager::onMediationInitialized(bool isNoAds) {
    const eDevice device = getDevice();
    const auto* table = GameTableManager::instance().getTable<AdsIdTable>(eTable::AdsId);
    initInterstitial(device, 0, table);
    initReward(device, 0, table);
    // A no-ads player gets no preload, not even of the rewarded ad; that one is asked for later,
    // when coWaitRewardLoaded() starts.
    if (!isNoAds) {
        request(m_interstitialUuid);
        request(m_rewardUuid);
    }
    if (Engine::AdNetwork::instance().supportsInSceneAds()) {
        m_supportNativeAds = true;
        initNative(device, 0, table);
        if (DisplayAdNative* native = m_displayNative.get()) {
            DisplayAdNative::SetupData setup;
            // A single 1:1 ratio is offered, so the in-scene ad is set up for square media.
            setup.aspectRatios.push_back({1, 1});
            native->setSetupData(setup);
        }
    } else {
        m_supportNativeAds = false;
    }
    // Set last: GameAdsSystem answers false until this is true, so no placement gets in while the
    // maps are being filled.
    m_initialized = true;
}

void GameAdsManager::initInterstitial(eDevice device, int unitIndex, const AdsIdTable* table) {
    const int package = addPackage<Corvex::AdsPackage>();
    // The package id is stored before the row is looked up, so the index resolves in showAds()
    // even when the table has no ad id for it; in that case only the error is logged and the uuid
    // keeps its old value.
    m_interstitialPkgIds[unitIndex] = package;
    const AdsIdRow* row = table ? table->findRow(eCom::MediationAd, device, eUnit::Interstitial, unitIndex) : nullptr;
    if (row && m_mediationInterstitial.get())
        m_interstitialUuid = addUnit(m_mediationInterstitial.get(), package, row->appId, row->unitId);
    else Console::error("No interstitial ad id for unit index {0}", unitIndex);
}

void GameAdsManager::initReward(eDevice device, int unitIndex, const AdsIdTable* table) {
    const int package = addPackage<Corvex::AdsPackage>();
    m_rewardPkgIds[unitIndex] = package;
    const AdsIdRow* row = table ? table->findRow(eCom::MediationAd, device, eUnit::Reward, unitIndex) : nullptr;
    if (row && m_mediationRewarded.get())
        m_rewardUuid = addUnit(m_mediationRewarded.get(), package, row->appId, row->unitId);
    else Console::error("No rewarded ad id for unit index {0}", unitIndex);
}

void GameAdsManager::initNative(eDevice device, int unitIndex, const AdsIdTable* table) {
    const int package = addPackage<Corvex::AdsPackage>();
    m_nativePkgIds[unitIndex] = package;
    const AdsIdRow* row = table ? table->findRow(eCom::DisplayAd, device, eUnit::Native, unitIndex) : nullptr;
    if (row && m_displayNative.get()) m_nativeUuid = addUnit(m_displayNative.get(), package, row->appId, row->unitId);
    else Console::error("No in-scene ad id for unit index {0}", unitIndex);
}

// GameAdsSystem turns the placement into a package map and an index, then calls the map-based
// overload below.
void GameAdsManager::showAds(eAdsSystem type, ShowCallback callback) {
    m_gameAdsSystem.showAds(type, this, std::move(callback));
}

void GameAdsManager::showInterstitial(int unitIndex, ShowCallback callback) {
    showAds(m_interstitialPkgIds, unitIndex, false, std::move(callback));
}

void GameAdsManager::showReward(int unitIndex, ShowCallback callback) {
    showAds(m_rewardPkgIds, unitIndex, true, std::move(callback));
}

void GameAdsManager::showAds(const std::map<int, int>& pkgIds, int unitIndex, bool isReward, ShowCallback callback) {
    auto it = pkgIds.find(unitIndex);
    // With pkgIds {0: 3}, index 0 gives package 3, while index 1 is not found, becomes -1 and is
    // answered false.
    const int pkgId = it == pkgIds.end() ? -1 : it->second;
    // An interstitial is refused quietly when offline. A rewarded ad goes on, so that a
    // no-internet result can reach onShowResult() and be explained by a toast. A second show
    // during a running one is also answered false.
    if (pkgId < 0 || m_isShowing || (!isReward && !Corvex::SystemHelper::isInternetReachable())) {
        if (callback) callback(false);
        return;
    }
    // Set before show(), because a result may arrive inside that call; setting it afterwards would
    // overwrite the reset in onShowResult() and block every later show.
    m_isShowing = true;
    if (auto* screens = GameServices::screens()) screens->showLoadingDefault(false);
    if (auto* sound = GameServices::sound()) sound->pauseAll();
    Engine::Ref<GameAdsManager> self(this);
    show(pkgId, [self, isReward, callback](eAdsShowResult showResult, eAdsPlayResult play) {
        // If the manager is gone, the caller still hears false and so grants nothing.
        if (auto* manager = self.get()) manager->onShowResult(isReward, callback, showResult, play);
        else if (callback) callback(false);
    });
}

void GameAdsManager::onShowResult(bool isReward, const ShowCallback& callback, eAdsShowResult show,
                                  eAdsPlayResult play) {
    // Undoes what showAds() did, loading screen and sound, before the caller hears the answer, so
    // the callback runs with the game's normal screen and audio back.
    Console::trace("Run Ads Callback");
    if (auto* screens = GameServices::screens()) screens->stopLoadingDefault(false);
    if (auto* sound = GameServices::sound()) sound->unPauseAll();
    bool answer = false;
    int toast = 0;
    // Only a shown ad that played to the end answers true. A rewarded ad closed early arrives as
    // Show with Stop: the answer stays false and toast becomes 2066. Exhausted shares the text of
    // a failed play.
    if (show == eAdsShowResult::Show && play == eAdsPlayResult::Done) answer = true;
    else if (show == eAdsShowResult::Show && play == eAdsPlayResult::Stop) toast = kToastStopped;
    else if (show == eAdsShowResult::Show && play == eAdsPlayResult::Fail) toast = kToastFailed;
    else if (show == eAdsShowResult::Exhausted) toast = kToastFailed;
    else if (show == eAdsShowResult::InternetNotRechable) toast = kToastNoInternet;
    // Interstitials were not asked for by the player, so their failures stay silent.
    if (!isReward) toast = 0;
    if (callback) callback(answer);
    if (toast != 0)
        if (auto* screens = GameServices::screens())
            screens->openToastWindow(LocalManager::instance()->getText(toast), kToastCloseDelay, true);
    // Cleared after the callback, so a show started from inside the callback is still refused with
    // false.
    m_isShowing = false;
}

// Both places are set: the manager's flag takes effect at once for placements marked
// isAffectNoAds, and the user's info carries the same state.
void GameAdsManager::noAds() {
    setNoAds(true);
    User::instance().userInfo().setIsNoAds(true);
}

bool GameAdsManager::isRewardLoaded() const {
    const MediationAdRewarded* unit = m_mediationRewarded.get();
    return unit && unit->isLoaded();
}

// Answers at once when an ad is loaded; otherwise starts one waiting routine for this owner, which
// reports through the callback.
void GameAdsManager::asyncRewardLoaded(Engine::Component* owner, LoadCallback callback) {
    if (!callback) return;
    if (isRewardLoaded()) {
        callback(eAdsLoadResult::Done);
        return;
    }
    // One wait per owner: a repeated call is dropped and its callback is not called. The entry
    // outlives a finished routine, so the owner has to call stopRewardLoaded() before it can wait
    // again.
    if (m_waitRoutines.count(owner)) return;
    m_waitRoutines[owner] = startRoutine(coWaitRewardLoaded(Engine::Ref<GameAdsManager>(this),
                                                            Engine::Ref<Engine::Component>(owner), std::move(callback)));
}

void GameAdsManager::stopRewardLoaded(Engine::Component* owner) {
    auto it = m_waitRoutines.find(owner);
    if (it == m_waitRoutines.end()) return;
    // The routine may have ended by itself, so only a running one is stopped; the entry is erased
    // in both cases, which frees the owner to wait again.
    if (it->second.running()) stopRoutine(it->second);
    m_waitRoutines.erase(it);
}

// Static with by-value arguments, because the manager or the owner may be destroyed while the
// routine is suspended; both Refs are read afresh after each wait.
Engine::Routine GameAdsManager::coWaitRewardLoaded(Engine::Ref<GameAdsManager> self,
                                                   Engine::Ref<Engine::Component> owner, LoadCallback callback) {
    const Engine::DateTime start = Engine::TrustedClock::now();
    // Asks for a load once at the start, rather than leaving the wait to a retry that may be up to
    // 64 s away. A load already under way makes the unit ignore the request.
    if (auto* manager = self.get())
        if (Corvex::SystemHelper::isInternetReachable() && !manager->isRewardLoaded())
            manager->request(manager->m_rewardUuid);
    while (true) {
        GameAdsManager* manager = self.get();
        Engine::Component* component = owner.get();
        // A destroyed or disabled owner ends the wait without a callback, so a closed window is
        // not called back.
        if (!manager || !component || !component->isActiveAndEnabled()) co_return;
        if (!Corvex::SystemHelper::isInternetReachable()) {
            callback(eAdsLoadResult::InternetReachable);
            co_return;
        }
        if (manager->isRewardLoaded()) {
            callback(eAdsLoadResult::Done);
            co_return;
        }
        // Tested after isRewardLoaded(), so an ad that arrives on the last step still counts as
        // Done. With 0.5 s steps and a strict comparison against 5.0, TimeOut comes at the first
        // check past 5 s, roughly 5 to 5.5 s after the start.
        if ((Engine::TrustedClock::now() - start).totalSeconds() > kRewardWaitSeconds) {
            callback(eAdsLoadResult::TimeOut);
            co_return;
        }
        // Real-time waiting keeps the countdown going while the game's time scale is 0.
        co_await Engine::waitForSecondsRealtime(kRewardWaitStep);
    }
}

void GameAdsManager::setNativeCamera(Engine::Camera* camera) {
    if (!m_supportNativeAds) return;
    if (DisplayAdNative* native = m_displayNative.get()) native->setMeasurementCamera(camera);
}

void GameAdsManager::requestNative() {
    if (!m_supportNativeAds) return;
    if (DisplayAdNative* native = m_displayNative.get()) native->request();
}

void GameAdsManager::setNativeTransformData(float px, float py, float pz, float rx, float ry, float rz, float rw,
                                            float scale, Engine::Object* parent) {
    if (!m_supportNativeAds) return;
    if (DisplayAdNative* native = m_displayNative.get()) native->setTransformData(px, py, pz, rx, ry, rz, rw, scale, parent);
}

// Splits the vectors into plain floats for the unit; the order is anchorMax, anchorMin, pivot, and
// swapping the anchors would still compile.
void GameAdsManager::setNativeRectTransformData(Engine::Object* parent, Engine::Vector2 anchorMax,
                                                Engine::Vector2 anchorMin, Engine::Vector2 pivot,
                                                Engine::Vector3 anchoredPosition3D, float scale) {
    if (!m_supportNativeAds) return;
    if (DisplayAdNative* native = m_displayNative.get())
        native->setRectTransformData(parent, anchorMax.x, anchorMax.y, anchorMin.x, anchorMin.y, pivot.x, pivot.y,
                                     anchoredPosition3D, scale);
}

void GameAdsManager::applyNativeTransform() {
    if (!m_supportNativeAds) return;
    if (DisplayAdNative* native = m_displayNative.get()) native->applyTransform();
}

void GameAdsManager::showNative() {
    if (!m_supportNativeAds) return;
    // The result is ignored: an in-scene ad pauses no sound, opens no loading screen and leaves
    // m_isShowing alone, so it can be up beside a full-screen ad.
    if (DisplayAdNative* native = m_displayNative.get()) native->show([](eAdsShowResult, eAdsPlayResult) {});
}

bool GameAdsManager::isNativeLoaded() const {
    if (!m_supportNativeAds) return false;
    const DisplayAdNative* native = m_displayNative.get();
    return native && native->isLoaded();
}

void GameAdsManager::unloadNative() {
    if (!m_supportNativeAds) return;
    if (DisplayAdNative* native = m_displayNative.get()) native->unload();
}

// The map runs from unit index to package id, so finding an id means scanning the values; an
// unknown id or an empty map gives false.
bool GameAdsManager::containRewardPkgId(int pkgId) const {
    for (const auto& [index, id] : m_rewardPkgIds)
        if (id == pkgId) return true;
    return false;
}

bool GameAdsManager::containInterstitialPkgId(int pkgId) const {
    for (const auto& [index, id] : m_interstitialPkgIds)
        if (id == pkgId) return true;
    return false;
}

void GameAdsManager::showConsentForm(std::function<void(bool given)> done) {
    Engine::AdNetwork::instance().showConsentForm(std::move(done));
}

std::string GameAdsManager::showMediationDebugger() const {
    std::string text = Engine::AdNetwork::instance().debuggerText();
    Console::info(text);
    return text;
}
