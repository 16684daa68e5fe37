#pragma once
// The running round's status: players and time left, and the stars caught of the goal.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/Text.h"

class UINotifiMarkerEventArgs;

class UISurvivalPlayingStatusContent : public Engine::Component {
public:
    static constexpr int kStatusString = 50143;
    static constexpr double kRefreshPeriod = 0.3;

    void onDestroy() override;
    void initialize();
    void refresh();
    void refreshRemainTime();
    void refreshStars();

    int players() const { return m_players; }

    // Set by the template.
    Engine::Ref<Engine::Text> m_remainTime;
    Engine::Ref<Engine::Text> m_starCount;
    Engine::Vector3 m_eventMapOffset{0.0f, -65.0f, 0.0f};

private:
    void onMarker(UINotifiMarkerEventArgs& args);
    static Engine::Routine coUpdate(Engine::Ref<UISurvivalPlayingStatusContent> self);

    int m_players = 0;
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
