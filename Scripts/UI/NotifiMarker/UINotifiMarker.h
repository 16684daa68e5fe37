#pragma once
// A badge on a button or tab, shown exactly while its condition on the player model holds. It never polls:
// it checks when created and when someone raises one of the two marker events. The Facebook badge asks the
// installed ISocialLogin (none installed: not signed in).
#include <optional>

#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Component.h"
#include "Scripts/Constant/GameEnums.h"

class UINotifiMarkerEventArgs;

class UINotifiMarker : public Engine::Component {
public:
    void awake() override;
    void onDestroy() override;

    void checkAndShow(eNotifiMarker type);
    // The condition of a type as the player model stands; none for an unknown type.
    static std::optional<bool> isShow(eNotifiMarker type);

    // Set by the layout.
    eNotifiMarker m_markerType = eNotifiMarker::None;

private:
    void onEvent(UINotifiMarkerEventArgs& args);
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
