#pragma once
// An ad unit on the device's ad network (Engine::AdNetwork) for one network and placement kind.
// A completed advert reports (Show, Done); one left early (Show, Stop); one that fails (Show, Fail).
#include "Corvex/Advertise/AdsUnit.h"

namespace Corvex {

class AdsNetworkUnitBase : public AdsUnit {
public:
    void initialize(int _uuid, const std::string& _appId, const std::string& _unitId) override;
    bool show(Callback callback) override;
    void hide() override;
    bool isLoaded() const override;
    void request() override;
};

template <AdsUnit::eCom Com, AdsUnit::eUnit Unit>
class AdsNetworkUnit : public AdsNetworkUnitBase {
public:
    eCom comType() const override { return Com; }
    eUnit unitType() const override { return Unit; }
};

}  // namespace Corvex
