/*
 * Loads the game's JSON tables through the table manager and checks the order of loading,
 * decryption, failures and the typed accessors. The fixture serves each table's text by path and
 * records the paths asked for, and set() swaps the text of one table, which has to happen before
 * the load. loadWith() takes one key pair for all tables, and an empty pair reads them as plain
 * text. After a load, rows are reached through the manager by table and id.
 */
#include <gtest/gtest.h>

#include "Corvex/AES/AES.h"
#include "Engine/Core/Log.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/CommonTable.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/EventTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/MapTable.h"
#include "tests/Scripts/Table/TableFixture.h"

namespace {

const CipherKeyPair kTestKeys{"YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=", "AAECAwQFBgcICQoLDA0ODw=="};

TEST_F(GameTablesFixture, LoadsAll51TablesInTheFixedOrder) {
    GameTableManager manager;
    manager.loadWith({});
    EXPECT_TRUE(manager.isLoaded());
    EXPECT_EQ(manager.tableCount(), 51);
    ASSERT_EQ(m_requested.size(), 51u);
    // The first ten and the last path pin the order, which decides what is already loaded when a
    // later table fails.
    std::vector<std::string> head(m_requested.begin(), m_requested.begin() + 10);
    EXPECT_EQ(head, (std::vector<std::string>{"Table/FishTable", "Table/MapTable", "Table/OptionItemTable",
                                              "Table/BoatTable", "Table/ResourceTable", "Table/CommonTable",
                                              "Table/ChestTable", "Table/CrewTable", "Table/QuestTable",
                                              "Table/AdsIdTable"}));
    EXPECT_EQ(m_requested.back(), "Table/SeasonPassStepTable");
    EXPECT_NE(manager.getTable<FishTable>(eTable::Fish), nullptr);
    // A table that exists but is of another class gives null, while an id without a table throws,
    // as the next two checks show.
    EXPECT_EQ(manager.getTable<MapTable>(eTable::Fish), nullptr);  // another class
    EXPECT_THROW(manager.getTable<FishTable>(eTable::MainQuest), Corvex::KeyNotFoundError);
    EXPECT_THROW(manager.getRowCount(static_cast<int>(12)), Corvex::KeyNotFoundError);
}

TEST_F(GameTablesFixture, DecryptsEveryTableWithTheGivenPair) {
    for (auto& [path, text] : m_texts) text = Corvex::AES::Encode(text, kTestKeys.iv, kTestKeys.key);
    set("Rod", Corvex::AES::Encode(R"([{"id":1,"level":1,"power":2.5,"nextId":2}])", kTestKeys.iv, kTestKeys.key));
    GameTableManager manager;
    Engine::LogCapture log;
    manager.loadWith(kTestKeys);
    EXPECT_EQ(manager.getRowCount(eTable::Rod), 1);
    // Only the rows of Rod are counted; the other tables are covered by the error log staying
    // empty.
    EXPECT_EQ(log.count(Engine::LogType::Error), 0);
}

TEST_F(GameTablesFixture, AMissingAssetOrDuplicateIdStopsTheLoadAtThatTable) {
    set("Common", R"([{"id":1,"value":"3"},{"id":1,"value":"4"}])");
    GameTableManager manager;
    EXPECT_THROW(manager.loadWith({}), Corvex::DuplicateKeyError);
    EXPECT_FALSE(manager.isLoaded());
    // Common is sixth in the order. The five tables before it stay registered, but isLoaded()
    // remains false and the failing table itself is not kept.
    EXPECT_EQ(manager.tableCount(), 5);  // Fish, Map, OptionItem, Boat, Resource
    EXPECT_THROW(manager.getRowCount(eTable::Common), Corvex::KeyNotFoundError);
}

TEST_F(GameTablesFixture, CommonValuesParseAsIntAndFloat) {
    // Spaces around the number and one leading sign are accepted, but the whole text must then be
    // a number of the kind asked for. So "2.5" and "1e3" give 0 as int and 2.5 and 1000 as float.
    // "99999999999" does not fit an int and gives 0 instead of being clamped, while the float
    // still holds it.
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    } cases[] = {{" -3 ", -3, -3.0f}, {"2.5", 0, 2.5f}, {"abc", 0, 0.0f}, {"10", 10, 10.0f},
                 {"+7", 7, 7.0f},     {"1e3", 0, 1000.0f}, {"1,000", 0, 0.0f}, {"", 0, 0.0f},
                 {"nan", 0, 0.0f},    {"99999999999", 0, 99999999999.0f}, {"--5", 0, 0.0f}, {"+-5", 0, 0.0f}};
    std::string json = "[";
    int id = 1;
    for (const auto& c : cases) {
        json += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) + ",\"value\":\"" + c.text + "\"}";
        ++id;
    }
    set("Common", json + "]");
    GameTableManager manager;
    manager.loadWith({});
    id = 1;
    for (const auto& c : cases) {
        // The enum value is the row id, so numbering the rows from 1 lets a cast reach each of
        // them.
        auto key = static_cast<eCommon>(id++);
        EXPECT_EQ(manager.getCommonIntValue(key), c.asInt) << "'" << c.text << "'";
        EXPECT_FLOAT_EQ(manager.getCommonFloatValue(key), c.asFloat) << "'" << c.text << "'";
        // The string comes back as written, with its spaces; trimming belongs to the number
        // parsing alone.
        EXPECT_EQ(manager.getCommonStringValue(key), c.text);
        EXPECT_EQ(manager.getRow<CommonRow>(eTable::Common, key)->floatVlaue(), manager.getCommonFloatValue(key));
    }
}

TEST_F(GameTablesFixture, AccessorsAnswerNeutralValuesForAMissingRow) {
    set("Resource", R"([{"id":10000,"path":"Sound/Bgm","fileName":"Bgm_Main1"}])");
    set("OptionItem", R"([{"id":3,"eAbilityType":5}])");
    GameTableManager manager;
    manager.loadWith({});
    EXPECT_EQ(manager.getResourceFullPath(10000), "Sound/Bgm/Bgm_Main1");
    EXPECT_EQ(manager.getResourceFileName(10000), "Bgm_Main1");
    EXPECT_EQ(manager.getOptionItemType(3), eAbilityType::Sinker);
    // Starts after the lookups that succeed, so the count of 6 below is one message for each of
    // the six missing rows.
    Engine::LogCapture log;
    EXPECT_EQ(manager.getResourceFullPath(1), "");
    EXPECT_EQ(manager.getResourceFileName(1), "");
    EXPECT_EQ(manager.getOptionItemType(9), eAbilityType::None);
    EXPECT_EQ(manager.getCommonIntValue(eCommon::MaxChest), 0);
    EXPECT_EQ(manager.getCommonFloatValue(eCommon::ReelSpeed), 0.0f);
    EXPECT_EQ(manager.getCommonStringValue(eCommon::BaitHp), "");
    EXPECT_EQ(log.count("is not found"), 6);
}

TEST_F(GameTablesFixture, EditorLoadRunsOnce) {
    GameTableManager manager;
    manager.loadTableForEditor();
    manager.loadTableForEditor();
    EXPECT_EQ(manager.tableCount(), 3);
    // Three paths and not six: the second call asks for no asset again.
    EXPECT_EQ(m_requested, (std::vector<std::string>{"Table/FishTable", "Table/ChestTable", "Table/ResourceTable"}));
}

TEST_F(GameTablesFixture, SurvivalAndSeasonLookupsGoThroughTheManager) {
    set("SurvivalRound", R"([{"id":1,"minRodLevel":1,"maxRodLevel":10,"round":1},
                             {"id":2,"minRodLevel":1,"maxRodLevel":10,"round":2},
                             {"id":3,"minRodLevel":11,"maxRodLevel":20,"round":1}])");
    set("SeasonPassStep", R"([{"id":1,"step":0},{"id":2,"step":1}])");
    GameTableManager manager;
    manager.loadWith({});
    int rodLevel = 5;
    // The source is static and the lambda refers to a local variable. Changing rodLevel therefore
    // changes the answers at once, and the source has to be cleared before the test returns.
    GameTableManager::setRodLevelSource([&] { return rodLevel; });
    // Level 5 lies in the range 1 to 10, whose rounds are 1 and 2. Level 30 lies in no range,
    // which gives 0 and null below.
    EXPECT_EQ(manager.findSurvivalLastRound(), 2);
    EXPECT_EQ(manager.findSurvivalRoundRow(2)->id, 2);
    rodLevel = 30;
    EXPECT_EQ(manager.findSurvivalLastRound(), 0);
    EXPECT_EQ(manager.findSurvivalRoundRow(1), nullptr);
    // Looked up by step and not by id: step 1 is in row 2.
    EXPECT_EQ(manager.findSeasonPassStepRow(1)->id, 2);
    GameTableManager::setRodLevelSource(nullptr);
}

}  // namespace
