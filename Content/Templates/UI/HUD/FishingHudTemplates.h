#pragma once
// The fishing HUD's input and gauge widgets, placed by the fishing HUD roots, and the single game's
// fishing controller.
#include <string>
#include <vector>

inline constexpr const char* kFishingButtonTemplatePath = "UI/HUD/UIFishingButton";
inline constexpr const char* kTouchBoatMovePanelTemplatePath = "UI/HUD/UITouchBoatMovePanel";
inline constexpr const char* kCastingPowerGaugeTemplatePath = "UI/HUD/UICastingPowerGauge";
inline constexpr const char* kWaterDepthTemplatePath = "UI/HUD/UIWaterDepth";
inline constexpr const char* kRadarButtonTemplatePath = "UI/HUD/UIRadarButton";
inline constexpr const char* kMoveGuideTemplatePath = "UI/HUD/UIMoveGuide";
// The match HUD root.
inline constexpr const char* kPVPHudTemplatePath = "UI/UIPVPGame/UIPVPGame";
// The single game's controller (the same path as SinglePlayerController::kResPath).
inline constexpr const char* kSinglePlayerControllerTemplatePath = "PlayerController/SinglePlayerController";

inline std::vector<std::string> fishingHudTemplatePaths() {
    return {kFishingButtonTemplatePath, kTouchBoatMovePanelTemplatePath, kCastingPowerGaugeTemplatePath,
            kWaterDepthTemplatePath,    kRadarButtonTemplatePath,        kMoveGuideTemplatePath,
            kSinglePlayerControllerTemplatePath};
}
