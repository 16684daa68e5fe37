#pragma once
// The aquarium screen's panel: the safe, the slot strip, the carried-fish and hatchery counters, and the
// buttons to leave for the single game or the hatchery, open the shop, the tips, the decoration mode and the
// catch bag, and take a screenshot (the picture leaves out the panel and the coins and shows the logo).
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumSafe.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumSlots.h"

class UIAquariumPanel : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

    void initialize() override;
    void onDestroy() override;
    void refreshCount();

    void onExit();
    void onGoHatchery();
    void onOpenShop();
    void onOpenTip();
    void onOpenShare();
    void onOpendDecoMode();
    void onOpenCarryWindow();

    UIAquariumSafe* uiAquariumSafe() const { return m_uiAquariumSafe.get(); }
    UIAquariumSlots* uiAquariumSlots() const { return m_uiAquariumSlots.get(); }
    // A capture is running.
    bool isCoroutinePlaying = false;

    // Set by the template.
    Engine::Ref<Engine::Object> m_screenShotLogo;
    Engine::Ref<UIAquariumSafe> m_uiAquariumSafe;
    Engine::Ref<UIAquariumSlots> m_uiAquariumSlots;
    Engine::Ref<Engine::Text> m_textCarryCount;
    Engine::Ref<Engine::Text> m_textHatcherySlotCount;

protected:
    void Dispose(bool disposing) override;

private:
    static Engine::Routine coCapture(Engine::Ref<UIAquariumPanel> self);
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
