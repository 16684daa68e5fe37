#pragma once
// The ad units of the mediation network. The network's events may come from its own threads: the handlers
// only write the atomic flags below and ask for loads; the caller hears the result in the unit's per-frame
// update, on the main thread. A failed load is tried again after 2, 4, 8, 16, 32 and then 64 s.
#include <atomic>

#include "Corvex/Advertise/AdsUnit.h"

class MediationAd : public Corvex::AdsUnit {
public:
    eCom comType() const override { return eCom::MediationAd; }

    void initialize(int _uuid, const std::string& _appId, const std::string& _unitId) override;
    bool isLoaded() const override;
    void request() override;
    bool show(Callback callback) override;
    void update() override;

    // The back-off before the next load after `failures` failed loads in a row.
    static float retryDelay(int failures);
    int retryAttempt() const { return m_retryAttempt.load(); }
    bool isLoading() const { return m_isLoading.load(); }

    // The network's events (any thread).
    void onAdLoaded();
    void onAdLoadFailed();
    void onAdHidden();
    void onAdDisplayFailed();
    void onAdReceivedReward() { m_isRecivedReward = true; }

protected:
    virtual bool isReward() const = 0;

    std::atomic<int> m_retryAttempt{0};
    std::atomic<bool> m_isLoading{false};
    std::atomic<bool> m_isClosed{false};
    std::atomic<bool> m_isDisplayFailed{false};
    std::atomic<bool> m_isRecivedReward{false};
};

class MediationAdInterstitial : public MediationAd {
protected:
    bool isReward() const override { return false; }
};

class MediationAdRewarded : public MediationAd {
protected:
    bool isReward() const override { return true; }
};
