#pragma once
// Kinds of the game's wall-clock works; a work is found by its kind and an integer key within the kind.
enum class eScheduler : int {
    RespawnFish = 0,
    RespawnChest = 1,
    AquariumFishCollect = 2,
    AquariumFishEnd = 3,
    AdsAquariumFeed = 4,
    AdsShop = 5,
    AdsMovePresent = 6,
    AdsSellCarry = 7,
    Summon = 8,
    Radar = 9,
    AdsShopItem = 10,
    Buff = 11,
    SurvivalRound = 12,
    NextSurvival = 13,
    SeasonPassEnd = 14,
    NextSeasonPass = 15,
};
