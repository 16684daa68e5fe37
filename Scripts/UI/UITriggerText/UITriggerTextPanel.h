#pragma once
// The layer the floating texts are placed under; pops one text per Pop event.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Scripts/Constant/GameEnums.h"

class UITriggerTextPopEventArgs;
class UITriggerText;

class UITriggerTextPanel : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

    void awake() override;
    void onDestroy() override;

    // The text shown for a kind; none for an unknown kind or a missing pool.
    UITriggerText* pop(eTriggerText textType, const std::string& desc);

protected:
    void Dispose(bool disposing) override;

private:
    void onPop(UITriggerTextPopEventArgs& args);
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
    void removeListener();
};
