#pragma once
// The hatchery's panel: the day's feeds and entertainments with their counters (each a rewarded ad unless
// the player bought no ads; a tutorial feed is free and completes every growth), the entertain buff's time
// left, the aquarium's fill with a warning when there is nothing to mate, and the ways out: the mating
// window, the tips, the aquarium and the single game.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Scene/Hatchery/UIHatcherySlots.h"

namespace Corvex::Events {
class BaseEventArgs;
}

class UIHatcheryPanel : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;
    static constexpr int kTextEmpty = 40010;
    static constexpr float kNoAdsCountY = 2.0f;

    void initialize() override;
    void refresh() override;
    void refreshBuffUsageCount();
    void refreshAquariumCount();
    void onFeed();
    void onEntertain();
    void onHatcheryClick();
    void onHatcheryTipClick();
    void onAquariumClick();
    void onExit();

    // Spelled as the strip's aquarium twin names it.
    UIHatcherySlots* uiAquariumSlots() const { return m_uiHatherySlots.get(); }
    bool isBuffTimeRunning() const { return m_buffTimeCoroutine.running(); }

    // Set by the template.
    Engine::Ref<UIHatcherySlots> m_uiHatherySlots;
    Engine::Ref<Engine::Text> m_textFeedCount;
    Engine::Ref<Engine::Text> m_textEntertainCount;
    Engine::Ref<Engine::Object> m_objEntertainText;
    Engine::Ref<Engine::Text> m_textEntertainTime;
    Engine::Ref<Engine::Text> m_textAquariumCount;
    Engine::Ref<Engine::Object> m_objAdsFeedIcon;
    Engine::Ref<Engine::Object> m_objAdsEntertainIcon;
    Engine::Ref<Engine::Object> m_objWarning;

protected:
    void Dispose(bool disposing) override;

private:
    void onPanelEvent(Corvex::Events::BaseEventArgs& args);
    void fed();
    void entertain();
    void startBuffTime();
    static Engine::Routine coBuffTime(Engine::Ref<UIHatcheryPanel> self);

    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
    Engine::RoutineHandle m_buffTimeCoroutine;
};
