#pragma once
// Base of the fishing modes' HUD roots: the main HUD's canvas group and the fishing widgets, set on the
// root's scene object (a missing one is an assertion line when the component is created), and the three
// show/hide operations the HUD messages reach. The widgets are panels; the fishing HUD's own classes
// derive from Corvex::UIPanel.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Fishing/IFishingHud.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/UI/UIGameBase.h"

class UIFishingGameBase : public UIGameBase, public IFishingHud {
public:
    struct Widgets {
        Engine::Ref<Engine::CanvasGroup> mainCanvasGroup;
        Engine::Ref<Corvex::UIPanel> uiCastingPowerGauge;
        Engine::Ref<Corvex::UIPanel> uiMoveTouchPanel;
        Engine::Ref<Corvex::UIPanel> uiWaterDepth;
        Engine::Ref<Corvex::UIPanel> uiRadarButton;
        Engine::Ref<Corvex::UIPanel> uiMoveGuide;
    };

    void awake() override { onCreated(); }
    // The radar button, then the casting power gauge, then the water depth read-out.
    void initialize() override;
    // Asserts that every widget is set.
    virtual void onCreated();

    // Show or hide the whole main HUD / the parts hidden while the boat moves / while a cast is under way;
    // nothing in the base.
    void setActiveMainPanel(bool active, bool isFade) override { (void)active, (void)isFade; }
    void setActiveMainPanelByMove(bool active, bool isFade) override { (void)active, (void)isFade; }
    void setActiveMainPanelByFishing(bool active, bool isFade) override { (void)active, (void)isFade; }

    // The fishing controller's operations on the widgets (IFishingHud).
    void refreshMoveGuide() override;
    void setActiveWaterDepth(bool active) override;
    void setWaterDepth(float depth) override;
    void setActiveRadarButton(bool active) override;

    Engine::CanvasGroup* mainCanvasGroup() const { return m_widgets.mainCanvasGroup.get(); }
    Corvex::UIPanel* uiCastingPowerGauge() const { return m_widgets.uiCastingPowerGauge.get(); }
    Corvex::UIPanel* uiMoveTouchPanel() const { return m_widgets.uiMoveTouchPanel.get(); }
    Corvex::UIPanel* uiWaterDepth() const { return m_widgets.uiWaterDepth.get(); }
    Corvex::UIPanel* uiRadarButton() const { return m_widgets.uiRadarButton.get(); }
    Corvex::UIPanel* uiMoveGuide() const { return m_widgets.uiMoveGuide.get(); }
    // Set by the root's template before it is created.
    void setWidgets(Widgets widgets) { m_widgets = std::move(widgets); }

protected:
    Widgets m_widgets;
};
