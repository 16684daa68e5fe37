#pragma once
// The quest of the current map: its fish and count, turning into a reward button once the count is reached.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

class UIFishLayoutGroupItem;
class UIMapQuestRefreshEventArgs;

class UIMapQuest : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

    void awake() override;
    void onDestroy() override;
    void initialize() override;
    void refresh() override;
    void onGetReward();
    void onOpenFishInfoWindow();

    // A fish name as the panel shows it: at most 8 characters, else the first 8 and "...".
    static std::string shortFishName(const std::string& name);
    // The name as `text` shows it: whole when one line of it fits the text's width, else shortFishName.
    static std::string fittedFishName(const Engine::Text& text, const std::string& name);

    // Set by the template.
    Engine::Ref<Engine::Object> m_objQuestPanel;
    Engine::Ref<Engine::Object> m_objRewardPanel;
    Engine::Ref<Engine::Text> m_textQuestName;
    Engine::Ref<Engine::Text> m_textQuestCount;
    Engine::Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    Engine::Ref<Engine::Text> m_textRewardCount;

protected:
    void Dispose(bool disposing) override;

private:
    void onRefresh(UIMapQuestRefreshEventArgs&) { refresh(); }
    void removeListener();
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
