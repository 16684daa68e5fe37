/*
 * Gives names to the integers that tables, save records and code exchange. The enums are scoped,
 * so a stored number needs a static_cast in each direction, and the cast accepts numbers that have
 * no member. Similar names in two enums often carry different numbers, so convert between enums by
 * name and not by casting. The two arrays at the end repeat the members of eResource and eTutorial
 * by hand, because C++ cannot loop over an enum, and must grow with them.
 */
#pragma once
// The game's shared integer enumerations. Values are stored in tables and save records: never renumber.
enum class eSceneFunnel : int { FirstOpen = 0, Aquarium = 1, Hatchery = 2, LoadMap = 3, Reload = 4, PVP = 5 };
enum class eDialogSystemId : int { First = 1 };
enum class eBuffType : int { Rod = 0 };
// There is no member for 0, so a zero-initialised value names no buff.
enum class eBuffId : int { RodPower = 1 };
enum class eBuffValueType : int { LevelUp = 0 };
enum class eCostumeUnlockType : int { GetCrew = 0, InstalledPinfall = 1 };
enum class eDialogType : int { Default = 0, InHouseAd = 1 };
// The values combine as bits: Left 1 and Right 2 together make Both 3.
enum class eDialogCharacterActive : int { None = 0, Left = 1, Right = 2, Both = 3 };
enum class ePlayType : int { Normal = 0, Event = 1 };
// Normal and Event have the same numbers as in ePlayType, but PVP (2) has no counterpart there.
enum class eMapType : int { Normal = 0, Event = 1, PVP = 2 };
enum class eAbilityType : int { None = 0, BaitGuard = 1, HideBait = 2, BaitGrade = 3, Fish = 4, Sinker = 5 };
// One higher than the matching eCatalogTab values: Deco is 2 here and 1 there.
enum class eFishType : int { None = 0, Fish = 1, Deco = 2 };
enum class eCreatureType : int { None = 0, Egg = 1, Baby = 2 };
// Large (2) and Big (3) are separate sizes, and the numbers rise in the order listed.
enum class eSizeType : int { None = 0, Small = 1, Large = 2, Big = 3, Huge = 4, BigHuge = 5 };
enum class eChestType : int { None = 0, Silver = 1, Gold = 2 };
// Not the numbering of eSceneFunnel: Aquarium is 2 here and 1 there, Hatchery 4 here and 2 there.
enum class eAreaType : int { Port = 0, Sea = 1, Aquarium = 2, EventMap = 3, Hatchery = 4 };
enum class eQuestSlot : int { Normal = 0, Hard = 1 };
enum class eDevice : int { None = 0, Android = 1, IOS = 2 };
// Gold is 0 here but 1 in eRewardType, while OptionItem is 2 in both, so a cast between the two
// looks right for some values and is wrong for others.
enum class eItemType : int { Gold = 0, PVPPoint = 1, OptionItem = 2, Boat = 3, Crew = 4, Ticket = 5 };
// A kind of ticket, not a ticket row: Summon is 1 here, and 1 cast to eTicket would be PVPTicket.
enum class eTicketType : int { PVP = 0, Summon = 1 };
enum class eRewardType : int { None = 0, Gold = 1, OptionItem = 2, NoAds = 3, Package = 4, SummonTicket = 5 };
// No None member: a zero-initialised value reads as Newbie.
enum class ePackageType : int { Newbie = 0, Graywhale = 1, Leviathan = 2, NewUser = 3 };
// 3 is reserved.
enum class ePriceType : int { None = 0, Gold = 1, Ads = 2 };
enum class eAcquireType : int { Free = 0, Buy = 1, Event = 2 };
enum class eAchievementType : int { None = 0, CaughtFishCount = 1, CaughtFish = 2 };
enum class eBoxMenuTab : int { Upgrade = 0 };
enum class eBookTab : int { Quest = 0, Summon = 1, Catalog = 2, Map = 3 };
enum class eCatalogTab : int { Fish = 0, Deco = 1 };
enum class eShopTab : int { Special = 0, Ticket = 1 };
enum class eEquipmentTab : int { OptionItem = 0, Boat = 1, Crew = 2, Costume = 3 };
// Icon and Frame are 1 and 2 here but 0 and 1 in ePVPShopTab, which has no Grade tab before them.
enum class eProfileTab : int { Grade = 0, Icon = 1, Frame = 2 };
enum class ePVPShopTab : int { Icon = 0, Frame = 1 };
enum class eTriggerText : int { Common = 0, GoldBonuns = 1, DontMove = 2, Gold = 3, PVPScore = 4 };
enum class ePlayer : int { Own = 0, Opponent = 1 };
enum class ePointer : int { PointerDown = 0, PointerHeld = 1, PointerUp = 2 };
enum class eRoomType : int { FriendMatch = 0, RandomMatch = 1 };
// None keeps a zero-initialised result apart from a real Draw, which is 3.
enum class ePVPPlayResult : int { None = 0, Win = 1, Lose = 2, Draw = 3 };
// Ticket rows the code names.
enum class eTicket : int { PVPTicket = 1, SummonTicket = 2 };

// Advert placements; each value is also an AdsSystem row id.
enum class eAdsSystem : int {
    // Stands for no placement; the placements run from 1 to 20 without a gap.
    None = 0,
    OpenGoldChest = 1,
    ShopFreeGold = 2,
    SellCarryFish = 3,
    FishingSuccess = 4,
    AquariumFeed = 5,
    ExpandAquariumSlot = 6,
    RecoveryBait = 7,
    SkipQuest = 8,
    CompleteQuest = 9,
    Upgrade = 10,
    ExitAquarium = 11,
    MoveMore = 12,
    MoreEventMap = 13,
    ItemDouble = 14,
    FreeCostume = 15,
    RodBuff = 16,
    HatcheryFeed = 17,
    HatcheryEntertain = 18,
    QuestFishFindLocation = 19,
    SeasonPass = 20,
};

// Tutorial steps; each value is a Tutorial row id.
enum class eTutorial : int {
    None = 0,
    First = 1,
    Move = 2,
    // The ids have gaps from here on (2, 5, 200, 300), so adding one to a step does not give the
    // next; walk kTutorialSteps instead.
    FishingStart = 5,
    Reeling = 200,
    Carry = 300,
    ActiveMainUI = 302,
    Upgrade = 400,
    OptionItem = 500,
    BasicEnd = 501,
    Aquarium = 600,
    Fishnet = 700,
    UseBait = 800,
    Chest = 900,
    DecoSetting = 1000,
    Radar = 1100,
    HatcheryStart = 1200,
    MateStart = 1300,
    // Numerically between MateStart (1300) and MateEnd (1400), so a range test over those two
    // includes this step. The advert placement of the same name is 17.
    HatcheryFeed = 1309,
    MateEnd = 1400,
};

// Numbered apart from the other enums: Upgrade is 3 here, 10 in eAdsSystem and 400 in eTutorial.
enum class eNotifiMarker : int {
    None = 0,
    Book = 1,
    Equipment = 2,
    Upgrade = 3,
    Fishnet = 4,
    Aquarium = 5,
    Facebook = 6,
    Boat = 7,
    Crew = 8,
    OptionItem = 9,
    BossQuest = 10,
    Summon = 11,
    Map = 12,
    Friend = 13,
    Ranking = 14,
    Costume = 15,
    Hatchery = 16,
    Mating = 17,
    Survival = 18,
    SeasonPass = 19,
};

// Resource-table ids the code names directly.
enum class eResource : int {
    // Left out of kNamedResources, so a check that walks the array does not look for a row 0.
    None = 0,
    // Bgm ids start at 10000, Se ids at 11000 and UI ids at 20000.
    BgmMain1 = 10000,
    BgmMain2 = 10001,
    BgmCartoon = 10002,
    SeSeaWave = 11000,
    SeInWater = 11001,
    SePositive = 11002,
    SeSuccess = 11003,
    SeWhip = 11004,
    SeFail = 11005,
    SeGetCoin = 11006,
    SeBite = 11007,
    SeUpgrade = 11008,
    SeFishFlap = 11009,
    SeOpenChest = 11010,
    SeDiscovery = 11011,
    SeAppear = 11012,
    SeDisappear = 11013,
    SeShutter = 11014,
    SeButton1 = 11015,
    SeButton2 = 11016,
    SeSonar = 11017,
    SePVPEnemyScore = 11018,
    SePVPReward = 11019,
    SePVPStart = 11020,
    SePVPStartCount = 11021,
    SePVPUIMove = 11022,
    SePVPWin = 11023,
    SePVPEmoticon = 11024,
    UICartoon = 20000,
    // The UI ids are far apart (20000, 30007, 150020), so they cannot be walked as a range. A new
    // member also needs an entry in kNamedResources, or the checks over that array miss it.
    UITutorialFishLayoutGroupItem = 30007,
    UISurvivalRoundItemRound = 150020,
    UISurvivalRoundItemReward = 150021,
    UISurvivalPlayingStatusContent = 150022,
};

// Every eResource member, for checks over the data.
inline constexpr eResource kNamedResources[] = {
    eResource::BgmMain1, eResource::BgmMain2, eResource::BgmCartoon, eResource::SeSeaWave, eResource::SeInWater,
    eResource::SePositive, eResource::SeSuccess, eResource::SeWhip, eResource::SeFail, eResource::SeGetCoin,
    eResource::SeBite, eResource::SeUpgrade, eResource::SeFishFlap, eResource::SeOpenChest,
    eResource::SeDiscovery, eResource::SeAppear, eResource::SeDisappear, eResource::SeShutter,
    eResource::SeButton1, eResource::SeButton2, eResource::SeSonar, eResource::SePVPEnemyScore,
    eResource::SePVPReward, eResource::SePVPStart, eResource::SePVPStartCount, eResource::SePVPUIMove,
    eResource::SePVPWin, eResource::SePVPEmoticon, eResource::UICartoon, eResource::UITutorialFishLayoutGroupItem,
    eResource::UISurvivalRoundItemRound, eResource::UISurvivalRoundItemReward,
    eResource::UISurvivalPlayingStatusContent,
};

// Every eTutorial step but None, for checks over the data.
inline constexpr eTutorial kTutorialSteps[] = {
    eTutorial::First, eTutorial::Move, eTutorial::FishingStart, eTutorial::Reeling, eTutorial::Carry,
    eTutorial::ActiveMainUI, eTutorial::Upgrade, eTutorial::OptionItem, eTutorial::BasicEnd,
    eTutorial::Aquarium, eTutorial::Fishnet, eTutorial::UseBait, eTutorial::Chest, eTutorial::DecoSetting,
    eTutorial::Radar, eTutorial::HatcheryStart, eTutorial::MateStart, eTutorial::HatcheryFeed, eTutorial::MateEnd,
};
