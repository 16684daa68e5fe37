/*
 * Collects the exact texts by which code finds scenes, tags, pools, sprites and the like, so that
 * a spelling lives in one place. The structs serve as name scopes: they hold no data, and their
 * members are constants, not enum values, so a switch cannot take them and they are compared as
 * text. Each view points at a string literal, which lasts as long as the program, so it can be
 * stored without copying. Comparison is case-sensitive, and the text need not equal the member's
 * name.
 */
#pragma once
// Fixed texts the subsystems share: scene names, loading screens, pools, tags, sprites, crew animations and
// shader properties. Constant views, so they are usable during static initialisation.
#include <string_view>

struct eScene {
    static constexpr std::string_view Start = "Start";
    static constexpr std::string_view Logo = "Logo";
    static constexpr std::string_view SingleGame = "SingleGame";
    static constexpr std::string_view PVPGame = "PVPGame";
    static constexpr std::string_view MapEditor = "MapEditor";
    static constexpr std::string_view LoadData = "LoadData";
    static constexpr std::string_view Aquarium = "Aquarium";
    static constexpr std::string_view LoadMap = "LoadMap";
    static constexpr std::string_view AppTracker = "AppTracker";
    static constexpr std::string_view Hatchery = "Hatchery";
};

// Here the texts carry a UI prefix that the member names lack, so use the value and not the member
// name.
struct eLoading {
    static constexpr std::string_view LoadingDefault = "UILoadingDefault";
    static constexpr std::string_view LoadingScene = "UILoadingScene";
};

struct eTag {
    static constexpr std::string_view RootCanvas = "RootCanvas";
    // Differs from eCrewAni::Hook, which is "hook" in lower case; the two do not compare equal.
    static constexpr std::string_view Hook = "Hook";
    static constexpr std::string_view Boat = "Boat";
};

struct eCrewAni {
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view Casting = "casting";
    static constexpr std::string_view Hook = "hook";
    static constexpr std::string_view Reeling = "reeling";
};

// Casting has the same text as eCrewAni::Casting, so the text alone does not tell an event from an
// animation; the place it is used must.
struct eCrewAniEvent {
    static constexpr std::string_view Casting = "casting";
};

// The leading underscore is part of each property name and must be kept.
struct eShaderPropertyName {
    static constexpr std::string_view Color = "_Color";
    static constexpr std::string_view Color1 = "_Color1";
    static constexpr std::string_view Color2 = "_Color2";
    static constexpr std::string_view Power = "_Power";
    static constexpr std::string_view WaterColorGradientStart = "_WaterColorGradientStart";
    static constexpr std::string_view WaterColorGradientEnd = "_WaterColorGradientEnd";
};

// Pool names: each the name of the pooled template object.
struct ePool {
    // The trigger texts come in a different order from eTriggerText, where GoldBonuns is 1 and
    // DontMove 2, so pair them by name and not by position.
    static constexpr std::string_view UITriggerText = "UITriggerText";
    static constexpr std::string_view UITriggerDontMoveText = "UITriggerDontMoveText";
    static constexpr std::string_view UITriggerGoldBonusText = "UITriggerGoldBonusText";
    static constexpr std::string_view UITriggerGoldText = "UITriggerGoldText";
    static constexpr std::string_view UITriggerPVPScoreText = "UITriggerPVPScoreText";
    static constexpr std::string_view WaterSplashEffect = "WaterSplashEffect";
    static constexpr std::string_view ChestGetEffect = "ChestGetEffect";
    static constexpr std::string_view ExclamationEffect = "ExclamationEffect";
    static constexpr std::string_view QuestionEffect = "QuestionEffect";
    static constexpr std::string_view UIChestGainItem = "UIChestGainItem";
    static constexpr std::string_view UISurvivalGainStar = "UISurvivalGainStar";
    static constexpr std::string_view DisappearEffect = "DisappearEffect";
    static constexpr std::string_view FeedEffect = "FeedEffect";
    static constexpr std::string_view TapEffect = "TapEffect";
    static constexpr std::string_view MoveTool = "MoveTool";
    static constexpr std::string_view GoldCollectEffect = "GoldCollectEffect";
    static constexpr std::string_view UIFishInfoEffect = "UIFishInfoEffect";
    static constexpr std::string_view UIFishMarkerEffect = "UIFishMarkerEffect";
    // The one pool whose text differs from its member name; searching the data for the member name
    // finds nothing.
    static constexpr std::string_view CreatureGrowthDoneEffect = "FX_UI_CircleFlash";
    static constexpr std::string_view EntertainEffect = "EntertainEffect";
};

struct eSprite {
    static constexpr std::string_view IconRod = "icon_item_carbonrod";
    static constexpr std::string_view IconReel = "icon_item_ironreel";
    static constexpr std::string_view IconFishLine = "icon_item_carbonline";
    static constexpr std::string_view IconStarOn = "icon_star";
    static constexpr std::string_view IconStarOff = "icon_star_off";
    static constexpr std::string_view IconWarning = "icon_warning_mark";
    // The grade icons run from 1 to 4, so a name built from a grade outside that range matches
    // none of these.
    static constexpr std::string_view IconGrade1 = "icon_item_grade1";
    static constexpr std::string_view IconGrade2 = "icon_item_grade2";
    static constexpr std::string_view IconGrade3 = "icon_item_grade3";
    static constexpr std::string_view IconGrade4 = "icon_item_grade4";
    static constexpr std::string_view IconProfile = "icon_profile";
    static constexpr std::string_view IconNoads = "icon_noads";
    // Here the jp part ends the name, but in IconPackage_Jp_1 it stands before the number, so no
    // single rule of adding a suffix gives both.
    static constexpr std::string_view IconNoadsJp = "icon_noads_jp";
    static constexpr std::string_view IconPackage_1 = "icon_package_01";
    static constexpr std::string_view IconPackage_Jp_1 = "icon_package_jp_01";
    // The numbers are not eChestType values: Silver is 1 there but uses 02 here, and Gold is 2
    // there but uses 04. Building the name from the enum would pick the wrong picture.
    static constexpr std::string_view IconGold_SilverChest = "icon_gold_02";
    static constexpr std::string_view IconGold_GoldChest = "icon_gold_04";
    // The rank number has no leading zero, unlike the package and gold icons: rank 1 ends in "_1",
    // not "_01".
    static constexpr std::string_view IconRank_1 = "icon_user_rank_1";
    static constexpr std::string_view IconRank_2 = "icon_user_rank_2";
    static constexpr std::string_view IconRank_3 = "icon_user_rank_3";
    static constexpr std::string_view IconAquarium = "icon_aquarium";
    static constexpr std::string_view IconHabitatHatchery = "icon_map_mini_hatchery";
};

// Unit letter after the water depth: 'y' for English, 'm' otherwise (the number is not converted).
struct eStringDistance {
    // A single char, so append it to text: std::to_string(12) + 'm' gives "12m", while 12 + 'm' is
    // integer addition and gives 121.
    static constexpr char Meter = 'm';
    static constexpr char Yard = 'y';
};
