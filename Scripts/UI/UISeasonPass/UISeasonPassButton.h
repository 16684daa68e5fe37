#pragma once
// The HUD's season-pass button: shown while a season runs, with the time left. It owns the two wall-clock
// works that end the season and start the next one, and does what their completion asks.
#include <string>

#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/TimeSpan.h"
#include "Engine/UI/Text.h"

class UISeasonPassReceiveRewardEventArgs;

class UISeasonPassButton : public Engine::Component {
public:
    static constexpr int kWorkKey = 1;
    static constexpr const char* kSeasonPassWindow = "UI/Window/SeasonPass/UISeasonPassWindow";
    static constexpr const char* kSeasonPassReceiveWindow = "UI/Window/SeasonPass/UISeasonPassReceiveWindow";
    static constexpr int kSeasonEndedString = 50211;
    static constexpr int kSeasonStartedString = 50212;

    void onDestroy() override;
    void initialize();
    // Each frame, from the info strip.
    void update() override;
    void onClick();
    void setRemainingTime(Engine::TimeSpan time);
    void closeWindow(const std::string& windowName);

    bool isNeedCreateNextEventScheduler() const { return m_isNeedCreateNextEventScheduler; }
    bool isNeedCreateEventEndScheduler() const { return m_isNeedCreateEventEndScheduler; }

    // Set by the template.
    Engine::Ref<Engine::Text> m_remainingTime;

private:
    void createEventEndScheduler();
    void createNextEventScheduler();
    void onEventEnd();
    void onNextEvent();
    void onReceiveReward(UISeasonPassReceiveRewardEventArgs& args);

    bool m_isNeedCreateNextEventScheduler = false;
    bool m_isNeedCreateEventEndScheduler = false;
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
    long long m_lastFrame = -1;
};
