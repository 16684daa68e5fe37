/*
 * Runs one network ad through load, show and reload. Network events only leave flags behind or
 * schedule a load, and update() consumes the flags, reports to the caller and requests the next
 * ad.
 */
#include "Scripts/Advertisement/MediationAd.h"

#include <algorithm>
#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Advertisement/GameAdsManager.h"

using Corvex::Console;

void MediationAd::initialize(int _uuid, const std::string& _appId, const std::string& _unitId) {
    AdsUnit::initialize(_uuid, _appId, _unitId);
}

bool MediationAd::isLoaded() const { return Engine::AdNetwork::instance().isLoaded(unitId()); }

float MediationAd::retryDelay(int failures) {
    // One failure gives 2^1 = 2 s; nine are capped at 6 and give 64 s; zero or less gives 1 s.
    return static_cast<float>(std::pow(2.0, std::min(6, std::max(0, failures))));
}

void MediationAd::request() {
    if (m_isLoading || isShowing()) return;
    AdsUnit::request();
    // Set before load(), so an answer that comes immediately can clear it.
    m_isLoading = true;
    Engine::Ref<MediationAd> self(this);
    Engine::AdNetwork::instance().load(unitId(), [self](bool loaded, const std::string& error) {
        MediationAd* unit = self.get();
        if (!unit) return;
        if (loaded) {
            unit->onAdLoaded();
        } else {
            Console::warning("Ads load failed {0}: {1}", unit->unitId(), error);
            unit->onAdLoadFailed();
        }
    });
}

void MediationAd::onAdLoaded() {
    m_retryAttempt = 0;
    m_isLoading = false;
}

void MediationAd::onAdLoadFailed() {
    m_isLoading = false;
    // Incremented first, so the first failure counts as 1. m_isLoading is already false, or the
    // delayed request() would return early.
    const int failures = ++m_retryAttempt;
    Engine::Ref<MediationAd> self(this);
    // Real time: the retry goes on while the game's time scale is 0.
    Engine::Tweens::delayedCall(retryDelay(failures), [self] {
        if (MediationAd* unit = self.get()) unit->request();
    }, this).setUnscaledTime();
}

void MediationAd::onAdHidden() {
    m_isLoading = false;
    m_isClosed = true;
}

void MediationAd::onAdDisplayFailed() {
    m_isLoading = false;
    m_isDisplayFailed = true;
}

bool MediationAd::show(Callback callback) {
    if (isReward()) Console::trace("show reward uuid : {0}", uuid());
    // An unready ad is answered here at once, without AdsUnit::show(), so update() has nothing to
    // report.
    if (!isLoaded()) {
        Console::trace(isReward() ? "Reward based video ad is not ready yet" : "video is not ready yet");
        if (callback) callback(Corvex::eAdsShowResult::Show, Corvex::eAdsPlayResult::Fail);
        return false;
    }
    AdsUnit::show(std::move(callback));
    Engine::Ref<MediationAd> self(this);
    const bool reward = isReward();
    bool started = Engine::AdNetwork::instance().show(unitId(), [self, reward](Engine::eAdShowOutcome outcome) {
        MediationAd* unit = self.get();
        if (!unit) return;
        switch (outcome) {
            case Engine::eAdShowOutcome::Completed:
                // The reward flag goes up before the closed flag: update() may run between the
                // two, and in the other order it would report Stop for an earned reward.
                if (reward) unit->onAdReceivedReward();
                unit->onAdHidden();
                break;
            case Engine::eAdShowOutcome::Skipped: unit->onAdHidden(); break;
            case Engine::eAdShowOutcome::Failed: unit->onAdDisplayFailed(); break;
        }
    });
    // A refused start takes the same path as a failed display, and the caller hears of it in the
    // next update().
    if (!started) onAdDisplayFailed();
    return true;
}

void MediationAd::update() {
    // exchange() reads and clears in one step, so each event is handled once even if the network
    // thread sets the flag again.
    if (m_isDisplayFailed.exchange(false)) {
        // The caller hears of a failed display as of an ad that was not ready.
        if (m_callback) reportResult(Corvex::eAdsShowResult::Show, Corvex::eAdsPlayResult::Fail);
        else m_isShowing = false;
        request();
    }
    if (!m_isClosed.exchange(false)) return;
    if (GameAdsManager::initialized()) GameAdsManager::instance()->setClosed(true);
    Console::trace("Ads Close : True");
    const bool rewarded = m_isRecivedReward.exchange(false);
    if (m_callback) {
        // An interstitial counts as Done however it was closed; a rewarded ad without its reward
        // flag gives Stop.
        const auto play = !isReward() || rewarded ? Corvex::eAdsPlayResult::Done : Corvex::eAdsPlayResult::Stop;
        reportResult(Corvex::eAdsShowResult::Show, play);
    } else {
        // request() returns early while the unit is showing, so the flag is cleared before the
        // reload below.
        m_isShowing = false;
    }
    request();
}
