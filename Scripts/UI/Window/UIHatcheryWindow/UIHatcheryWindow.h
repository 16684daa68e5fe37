#pragma once
// The mating window: aquarium 1 as a grid to choose two fish from, the two mate slots, the price, the
// mating count-down and the button that turns a finished mating into an egg in the hatchery. The mating
// slot keeps the last pair after the egg; a tap on such a stored fish sends it back to aquarium 1.
#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Scroll/UIHatcheryFishScrollController.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIHatcheryWindow/UIHatcheryMateFish.h"

#include <vector>

namespace Corvex::Events {
class BaseEventArgs;
}

class UIHatcheryWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;

    static constexpr int kMatingSlotId = 1;
    static constexpr int kAquariumId = 1;
    static constexpr int kMateTutorial = 1300;
    static constexpr int kTextAquariumFull = 2107;
    static constexpr int kTextEggSlotFull = 40011;
    static constexpr int kTextMatingDone = 40016;
    static constexpr int kTextEggMade = 40017;

    void initialize(Corvex::UIWindowCreateData& createData) override;
    virtual void refresh();
    void refreshAquariumCount();
    void onHatcheryEvent(Corvex::Events::BaseEventArgs& args);
    void onMateClick();
    void onMakeEggClick();

    UIHatcheryFishScrollController* scrollController() const { return m_scrollController.get(); }

    // Set by the template.
    Engine::Ref<Engine::Object> m_objInfoPanel;
    Engine::Ref<Engine::Object> m_objFishEggPanel;
    Engine::Ref<Engine::Text> m_textRemainTime;
    Engine::Ref<Engine::Text> m_textAquariumCount;
    Engine::Ref<Engine::Text> m_textMatePrice;
    Engine::Ref<Engine::Button> m_btnMate;
    Engine::Ref<Engine::CanvasGroup> m_cvMateButton;
    Engine::Ref<Engine::Button> m_btnMakeEgg;
    Engine::Ref<Engine::CanvasGroup> m_cvMakeEggButton;
    Engine::Ref<UIHatcheryMateFish> m_mateFish_1;
    Engine::Ref<UIHatcheryMateFish> m_mateFish_2;
    Engine::Ref<UIHatcheryFishScrollController> m_scrollController;

protected:
    void Dispose(bool disposing) override;

private:
    void onMateFishClick(UIHatcheryMateFish* mateFish);
    void onCellClick(class UIHatcheryFishCellView* cell);
    void rebuildScroller();
    void startCountdown();
    static Engine::Routine coCountdown(Engine::Ref<UIHatcheryWindow> self);

    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
    Engine::RoutineHandle m_coCountdown;
};
