#pragma once
// The survival event's button on the bottom bar: opens the event's windows, shows the round countdown and
// owns the round and next-event works, doing what their completion asks.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Text.h"

class UISurvivalEventArgs;
class UISurvivalSuccessFishingEventArgs;

class UISurvivalButton : public Engine::Component {
public:
    static constexpr int kWorkKey = 1;
    static constexpr const char* kRoundWindowName = "UISurvivalRoundWindow";
    static constexpr int kRoundFailedString = 50136;
    static constexpr int kRoundClearedString = 50140;

    void onDestroy() override;
    void update() override;
    void initialize();
    void onClick();
    bool isOpenRoundWindow() const;
    void setActiveRoundCoolTime(bool isActive);

    bool isReadyNextRound() const { return m_isReadyNextRound; }
    bool isRoundCoolTimeShown() const;
    // What the join window's start button runs with the chosen players' icon ids.
    void startSurvival(const std::vector<int>& otherProfileIconIds);

    // Set by the template.
    Engine::Ref<Engine::Text> m_roundCoolTime;
    Engine::Ref<Engine::Object> m_icon;

private:
    void createRoundScheduler();
    void createNextEventScheduler();
    void onRoundEnd();
    void onNextEvent();
    void onGainStarDone();
    void onStartRound(UISurvivalEventArgs&) { createRoundScheduler(); }
    void onEndSurvival(UISurvivalEventArgs&);
    void onSuccessFishing(UISurvivalSuccessFishingEventArgs& args);
    void raiseEndRound(bool isFail);
    void removeListeners();

    bool m_isReadyNextRound = false;
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
    Engine::RoutineHandle m_coPulse;
};
