#pragma once
// The single-game HUD's panels and widgets, placed by the single game's HUD root, and the pooled ones the
// game's pool list makes (each pool named by the template's file name).
#include <string>
#include <vector>

inline constexpr const char* kSingleGameTopTemplatePath = "UI/HUD/UISingleGameTop";
inline constexpr const char* kSingleGameBottomTemplatePath = "UI/HUD/UISingleGameBottom";
inline constexpr const char* kTriggerTextPanelTemplatePath = "UI/HUD/UITriggerTextPanel";
inline constexpr const char* kGainItemPanelTemplatePath = "UI/HUD/UIGainItemPanel";
inline constexpr const char* kAreaTitleTemplatePath = "UI/HUD/UIAreaTitle";
inline constexpr const char* kTipWordBubbleTemplatePath = "UI/HUD/UITipWordBubble";
inline constexpr const char* kSurvivalPlayingStatusTemplatePath = "UI/HUD/UISurvivalPlayingStatus";
inline constexpr const char* kSurvivalGainStarPanelTemplatePath = "UI/HUD/UISurvivalGainStarPanel";
inline constexpr const char* kEventTimeTemplatePath = "UI/HUD/UIEventTime";
inline constexpr const char* kMoveAdsTemplatePath = "UI/HUD/UIMoveAds";
inline constexpr const char* kNoAdsBubbleTemplatePath = "UI/HUD/UINoAdsBubble";
inline constexpr const char* kQuestMiniTemplatePath = "UI/HUD/UIQuestMini";
inline constexpr const char* kBaitTipBubbleTemplatePath = "UI/HUD/UIBaitTipBubble";
inline constexpr const char* kCartoonTemplatePath = "UI/HUD/UICartoon";
inline constexpr const char* kDebugMarkTemplatePath = "UI/HUD/UIDebugMark";
inline constexpr const char* kPlayChestItemTemplatePath = "UI/HUD/UIPlayChestNotificatorItem";
inline constexpr const char* kSurvivalPlayingStatusContentTemplatePath = "UI/Survival/UISurvivalPlayingStatusContent";

// Pooled: the floating texts of each kind, the flying chest icon and the survival star.
inline std::vector<std::string> singleGameHudPoolTemplatePaths() {
    return {"UI/HUD/UITriggerText",      "UI/HUD/UITriggerGoldBonusText", "UI/HUD/UITriggerDontMoveText",
            "UI/HUD/UITriggerGoldText",  "UI/HUD/UITriggerPVPScoreText",  "UI/HUD/UIChestGainItem",
            "UI/HUD/UISurvivalGainStar"};
}
