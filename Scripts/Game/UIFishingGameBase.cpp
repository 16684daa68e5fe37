/*
 * Passes the fishing controller's HUD calls on to widgets that are stored as plain Corvex::UIPanel
 * references. Each call casts its panel to the real widget class, and an empty reference or a
 * panel of another class makes the call do nothing. The widgets must be set before onCreated,
 * which checks them.
 */
#include "Scripts/Game/UIFishingGameBase.h"

#include "Corvex/Debug/Console.h"
#include "Scripts/UI/MoveGuide/UIMoveGuide.h"
#include "Scripts/UI/RadarButton/UIRadarButton.h"
#include "Scripts/UI/WaterDepth/UIWaterDepth.h"

void UIFishingGameBase::initialize() {
    // Empty references are skipped, so a HUD without one of these widgets still initialises the
    // others.
    for (const auto& widget : {m_widgets.uiRadarButton, m_widgets.uiCastingPowerGauge, m_widgets.uiWaterDepth})
        if (Corvex::UIPanel* panel = widget.get()) panel->initialize();
}

void UIFishingGameBase::onCreated() {
    Corvex::Console::check(!m_widgets.mainCanvasGroup.empty(), "m_mainCanvasGroup is null");
    Corvex::Console::check(!m_widgets.uiCastingPowerGauge.empty(), "m_uiCastingPowerGauge is null");
    Corvex::Console::check(!m_widgets.uiMoveTouchPanel.empty(), "m_uiMoveTouchPanel is null");
    Corvex::Console::check(!m_widgets.uiWaterDepth.empty(), "m_uiWaterDepth is null");
    Corvex::Console::check(!m_widgets.uiRadarButton.empty(), "m_uiRadarButton is null");
    Corvex::Console::check(!m_widgets.uiMoveGuide.empty(), "m_uiMoveGuide is null");
}

void UIFishingGameBase::refreshMoveGuide() {
    if (auto* guide = dynamic_cast<UIMoveGuide*>(uiMoveGuide())) guide->refresh();
}

void UIFishingGameBase::setActiveWaterDepth(bool active) {
    if (auto* depth = dynamic_cast<UIWaterDepth*>(uiWaterDepth())) depth->setActive(active);
}

void UIFishingGameBase::setWaterDepth(float depth) {
    if (auto* readOut = dynamic_cast<UIWaterDepth*>(uiWaterDepth())) readOut->setDepth(depth);
}

void UIFishingGameBase::setActiveRadarButton(bool active) {
    if (auto* radar = dynamic_cast<UIRadarButton*>(uiRadarButton())) {
        radar->setActive(active);
        // Visibility and clicking change together, so a hidden button cannot be left clickable.
        radar->canClick = active;
    }
}
