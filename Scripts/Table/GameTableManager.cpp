/*
 * Loads the game's 51 tables into one manager and answers common lookups on them. tables() gives
 * the key and name of each table in load order; loadWith and loadEach store the key pair first and
 * then hand each key to loadTable, which picks the table class. The getters fetch one row and fall
 * back to a neutral value when there is none. The survival lookups also depend on the player's rod
 * level, which comes from a callback shared by all managers.
 */
#include "Scripts/Table/GameTableManager.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/ChestTables.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/CommonTable.h"
#include "Scripts/Table/DateTables.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/EventTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/Table/MatchTables.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/Table/SummonTables.h"

namespace {
// The match's view of the tables, installed for the whole run from here because every game that has
// tables links this file.
MatchTables kMatchTables;
// Holds the address of kMatchTables and is therefore defined after it. Objects in one file are
// destroyed in reverse order of definition, so the table view outlives this object.
const ScopedService<Kesh::Network::Tidecrest::IMatchTables> kMatchTablesInstalled{&kMatchTables};

// A function-local static is built on first use, so setRodLevelSource may be called even while
// other files' globals are still being initialised.
GameTableManager::RodLevelSource& rodLevelSource() {
    static GameTableManager::RodLevelSource source;
    return source;
}
}  // namespace

// A new table needs an entry here, a case in loadTable and a larger array size both here and in
// the header. Too many entries do not compile, but too few do: the remaining slots would be filled
// with zero keys and empty names.
const std::array<GameTableManager::TableInfo, 51>& GameTableManager::tables() {
    // Crew comes after Chest; MainQuest (9) is never loaded and 12 is reserved.
    static const std::array<TableInfo, 51> kTables = {{
        {eTable::Fish, "Fish"},
        {eTable::Map, "Map"},
        {eTable::OptionItem, "OptionItem"},
        {eTable::Boat, "Boat"},
        {eTable::Resource, "Resource"},
        {eTable::Common, "Common"},
        {eTable::Chest, "Chest"},
        {eTable::Crew, "Crew"},
        {eTable::Quest, "Quest"},
        {eTable::AdsId, "AdsId"},
        {eTable::AdsSystem, "AdsSystem"},
        {eTable::Shop, "Shop"},
        {eTable::Reward, "Reward"},
        {eTable::RewardPackage, "RewardPackage"},
        {eTable::Rod, "Rod"},
        {eTable::Reel, "Reel"},
        {eTable::FishLine, "FishLine"},
        {eTable::Aquarium, "Aquarium"},
        {eTable::AquariumSlot, "AquariumSlot"},
        {eTable::Achievements, "Achievements"},
        {eTable::DailyReserve, "DailyReserve"},
        {eTable::Tutorial, "Tutorial"},
        {eTable::Summon, "Summon"},
        {eTable::NormalSummon, "NormalSummon"},
        {eTable::FriendSummon, "FriendSummon"},
        {eTable::EventMap, "EventMap"},
        {eTable::BossQuest, "BossQuest"},
        {eTable::MapQuest, "MapQuest"},
        {eTable::ChestContents, "ChestContents"},
        {eTable::Item, "Item"},
        {eTable::Ticket, "Ticket"},
        {eTable::PVPMap, "PVPMap"},
        {eTable::UserIcon, "UserIcon"},
        {eTable::UserFrame, "UserFrame"},
        {eTable::UserGrade, "UserGrade"},
        {eTable::UserRanking, "UserRanking"},
        {eTable::Emoticon, "Emoticon"},
        {eTable::TicketPrice, "TicketPrice"},
        {eTable::TicketShop, "TicketShop"},
        {eTable::Costume, "Costume"},
        {eTable::Buff, "Buff"},
        {eTable::DialogFlow, "DialogFlow"},
        {eTable::InHouseAdFish, "InHouseAdFish"},
        {eTable::HatcherySlot, "HatcherySlot"},
        {eTable::Creature, "Creature"},
        {eTable::UpdateReward, "UpdateReward"},
        {eTable::Coupon, "Coupon"},
        {eTable::Survival, "Survival"},
        {eTable::SurvivalRound, "SurvivalRound"},
        {eTable::SeasonPass, "SeasonPass"},
        {eTable::SeasonPassStep, "SeasonPassStep"},
    }};
    return kTables;
}

// Protected entry point of the base manager; callers with a key pair of their own use loadWith
// instead.
void GameTableManager::load() { loadWith(GameCipherKey::get()); }

void GameTableManager::loadWith(const CipherKeyPair& keys) {
    // Stored before the loop because the load template reads m_keys for each table.
    m_keys = keys;
    for (const auto& info : tables()) loadTable(info.key);
    // Reached only when no table has thrown. An exception leaves loadWith at the failing table,
    // with the earlier tables already loaded and the flag unchanged.
    m_isLoaded = true;
}

// Differs from loadWith in that a failure does not stop the run. Only exceptions derived from
// std::exception are caught; others still reach the caller.
bool GameTableManager::loadEach(const CipherKeyPair& keys,
                                const std::function<void(const TableInfo&, const std::string&)>& onFailure) {
    m_keys = keys;
    bool all = true;
    for (const auto& info : tables()) {
        // The try block is inside the loop so that a failure costs just one table: if Map throws,
        // OptionItem and the tables after it are still tried.
        try {
            loadTable(info.key);
        } catch (const std::exception& e) {
            all = false;
            // An empty callback is allowed; the failure then shows only in the return value.
            if (onFailure) onFailure(info, e.what());
        }
    }
    // Assigned even on failure, so a manager that was loaded before reports false from isLoaded()
    // after an incomplete run.
    m_isLoaded = all;
    return all;
}

// Leaves m_isLoaded alone: after this call by itself isLoaded() is still false, since only three
// tables are present.
void GameTableManager::loadTableForEditor() {
    if (m_isTableForEditorLoaded) return;
    m_isTableForEditorLoaded = true;
    // Keeps a pair with a non-empty key left by loadWith or loadEach, and otherwise takes the
    // game's pair.
    if (m_keys.key.empty()) m_keys = GameCipherKey::get();
    loadTable(eTable::Fish);
    loadTable(eTable::Chest);
    loadTable(eTable::Resource);
}

// Turns a key into an asset path and a table class. For eTable::Fish the search finds "Fish",
// assetPath makes "Table/FishTable" of it, and the switch calls load<FishTable>. m_keys must be
// set before this runs.
void GameTableManager::loadTable(eTable key) {
    std::string name;
    for (const auto& info : tables())
        if (info.key == key) name = std::string(info.name);
    const std::string path = assetPath(name);
    // The class named in each case has to fit the row type that readers pass to getRow for the
    // same key, such as ResourceTable here and ResourceRow in getResourceFullPath. There is no
    // default, so a compiler that warns about unhandled enumerators can point out a forgotten key.
    switch (key) {
        case eTable::Fish: load<FishTable>(key, path); break;
        case eTable::Map: load<MapTable>(key, path); break;
        case eTable::OptionItem: load<OptionItemTable>(key, path); break;
        case eTable::Crew: load<CrewTable>(key, path); break;
        case eTable::Boat: load<BoatTable>(key, path); break;
        case eTable::Resource: load<ResourceTable>(key, path); break;
        case eTable::Common: load<CommonTable>(key, path); break;
        case eTable::Chest: load<ChestTable>(key, path); break;
        case eTable::Quest: load<QuestTable>(key, path); break;
        case eTable::AdsId: load<AdsIdTable>(key, path); break;
        case eTable::AdsSystem: load<AdsSystemTable>(key, path); break;
        case eTable::Shop: load<ShopTable>(key, path); break;
        case eTable::Reward: load<RewardTable>(key, path); break;
        case eTable::RewardPackage: load<RewardPackageTable>(key, path); break;
        case eTable::Rod: load<RodTable>(key, path); break;
        case eTable::Reel: load<ReelTable>(key, path); break;
        case eTable::FishLine: load<FishLineTable>(key, path); break;
        case eTable::Aquarium: load<AquariumTable>(key, path); break;
        case eTable::AquariumSlot: load<AquariumSlotTable>(key, path); break;
        case eTable::Achievements: load<AchievementsTable>(key, path); break;
        case eTable::DailyReserve: load<DailyReserveTable>(key, path); break;
        case eTable::Tutorial: load<TutorialTable>(key, path); break;
        case eTable::Summon: load<SummonTable>(key, path); break;
        case eTable::NormalSummon: load<NormalSummonTable>(key, path); break;
        case eTable::FriendSummon: load<FriendSummonTable>(key, path); break;
        case eTable::EventMap: load<EventMapTable>(key, path); break;
        case eTable::BossQuest: load<BossQuestTable>(key, path); break;
        case eTable::MapQuest: load<MapQuestTable>(key, path); break;
        case eTable::ChestContents: load<ChestContentsTable>(key, path); break;
        case eTable::Item: load<ItemTable>(key, path); break;
        case eTable::Ticket: load<TicketTable>(key, path); break;
        case eTable::PVPMap: load<PVPMapTable>(key, path); break;
        case eTable::UserIcon: load<UserIconTable>(key, path); break;
        case eTable::UserFrame: load<UserFrameTable>(key, path); break;
        case eTable::UserGrade: load<UserGradeTable>(key, path); break;
        case eTable::UserRanking: load<UserRankingTable>(key, path); break;
        case eTable::Emoticon: load<EmoticonTable>(key, path); break;
        case eTable::TicketPrice: load<TicketPriceTable>(key, path); break;
        case eTable::TicketShop: load<TicketShopTable>(key, path); break;
        case eTable::Costume: load<CostumeTable>(key, path); break;
        case eTable::Buff: load<BuffTable>(key, path); break;
        case eTable::DialogFlow: load<DialogFlowTable>(key, path); break;
        case eTable::InHouseAdFish: load<InHouseAdFishTable>(key, path); break;
        case eTable::HatcherySlot: load<HatcherySlotTable>(key, path); break;
        case eTable::Creature: load<CreatureTable>(key, path); break;
        case eTable::UpdateReward: load<UpdateRewardTable>(key, path); break;
        case eTable::Coupon: load<CouponTable>(key, path); break;
        case eTable::Survival: load<SurvivalTable>(key, path); break;
        case eTable::SurvivalRound: load<SurvivalRoundTable>(key, path); break;
        case eTable::SeasonPass: load<SeasonPassTable>(key, path); break;
        case eTable::SeasonPassStep: load<SeasonPassStepTable>(key, path); break;
        // Has no entry in tables(), so the load loops never ask for it; the case keeps the switch
        // complete.
        case eTable::MainQuest: break;
    }
}

// fullPath() is worked out by the row, while getResourceFileName returns the stored fileName of
// the same row.
std::string GameTableManager::getResourceFullPath(int resourceId) const {
    const auto* row = getRow<ResourceRow>(eTable::Resource, resourceId);
    return row ? row->fullPath() : std::string();
}

std::string GameTableManager::getResourceFileName(int resourceId) const {
    const auto* row = getRow<ResourceRow>(eTable::Resource, resourceId);
    return row ? row->fileName : std::string();
}

// An unknown id gives eAbilityType::None, so callers need no null check but must be ready for
// None.
eAbilityType GameTableManager::getOptionItemType(int tableId) const {
    const auto* row = getRow<OptionItemRow>(eTable::OptionItem, tableId);
    return row ? row->eAbilityType : eAbilityType::None;
}

// A result of 0 can mean a missing row or a row whose value is 0; a caller that must tell them
// apart has to fetch the row itself.
int GameTableManager::getCommonIntValue(eCommon id) const {
    const auto* row = getRow<CommonRow>(eTable::Common, id);
    return row ? row->intValue() : 0;
}

float GameTableManager::getCommonFloatValue(eCommon id) const {
    const auto* row = getRow<CommonRow>(eTable::Common, id);
    return row ? row->floatVlaue() : 0.0f;
}

// Returns the value as stored, without the conversion that the int and float getters leave to the
// row.
std::string GameTableManager::getCommonStringValue(eCommon id) const {
    const auto* row = getRow<CommonRow>(eTable::Common, id);
    return row ? row->value : std::string();
}

// Static, so one source serves every manager, including those made by tools. Setting an empty
// function removes the source, and currentRodLevel then reports an error and returns 0.
void GameTableManager::setRodLevelSource(RodLevelSource source) { rodLevelSource() = std::move(source); }

// Calls the source anew each time and caches nothing, so a change of level takes effect at the
// next lookup.
int GameTableManager::currentRodLevel() const {
    const auto& source = rodLevelSource();
    // Calling an empty std::function would throw std::bad_function_call, so this is tested first.
    if (!source) {
        Corvex::Console::error("GameTableManager: no rod level source installed");
        return 0;
    }
    return source();
}

// The last round depends on the rod level, and without a source the search runs with level 0. The
// table is used directly, so SurvivalRound must be loaded first.
int GameTableManager::findSurvivalLastRound() const {
    return getTable<SurvivalRoundTable>(eTable::SurvivalRound)->findLastRound(currentRodLevel());
}

// Looks up by rod level and round together, so the same round can give another row once the level
// has changed.
const SurvivalRoundRow* GameTableManager::findSurvivalRoundRow(int round) const {
    return getTable<SurvivalRoundTable>(eTable::SurvivalRound)->findRow(currentRodLevel(), round);
}

// Needs no rod level, only the step; SeasonPassStep has to be loaded beforehand.
const SeasonPassStepRow* GameTableManager::findSeasonPassStepRow(int step) const {
    return getTable<SeasonPassStepTable>(eTable::SeasonPassStep)->findStepRow(step);
}
