#pragma once
// The HUD's summon panel: the item of the running fish summon.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"

class UISummonMiniLayoutGroupItem;
class UISummonMiniRefreshEventArgs;

class UISummonMini : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

    void awake() override;
    void onDestroy() override;
    void initialize() override;
    void refresh() override;

    // Set by the template.
    std::vector<Engine::Ref<UISummonMiniLayoutGroupItem>> m_summonMiniLayoutItems;

protected:
    void Dispose(bool disposing) override;

private:
    void onRefresh(UISummonMiniRefreshEventArgs&) { refresh(); }
    void removeListener();
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
