#pragma once
// Where the running round's status shows: its content is made when a round starts and removed when it ends.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

class UISurvivalEventArgs;
class UISurvivalEndRoundEventArgs;
class UISurvivalPlayingStatusContent;

class UISurvivalPlayingStatus : public Engine::Component {
public:
    static constexpr int kContentResourceId = 150022;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void loadContent();
    void destroyContent();

    UISurvivalPlayingStatusContent* content() const { return m_content.get(); }

private:
    void onLoad(UISurvivalEventArgs&) { loadContent(); }
    void onEndRound(UISurvivalEndRoundEventArgs&) { destroyContent(); }
    void onDestroyContent(UISurvivalEventArgs&) { destroyContent(); }
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;

    Engine::Ref<UISurvivalPlayingStatusContent> m_content;
};
