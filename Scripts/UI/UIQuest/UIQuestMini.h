#pragma once
// The HUD's quest panel: its list items (laid out on the template), slot Normal first.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"

class UIQuestMiniLayoutGroupItem;
class UIQuestMiniRefreshEventArgs;

class UIQuestMini : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

    void awake() override;
    void onDestroy() override;
    void initialize() override;
    void refresh() override;

    // Set by the template.
    std::vector<Engine::Ref<UIQuestMiniLayoutGroupItem>> m_questLayoutItems;

protected:
    void Dispose(bool disposing) override;

private:
    void onRefresh(UIQuestMiniRefreshEventArgs&) { refresh(); }
    void removeListener();
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
