/*
 * Fixes the exact text of what is sent to analytics, as compile-time string constants. An event
 * name comes from the first class, and where an event carries detail, its parameter name and value
 * come from the next two. User properties take their name from the fourth class and their bucket
 * label from the fifth. The classes hold neither state nor functions, so nothing has to run before
 * they are used. The identifiers stay inside the code while the literals leave the game: renaming
 * a member changes nothing outside, but editing a literal gives the service a different name.
 */
#pragma once
// The analytics vocabulary: event names, parameter names, parameter values, user-property names and the
// user-property bucket labels, as sent. Members ending in an underscore are prefixes for a number.

// Event names.
class eAnalyticsEvent {
public:
    // Each member points to a string literal, which lives for the whole run, so a string_view made
    // from it never dangles. Compare such names as text, because == on two const char* compares
    // addresses.
    static constexpr const char* EventAds = "EventAds";
    // The member has no closing underscore but its text does, so a number is joined straight on: 3
    // gives EventTutorialSkip_3. The next member works the same way.
    static constexpr const char* EventTutorialSkip = "EventTutorialSkip_";
    static constexpr const char* EventTutorialComplete = "EventTutorialComplete_";
    // A complete name, unlike the two before it; no number is joined here.
    static constexpr const char* EventTutorialAllComplete = "EventTutorialAllComplete";
    // Another prefix by its text: 12 gives EventCatalogFish_12. Each number makes an event name of
    // its own, not a parameter of one shared event.
    static constexpr const char* EventCatalogFish = "EventCatalogFish_";
    static constexpr const char* EventCrossApp = "EventCrossApp";
    static constexpr const char* EventGetLoginBait = "EventGetLoginBait";
    static constexpr const char* EventBuyHideBait = "EventBuyHideBait";
    // The grade is written into the literal here, so a further grade needs a member of its own
    // instead of a joined number.
    static constexpr const char* EventBuyBaitGrade1 = "EventBuyBaitGrade1";
    static constexpr const char* EventBuyBaitGrade2 = "EventBuyBaitGrade2";
    static constexpr const char* EventBuyBaitGrade3 = "EventBuyBaitGrade3";
    static constexpr const char* EventBuyBaitGuard = "EventBuyBaitGuard";
    static constexpr const char* EventBuySinker1 = "EventBuySinker1";
    static constexpr const char* EventBuySinker2 = "EventBuySinker2";
    static constexpr const char* EventClearQuestNormal = "EventClearQuestNormal";
    static constexpr const char* EventClearQuestHard = "EventClearQuestHard";
    static constexpr const char* EventShareScreenShot = "EventShareScreenShot";
    static constexpr const char* EventSaveScreenShot = "EventSaveScreenShot";
    static constexpr const char* EventMap = "EventMap";
    static constexpr const char* EventAdsRewardRequest = "EventAdsRewardRequest";
    static constexpr const char* EventAdsRewardFail = "EventAdsRewardFail";
    static constexpr const char* EventAdsRewardCancel = "EventAdsRewardCancel";
    static constexpr const char* EventFacebookLogin = "EventFacebookLogin";
    static constexpr const char* EventFacebookLogout = "EventFacebookLogout";
    static constexpr const char* EventRefreshFriends = "EventRefreshFriends";
    static constexpr const char* EventClickRadar = "EventClickRadar";
    // This name and the next differ by two letters only, yet they are separate events.
    static constexpr const char* EventShowNewbiePackage = "EventShowNewbiePackage";
    static constexpr const char* EventShowedNewbiePackage = "EventShowedNewbiePackage";
    static constexpr const char* EventShowLeviathanPackage = "EventShowLeviathanPackage";
    static constexpr const char* EventShowGraywhalePackage = "EventShowGraywhalePackage";
    static constexpr const char* EventShowNewUserPackage = "EventShowNewUserPackage";
    // This text is also the beginning of EventGetSilverChestReward, so a search by prefix finds
    // both events. The gold pair behaves alike.
    static constexpr const char* EventGetSilverChest = "EventGetSilverChest";
    static constexpr const char* EventGetGoldChest = "EventGetGoldChest";
    static constexpr const char* EventGetSilverChestReward = "EventGetSilverChestReward";
    static constexpr const char* EventGetGoldChestReward = "EventGetGoldChestReward";
    static constexpr const char* EventMapQuest = "EventMapQuest";
    static constexpr const char* EventReserve = "EventReserve";
    static constexpr const char* EventBossQuest = "EventBossQuest";
    static constexpr const char* EventFishing = "EventFishing";
    static constexpr const char* EventUpgrade = "EventUpgrade";
    static constexpr const char* EventCarryFish = "EventCarryFish";
    static constexpr const char* EventFishToBait = "EventFishToBait";
    static constexpr const char* EventSendAquarium = "EventSendAquarium";
    // From here to EventPVPOpenResult the texts drop the leading Event that the members keep, so a
    // sent name cannot be worked out from its identifier.
    static constexpr const char* EventPVPPlay = "Pvp_Play";
    static constexpr const char* EventPVPItem = "Pvp_Item";
    static constexpr const char* EventPVPRanking = "Pvp_Ranking";
    // The capital P in the middle belongs to the sent name from here to EventPVPJoinRoom; the
    // three members after that use Pvp_ again. An exact comparison tells the two spellings apart,
    // so use the constant and do not retype the text.
    static constexpr const char* EventPVPCodeShare = "PvP_CodeShare";
    static constexpr const char* EventPVPCodeCopy = "PvP_CodeCopy";
    static constexpr const char* EventPVPCreateRoom = "PvP_CreateRoom";
    static constexpr const char* EventPVPJoinRoom = "PvP_JoinRoom";
    static constexpr const char* EventPVPOpenLobby = "Pvp_OpenLobby";
    static constexpr const char* EventPVPOpenProfile = "Pvp_OpenProfile";
    static constexpr const char* EventPVPOpenResult = "Pvp_OpenResult";
    // The sent text contains Click, which the member name leaves out. Look for
    // EventClickInstallPinfall in the reports.
    static constexpr const char* EventInstallPinfall = "EventClickInstallPinfall";
    static constexpr const char* EventMating = "EventMating";
    static constexpr const char* EventMakeEgg = "EventMakeEgg";
    static constexpr const char* EventEvolveBaby = "EventEvolveBaby";
    static constexpr const char* EventEvolveFish = "EventEvolveFish";
    static constexpr const char* EventSurvival = "EventSurvival";
    static constexpr const char* EventSeasonPass = "EventSeasonPass";
    static constexpr const char* EventViewUnderWaterWithAds = "EventViewUnderWaterWithAds";
    static constexpr const char* EventViewUnderWaterWithGold = "EventViewUnderWaterWithGold";
    static constexpr const char* EventViewUnderWaterExhaust = "EventViewUnderWaterExhaust";
};

// Parameter names.
class eAnalyticsParameter {
public:
    static constexpr const char* AdsReward = "AdsReward";
    // The number becomes part of the parameter name, not of its value: 4 gives MapQuest_MapId_4.
    static constexpr const char* MapQuest_MapId_ = "MapQuest_MapId_";
    static constexpr const char* GetReserveReward = "GetReserveReward";
    static constexpr const char* SetReserveReward = "SetReserveReward";
    static constexpr const char* BossQuest = "BossQuest";
    // These three put the outcome into the parameter name. The plain Start, Success and Fail of
    // the next class are parameter values, so the two sets are not interchangeable.
    static constexpr const char* FishingStart = "FishingStart";
    static constexpr const char* FishingSuccess = "FishingSuccess";
    static constexpr const char* FishingFail = "FishingFail";
    static constexpr const char* UpgradeRod = "UpgradeRod";
    static constexpr const char* UpgradeReel = "UpgradeReel";
    static constexpr const char* UpgradeFishLine = "UpgradeFishLine";
    static constexpr const char* EntryMap = "EntryMap";
    static constexpr const char* EntryEventMap = "EntryEventMap";
    static constexpr const char* PlayFriendCount = "Play_Friend_Count";
    static constexpr const char* PlayFriendFishCount = "Play_Friend_Fish_Count";
    static constexpr const char* PlayFriendOutCount = "Play_Friend_Out_Count";
    static constexpr const char* PlayUserLevelCount = "Play_User_Level_Count";
    static constexpr const char* PvpTicketPlayCount = "Pvp_Ticket_Play_Count";
    // The four prefixes from here on already end in an underscore, so join the bare number: 3
    // gives Pvp_Tier_3.
    static constexpr const char* PvpTier_ = "Pvp_Tier_";
    static constexpr const char* PvpTicketBuyCount_ = "Pvp_Ticket_Buy_Count_";
    static constexpr const char* PvpProfileIconBuy_ = "Pvp_Profile_Icon_Buy_";
    static constexpr const char* PvpProfileEdgeBuy_ = "Pvp_Profile_Edge_Buy_";
    static constexpr const char* PvpRankingRequestCount = "Pvp_Ranking_Request_Count";
    static constexpr const char* PvpRankingReceiveCount = "Pvp_Ranking_Receive_Count";
    // The last three texts do not name their feature, so Join says little without the event it is
    // logged under.
    static constexpr const char* SurvivalJoin = "Join";
    static constexpr const char* SurvivalSuccess5Round = "Success5Round";
    static constexpr const char* SeasonPassGet20StepReward = "Get20StepReward";
};

// Parameter values.
class eAnalyticsParameterValue {
public:
    static constexpr const char* AdsRewardChestOpen = "AdsRewardChestOpen";
    static constexpr const char* AdsRewardShopFreeGold = "AdsRewardShopFreeGold";
    static constexpr const char* AdsRewardFeed = "AdsRewardFeed";
    // Member and text differ by one letter: the text begins with Ads, while the next member has Ad
    // in both places. What counts in a report is the text.
    static constexpr const char* AdRewardHatcheryFeed = "AdsRewardHatcheryFeed";
    static constexpr const char* AdRewardHatcheryEntertain = "AdRewardHatcheryEntertain";
    static constexpr const char* AdsRewardFishnetSell = "AdsRewardFishnetSell";
    static constexpr const char* AdsRewardExpandAquariumSlot = "AdsRewardExpandAquariumSlot";
    static constexpr const char* AdsRewardBaitRecovery = "AdsRewardBaitRecovery";
    static constexpr const char* AdsRewardQuestSkip = "AdsRewardQuestSkip";
    static constexpr const char* AdsRewardQuestComplete = "AdsRewardQuestComplete";
    static constexpr const char* AdsRewardUpgrade = "AdsRewardUpgrade";
    static constexpr const char* AdsMoveMore = "AdsMoveMore";
    static constexpr const char* AdsMoreEventMap = "AdsMoreEventMap";
    static constexpr const char* AdsShopItem_ = "AdsShopItem_";
    static constexpr const char* AdsFreeCrew_ = "AdsFreeCrew_";
    static constexpr const char* AdsRodBuff = "AdsRodBuff";
    static constexpr const char* MapQuestId_ = "MapQuestId_";
    static constexpr const char* ReserveId_ = "ReserveId_";
    // The text itself ends without an underscore, so 7 gives BossQuestId7, where ReserveId_ gives
    // ReserveId_7.
    static constexpr const char* BossQuestId_ = "BossQuestId";
    static constexpr const char* Start = "Start";
    static constexpr const char* Success = "Success";
    static constexpr const char* Fail = "Fail";
    // Joined without a separator as well: 12 gives Level12.
    static constexpr const char* Level_ = "Level";
    static constexpr const char* Upgrade = "Upgrade";
    static constexpr const char* MapId_ = "MapId_";
    // The three map prefixes keep three series apart for the same number: 2 gives Pvp_Map_2,
    // Pvp_Fish_Map_2 or Pvp_Out_Map_2.
    static constexpr const char* PvpMapId_ = "Pvp_Map_";
    static constexpr const char* PvpFishMapId_ = "Pvp_Fish_Map_";
    static constexpr const char* PvpOutMapId_ = "Pvp_Out_Map_";
    // The seven level labels cover 1 to 120 without gap or overlap, both ends included: 10 belongs
    // to 1~10 and 11 to 11~30. None of them covers 0 or 121 and above. The bands differ in width
    // (the first holds 10 levels, the fourth 30), so their totals are not directly comparable.
    static constexpr const char* Level_1_To_10 = "1~10";
    static constexpr const char* Level_11_To_30 = "11~30";
    static constexpr const char* Level_31_To_50 = "31~50";
    static constexpr const char* Level_51_To_80 = "51~80";
    static constexpr const char* Level_81_To_100 = "81~100";
    static constexpr const char* Level_101_To_110 = "101~110";
    static constexpr const char* Level_111_To_120 = "111~120";
    static constexpr const char* Count = "Count";
    // This text and the next are prefixes although their members have no closing underscore: 5
    // gives Rod_Level_5.
    static constexpr const char* SurvivalRodLevel = "Rod_Level_";
    static constexpr const char* SurvivalGold = "Gold_";
    static constexpr const char* SeasonPassNormalReward = "NormalReward";
    static constexpr const char* SeasonPassPremiumReward = "PremiumReward";
};

// User-property names.
class eAnalyticsUserPropertyName {
public:
    static constexpr const char* UserGold = "User_Gold";
    static constexpr const char* UserCaughtFish = "User_CaughtFish";
    // The sent names of the three upgrade properties leave out the word Upgrade.
    static constexpr const char* UserUpgradeRod = "User_Rod";
    static constexpr const char* UserUpgradeReel = "User_Reel";
    static constexpr const char* UserUpgradeFishLine = "User_FishLine";
};

// User-property bucket labels (blanks on both sides of the tilde).
class eAnalyticsUserProperty {
public:
    // The number in a member name is the bucket's inclusive upper bound, and the next label starts
    // one higher: 1000 belongs to "0 ~ 1000" and 1001 to "1001 ~ 5000". Moving a bound therefore
    // means editing two neighbouring labels, as well as the code that chooses between them.
    static constexpr const char* Gold_1000 = "0 ~ 1000";
    static constexpr const char* Gold_5000 = "1001 ~ 5000";
    static constexpr const char* Gold_10000 = "5001 ~ 10000";
    static constexpr const char* Gold_30000 = "10001 ~ 30000";
    static constexpr const char* Gold_50000 = "30001 ~ 50000";
    static constexpr const char* Gold_70000 = "50001 ~ 70000";
    static constexpr const char* Gold_100000 = "70001 ~ 100000";
    static constexpr const char* Gold_200000 = "100001 ~ 200000";
    // Open at the top, so 200001 and anything larger share this label.
    static constexpr const char* Gold_200000Plus = "200001 ~";
    // Caught-fish labels follow the same scheme with their own bounds: 5 belongs to "0 ~ 5", 6 to
    // "6 ~ 10".
    static constexpr const char* FishCount_5 = "0 ~ 5";
    static constexpr const char* FishCount_10 = "6 ~ 10";
    static constexpr const char* FishCount_20 = "11 ~ 20";
    static constexpr const char* FishCount_50 = "21 ~ 50";
    static constexpr const char* FishCount_100 = "51 ~ 100";
    static constexpr const char* FishCount_200 = "101 ~ 200";
    static constexpr const char* FishCount_500 = "201 ~ 500";
    static constexpr const char* FishCount_1000 = "501 ~ 1000";
    static constexpr const char* FishCount_1000Plus = "1001 ~";
    static constexpr const char* Level_2 = "0 ~ 2";
    // A bucket of one single level, still written as a range so that the labels keep one form.
    static constexpr const char* Level_3 = "3 ~ 3";
    static constexpr const char* Level_10 = "4 ~ 10";
    static constexpr const char* Level_20 = "11 ~ 20";
    static constexpr const char* Level_30 = "21 ~ 30";
    static constexpr const char* Level_40 = "31 ~ 40";
    static constexpr const char* Level_50 = "41 ~ 50";
    // The level labels end here with a closed range, unlike gold and fish counts, so 61 and above
    // has no label.
    static constexpr const char* Level_60 = "51 ~ 60";
};
