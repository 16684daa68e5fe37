#pragma once
// The layer flying chest icons are placed under; starts a chest fly-in for each Create event.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"

class UIGainItemCreateEventArgs;

class UIGainItemPanel : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;
    void awake() override;
    void onDestroy() override;

protected:
    void Dispose(bool disposing) override;

private:
    void onCreate(UIGainItemCreateEventArgs& args);
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
    void removeListener();
};
