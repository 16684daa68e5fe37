#include "Corvex/Advertise/AdsNetworkUnit.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/AdNetwork.h"

namespace Corvex {

void AdsNetworkUnitBase::initialize(int _uuid, const std::string& _appId, const std::string& _unitId) {
    AdsUnit::initialize(_uuid, _appId, _unitId);
    request();
}

bool AdsNetworkUnitBase::show(Callback callback) {
    if (!isLoaded()) return false;
    AdsUnit::show(std::move(callback));
    // The unit may be destroyed before the network answers.
    Engine::Ref<AdsNetworkUnitBase> self(this);
    bool reward = unitType() == eUnit::Reward || unitType() == eUnit::RewardedInterstitial;
    bool started = Engine::AdNetwork::instance().show(unitId(), [self, reward](Engine::eAdShowOutcome outcome) {
        AdsNetworkUnitBase* unit = self.get();
        if (!unit) return;
        eAdsPlayResult play = outcome == Engine::eAdShowOutcome::Completed ? eAdsPlayResult::Done
                              : outcome == Engine::eAdShowOutcome::Failed  ? eAdsPlayResult::Fail
                              : reward                                      ? eAdsPlayResult::Stop
                                                                            : eAdsPlayResult::Done;
        unit->reportResult(eAdsShowResult::Show, play);
        unit->request();
    });
    if (!started) {
        // Nothing played: the package reports the miss, so the kept callback must not answer too.
        m_callback = nullptr;
        m_isShowing = false;
    }
    return started;
}

void AdsNetworkUnitBase::hide() { Engine::AdNetwork::instance().hide(unitId()); }

bool AdsNetworkUnitBase::isLoaded() const { return Engine::AdNetwork::instance().isLoaded(unitId()); }

void AdsNetworkUnitBase::request() {
    AdsUnit::request();
    Engine::AdNetwork::instance().load(unitId(), [](bool loaded, const std::string& error) {
        if (!loaded) Console::warning("Ads load failed: {0}", error);
    });
}

}  // namespace Corvex
