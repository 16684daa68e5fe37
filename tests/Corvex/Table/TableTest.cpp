/*
 * Tests tables, their manager and the cell readers with resource texts held in a map instead of
 * files. A table finds its text by path, decrypts it if asked, parses it, initializes and adds its
 * rows, then calls loadDone(). The manager runs such loads and registers a table under its key
 * only if the load did not throw. The cases mark out which failures give an empty table, which
 * throw and which are only logged.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Corvex/AES/AES.h"
#include "Corvex/Table/Table.h"
#include "Corvex/Table/TableManager.h"
#include "Corvex/Table/TableRead.h"
#include "Corvex/Table/TableSource.h"
#include "Engine/Core/Log.h"

namespace {

using Corvex::Table;

class PlainRow : public Corvex::TableRow {
public:
    // The default is not zero, so a row that lacks the member can be told from one that was given
    // 0.
    int score = 7;
    std::string label;
    std::vector<int> links;
    int initialized = 0;  // not a JSON member: set by initialize()

    void initialize() override { initialized = score * 2; }

    TIDECREST_JSON_FIELDS_WITH_BASE(PlainRow, Corvex::TableRow, score, label, links)
};

class PlainTable : public Table<PlainRow> {
public:
    int loadDoneCount = 0;
    // Stays at -1 if loadDone() never runs, which differs from running on an empty table.
    int rowsSeenByLoadDone = -1;

protected:
    void loadDone() override {
        ++loadDoneCount;
        rowsSeenByLoadDone = rowCount();
    }
};

const char* kIv = "AAECAwQFBgcICQoLDA0ODw==";
const char* kKey = "YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=";

// Tables read their resources from this map in the tests.
class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The lookup uses m_files at load time, so a test may fill the map after SetUp(). An
        // unknown path gives nullopt, which a table treats as a missing resource.
        Corvex::TableSource::setLoader([this](const std::string& path) -> std::optional<std::string> {
            auto it = m_files.find(path);
            if (it == m_files.end()) return std::nullopt;
            return it->second;
        });
    }
    // The loader points into this fixture and must not remain set once the fixture is gone.
    void TearDown() override { Corvex::TableSource::setLoader(nullptr); }

    std::map<std::string, std::string> m_files;
};

class TestManager : public Corvex::TableManager<TestManager> {
public:
    std::vector<std::pair<int, std::string>> plan;
    using Corvex::TableManager<TestManager>::add;

protected:
    void load() override {
        // The call is qualified because the load() declared here hides the base template of the
        // same name.
        for (const auto& [key, path] : plan) Corvex::TableManager<TestManager>::load<PlainTable>(key, path, "", "");
    }
};

TEST_F(TableFixture, KeepsSourceOrderAndGivesSortedAndReversedIds) {
    m_files["Table/PlainTable"] = R"([{"id":5,"score":1},{"id":2,"score":2},{"id":9,"score":3}])";
    PlainTable table;
    table.load("Table/PlainTable", "", "");
    EXPECT_EQ(table.getIds(), (std::vector<int>{5, 2, 9}));
    EXPECT_EQ(table.getSortIds(), (std::vector<int>{2, 5, 9}));
    // This is the source order read backwards, not a descending sort, which would give 9, 5, 2.
    EXPECT_EQ(table.getReverseIds(), (std::vector<int>{9, 2, 5}));
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.loadDoneCount, 1);
    EXPECT_EQ(table.rowsSeenByLoadDone, 3);
    ASSERT_NE(table.getRow(2), nullptr);
    EXPECT_EQ(table.getRow(2)->initialized, 4);  // initialize ran before the row was added
    std::vector<int> seen;
    // Id and score are packed into one number, so a single list checks both order and pairing: id
    // 5 with score 1 gives 51.
    table.forEach([&](int id, const PlainRow* row) { seen.push_back(id * 10 + row->score); });
    EXPECT_EQ(seen, (std::vector<int>{51, 22, 93}));
}

TEST_F(TableFixture, MissingMembersKeepTheirDefaultsAndFindsFollowSourceOrder) {
    m_files["T"] = R"([{"id":1,"label":"a"},{"id":2,"score":3,"label":"b","links":[4,5]},{"id":3,"score":3}])";
    PlainTable table;
    table.load("T", "", "");
    EXPECT_EQ(table.getRow(1)->score, 7);
    EXPECT_TRUE(table.getRow(1)->links.empty());
    // Rows 2 and 3 both have score 3; the first in source order wins.
    EXPECT_EQ(table.findRow([](const PlainRow* r) { return r->score == 3; })->id, 2);
    EXPECT_EQ(table.findRowLinq([](const PlainRow* r) { return r->score == 3; })->id, 2);
    EXPECT_EQ(table.findRowsLinq([](const PlainRow* r) { return r->score == 3; }).size(), 2u);
    EXPECT_TRUE(table.findRowsLinq([](const PlainRow*) { return false; }).empty());
    EXPECT_EQ(table.findRow([](const PlainRow*) { return false; }), nullptr);
    EXPECT_EQ(table.findRowLinq([](const PlainRow*) { return false; }), nullptr);
}

TEST_F(TableFixture, AbsentRowLogsAndAnswersNone) {
    m_files["T"] = R"([{"id":1}])";
    PlainTable table;
    table.load("T", "", "");
    Engine::LogCapture log;
    EXPECT_EQ(table.getRow(42), nullptr);
    EXPECT_TRUE(log.contains(Engine::LogType::Error, "Failed PlainTable getRow(), 42 is not found"));
    // The form with a row type logs a message without the table's name, so the two texts are
    // checked separately.
    EXPECT_EQ(table.getRow<PlainRow>(43), nullptr);
    EXPECT_TRUE(log.contains("Failed getRow(), 43 is not found"));
    // existRow() is the way to ask about an id that may be absent, since getRow() logs an error
    // for it.
    EXPECT_FALSE(table.existRow(42));
    EXPECT_TRUE(table.existRow(1));
}

TEST_F(TableFixture, BrokenTextGivesAnEmptyTableWithOneErrorLine) {
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"unknown member", R"([{"id":1,"score":2},{"id":2,"colour":"red"}])"},
        {"malformed JSON", R"([{"id":1,)"},
        {"not an array", R"({"id":1})"},
        {"wrong member type", R"([{"id":1,"score":"high"}])"},
        {"null", "null"},
        {"empty text", ""},
    };
    // Parsing is all or nothing: in the first case row 1 is valid, yet the bad member in row 2
    // leaves no rows at all. The load does not throw, and loadDone() still runs once, so an
    // override must cope with an empty table.
    for (const auto& c : cases) {
        m_files["T"] = c.text;
        PlainTable table;
        Engine::LogCapture log;
        table.load("T", "", "");
        EXPECT_EQ(table.rowCount(), 0) << c.what;
        EXPECT_EQ(table.loadDoneCount, 1) << c.what;
        EXPECT_EQ(log.count(Engine::LogType::Error), 1) << c.what;
    }
}

TEST_F(TableFixture, DuplicateIdThrowsKeepsEarlierRowsAndSkipsLoadDone) {
    m_files["T"] = R"([{"id":1},{"id":2},{"id":1},{"id":3}])";
    PlainTable table;
    EXPECT_THROW(table.load("T", "", ""), Corvex::DuplicateKeyError);
    // Rows are added one by one, so 1 and 2 are in before the second 1 throws, and row 3 is never
    // reached. Unlike broken text, this leaves a partly filled table without loadDone().
    EXPECT_EQ(table.getIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(table.loadDoneCount, 0);
}

TEST_F(TableFixture, DecryptsOnlyWhenBothKeyAndIvAreGiven) {
    const std::string plain = R"([{"id":3,"label":"물고기"}])";
    m_files["Enc"] = Corvex::AES::Encode(plain, kIv, kKey);
    m_files["Plain"] = plain;

    PlainTable encrypted;
    encrypted.load("Enc", kIv, kKey);
    EXPECT_EQ(encrypted.getRow(3)->label, "물고기");

    PlainTable noIv;
    // With the IV empty the text is read as it stands, even though a key is given.
    noIv.load("Plain", "", kKey);
    EXPECT_EQ(noIv.rowCount(), 1);

    // A wrong pair decodes to nothing: an empty table, not a crash.
    PlainTable wrongKey;
    Engine::LogCapture log;
    wrongKey.load("Enc", kIv, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
    EXPECT_EQ(wrongKey.rowCount(), 0);
    EXPECT_EQ(log.count(Engine::LogType::Error), 1);
}

TEST_F(TableFixture, MissingResourceAssertsAndThrows) {
    PlainTable table;
    Engine::LogCapture log;
    // A missing resource is reported twice over, by a log line and by an exception, whereas
    // unreadable text gives only the log line.
    EXPECT_THROW(table.load("Table/NoSuchTable", "", ""), Corvex::TableNotFoundError);
    EXPECT_TRUE(log.contains("Failed load table, not found Table/NoSuchTable"));
}

TEST_F(TableFixture, ManagerRegistersLoadedTablesAndRunsTheCallbackPerTable) {
    m_files["A"] = R"([{"id":0,"score":1},{"id":1,"score":2}])";
    m_files["B"] = R"([{"id":4}])";
    TestManager manager;
    manager.plan = {{10, "A"}, {20, "B"}};
    std::vector<int> seenCounts;
    // The callback sees 1 and then 2 tables, so it runs after each table is registered and not
    // once at the end.
    manager.initialize([&] { seenCounts.push_back(manager.tableCount()); });
    EXPECT_EQ(seenCounts, (std::vector<int>{1, 2}));
    EXPECT_EQ(manager.getRowCount(10), 2);
    EXPECT_TRUE(manager.existRow(20, 4));
    ASSERT_NE(manager.getTable<PlainTable>(10), nullptr);

    // Row 0 is asserted against and still looked up.
    Engine::LogCapture log;
    const PlainRow* zero = manager.getRow<PlainRow>(10, 0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->score, 1);
    EXPECT_TRUE(log.contains(Engine::LogType::Error, "row 0"));
}

TEST_F(TableFixture, ManagerThrowsForAKeyNeverLoadedAndForASecondTableUnderOneKey) {
    m_files["A"] = R"([{"id":1}])";
    TestManager manager;
    manager.plan = {{1, "A"}};
    // A null callback is allowed and the tables are loaded all the same.
    manager.initialize(nullptr);
    // The message itself is checked, so the exception is caught by hand; FAIL() is reached only if
    // nothing was thrown.
    try {
        manager.getTable<PlainTable>(9);
        FAIL() << "no throw";
    } catch (const Corvex::KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "Failed getTable(), 9 is not found");
    }
    EXPECT_THROW(manager.existRow(9, 1), Corvex::KeyNotFoundError);
    EXPECT_THROW(manager.getRowCount(9), Corvex::KeyNotFoundError);
    // A taken key is refused, so a registered table is not silently replaced.
    EXPECT_THROW(manager.add(1, std::make_unique<PlainTable>()), Corvex::DuplicateKeyError);
}

TEST_F(TableFixture, ManagerDoesNotRegisterATableWhoseLoadThrew) {
    m_files["Good"] = R"([{"id":1}])";
    m_files["Dup"] = R"([{"id":1},{"id":1}])";
    TestManager manager;
    manager.plan = {{1, "Good"}, {2, "Dup"}};
    int callbacks = 0;
    EXPECT_THROW(manager.initialize([&] { ++callbacks; }), Corvex::DuplicateKeyError);
    // The first table loaded and had its callback. The second threw before being registered, so
    // its key stays unknown while the first table remains.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(manager.tableCount(), 1);
    EXPECT_THROW(manager.getRowCount(2), Corvex::KeyNotFoundError);
}

TEST_F(TableFixture, RandomIdComesFromTheTableAndAnEmptyTableGivesZero) {
    m_files["T"] = R"([{"id":11},{"id":12},{"id":13}])";
    PlainTable table;
    table.load("T", "", "");
    std::map<int, int> seen;
    // With 300 draws over three ids, an even choice practically cannot miss one. An id from
    // outside the table would show up as a fourth key or as a first key other than 11.
    for (int i = 0; i < 300; ++i) ++seen[table.getRandId()];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 11);
    PlainTable empty;
    // The result 0 stands for no row, yet a table may also hold a row with id 0, so rowCount() is
    // the clearer test for emptiness.
    EXPECT_EQ(empty.getRandId(), 0);
}

// The settings-asset form: rows prepared in an asset.
class AssetRow : public Corvex::TableRowAsset {
public:
    int score = 0;
    void parse(const std::vector<std::string>& cells, int& i) override {
        // The base reads its own cells first and moves i past them, so the score is taken from the
        // column that follows.
        TableRowAsset::parse(cells, i);
        score = toInt(cells, i);
    }
    TIDECREST_JSON_FIELDS_WITH_BASE(AssetRow, Corvex::TableRowAsset, score)
};

class FromAssetRow : public Corvex::TableRow {
public:
    int score = 0;
    void initialize(const Corvex::TableRowAsset& asset) override {
        // The cast is unchecked: this row type may only be loaded from an asset whose rows are
        // AssetRow, as the test below does.
        score = static_cast<const AssetRow&>(asset).score;
    }
    TIDECREST_JSON_FIELDS_WITH_BASE(FromAssetRow, Corvex::TableRow, score)
};

TEST_F(TableFixture, SettingsAssetFormBuildsRowsFromTheAssetRows) {
    m_files["Settings/Rows"] = R"({"rows":[{"id":8,"score":80},{"id":3,"score":30}]})";
    Table<FromAssetRow> table;
    // The two types name the asset and the row inside it. Each asset row is handed to
    // initialize(), and the source order 8, 3 is kept.
    table.load<Corvex::TableAsset<AssetRow>, AssetRow>("Settings/Rows");
    EXPECT_EQ(table.getIds(), (std::vector<int>{8, 3}));
    EXPECT_EQ(table.getRow(3)->score, 30);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((table.load<Corvex::TableAsset<AssetRow>, AssetRow>("Settings/None")), Corvex::TableNotFoundError);
}

// Makes the inherited cell readers public so that the test can call them without a row.
class CellReader : public Corvex::TableRowAsset {
public:
    using TableRowAsset::toBool;
    using TableRowAsset::toFloat;
    using TableRowAsset::toInt;
    using TableRowAsset::toIntList;
    using TableRowAsset::toString;
};

TEST(TableRowAsset, CellReadersConvertAdvanceAndLogFailures) {
    // The cells are read left to right with one shared index, and each read moves it on by one,
    // even when the conversion fails. Thus "x" is reported as column 1 and "2.5" is still read
    // next.
    std::vector<std::string> cells = {"12", "x", "2.5", "1", "a\\nb", "1;;3", "4;5"};
    int i = 0;
    Engine::LogCapture log;
    EXPECT_EQ(CellReader::toInt(cells, i), 12);
    EXPECT_EQ(CellReader::toInt(cells, i), 0);
    EXPECT_TRUE(log.contains("value : x, column 1,"));
    EXPECT_FLOAT_EQ(CellReader::toFloat(cells, i), 2.5f);
    EXPECT_TRUE(CellReader::toBool(cells, i));
    // The cell holds a backslash and an n as two characters; the true argument asks for them to
    // become a line break.
    EXPECT_EQ(CellReader::toString(cells, i, true), "a\nb");
    EXPECT_FALSE(CellReader::toIntList(cells, ';', i).has_value());  // the empty piece is kept and fails
    EXPECT_EQ(CellReader::toIntList(cells, ';', i), (std::vector<int>{4, 5}));
    // Seven reads for seven cells: a list takes one cell however many pieces it has, and the
    // failed list also moved on.
    EXPECT_EQ(i, 7);
    EXPECT_EQ(CellReader::toInt(cells, i), 0);  // past the end
}

}  // namespace

namespace {

// Opens the asynchronous load to the test, which starts each table itself instead of listing it in
// load().
class AsyncManager : public Corvex::TableManager<AsyncManager> {
public:
    Engine::AsyncOperation start(int key, const std::string& path) {
        return loadAsync<PlainTable>(key, path, "", "");
    }
};

TEST_F(TableFixture, AsynchronousLoadsRegisterOnlyWhatLoaded) {
    m_files["A"] = R"([{"id":3},{"id":1}])";
    m_files["Dup"] = R"([{"id":1},{"id":1}])";
    AsyncManager manager;
    int callbacks = 0;
    // The callback given here is kept for loads started later, so it must be set before the first
    // start().
    manager.initialize([&] { ++callbacks; });
    Engine::LogCapture log;
    auto good = manager.start(1, "A");
    auto dup = manager.start(2, "Dup");
    auto missing = manager.start(3, "Nowhere");
    // All three are done without a frame being stepped, the failed ones included, so isDone() says
    // nothing about success.
    EXPECT_TRUE(good.isDone());
    EXPECT_TRUE(dup.isDone());
    EXPECT_TRUE(missing.isDone());
    // Only the good table is registered and has its callback. The duplicate id and the missing
    // resource throw in a synchronous load; here they end up in the log, so a caller has to check
    // for the table itself.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(manager.tableCount(), 1);
    EXPECT_EQ(manager.getTable<PlainTable>(1)->getSortIds(), (std::vector<int>{1, 3}));
    EXPECT_EQ(manager.getTable<PlainTable>(1)->loadDoneCount, 1);
    EXPECT_TRUE(log.contains("An item with the same key has already been added. Key: 1"));
    EXPECT_TRUE(log.contains("Failed load table, not found Nowhere"));
}

}  // namespace
