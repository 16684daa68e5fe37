#pragma once
// The layer the survival stars fly on; starts a star flight for each GainStar event.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"

class UISurvivalGainStarEventArgs;

class UISurvivalGainStarPanel : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;
    void awake() override;
    void onDestroy() override;

protected:
    void Dispose(bool disposing) override;

private:
    void onGainStar(UISurvivalGainStarEventArgs& args);
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
    void removeListener();
};
