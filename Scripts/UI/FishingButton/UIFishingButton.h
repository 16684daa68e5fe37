#pragma once
// The cast-and-reel button of the single game's bottom bar. Its touch area raises the button-input events
// the fishing controllers listen to: Casting in the Casting mode, Reeeling in the Reeling mode, nothing in
// None. The controllers set the mode through eUIFishingButtonModeEvent.ChangeMode.
#include <string>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/UI/TouchPanel/UITouchPanel.h"

class UIFishingButton : public Corvex::UIPanel {
public:
    using eMode = UIFishingButtonMode;

    void awake() override;
    void onDestroy() override;
    void initialize() override;

    void setMode(eMode mode);
    eMode mode() const { return m_mode; }
    // Shown only once tutorial step 5 is completed.
    void setActive(bool active);
    void setActiveEffect(bool active);

    void OnPointerDown();
    void OnPointerHeld(float heldTime);
    void OnPointerUp();

    // Set on the template.
    Engine::Ref<Engine::Image> m_btnCasting;
    Engine::Ref<UITouchPanel> m_touchPanel;
    Engine::Ref<Engine::Object> m_objEffect;
    Engine::Ref<Engine::Object> m_objCastingText;
    std::string m_imgCating;
    std::string m_imgReeling;

private:
    void raise(ePointer phase, float heldTime);

    eMode m_mode = eMode::None;
    int m_downListener = 0, m_heldListener = 0, m_upListener = 0;
    Corvex::Events::EventSubscription m_changeMode;
};
