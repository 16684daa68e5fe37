// The string table: row members in document order, bad ids skipped, lookups by language, and the shipped
// table itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Corvex/AES/AES.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SaveStoreFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class LocalManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // LocalManager is a component and needs a living object, so the engine fixture has to be
        // set up first.
        m_local = Engine::Object::create("LocalManager")->addComponent<LocalManager>();
        GameSettings::setInstance(GameSettings{});
    }
    void TearDown() override {
        GameSettings::unload();
        EngineFixture::TearDown();
    }
    LocalManager* m_local = nullptr;
};

TEST_F(LocalManagerTest, TextsFollowMemberOrderWhereverTheIdStands) {
    // A text's language comes from its place among the row's members, not from its name: a, b and
    // c become Kr, En and Jp. The id is left out of that count wherever it stands, and it may be
    // written as a string.
    m_local->loadJson(R"([{"a":"코드","b":"Code","c":"コード","id":"7"},{"id":8,"x":"팔","y":"Eight"}])");
    EXPECT_EQ(m_local->getText(7, eLanguage::Kr), "코드");
    EXPECT_EQ(m_local->getText(7, eLanguage::En), "Code");
    EXPECT_EQ(m_local->getText(7, eLanguage::Jp), "コード");
    EXPECT_EQ(m_local->getText(8), "Eight");  // the app language, En by default
    GameSettings::instance().app().language = eLanguage::Kr;
    EXPECT_EQ(m_local->getText(8), "팔");
}

TEST_F(LocalManagerTest, IdsOfZeroAndBelowAreSkippedWithTheirError) {
    Engine::LogCapture log;
    // A bad id costs only its own row; loading goes on, and the third row is still there.
    m_local->loadJson(R"([{"id":0,"Kr":"a"},{"Kr":"b","id":-5},{"id":3,"Kr":"c"}])");
    EXPECT_TRUE(log.contains("LocalManager load failed : id : 0"));
    EXPECT_TRUE(log.contains("LocalManager load failed : id : -5"));
    EXPECT_EQ(m_local->count(), 1u);
    EXPECT_EQ(m_local->getText(3, eLanguage::Kr), "c");
}

TEST_F(LocalManagerTest, MissingIdsLanguagesAndBrokenTablesGiveEmptyTextsWithAnError) {
    Engine::LogCapture log;
    // When an id appears twice, the first row wins and the second is reported. The row has a
    // single text, so a later language such as Fr finds none and answers with an empty string.
    m_local->loadJson(R"([{"id":4,"Kr":"넷"},{"id":4,"Kr":"again"}])");
    EXPECT_TRUE(log.contains("id : 4 appears twice"));
    EXPECT_EQ(m_local->getText(4, eLanguage::Kr), "넷");
    EXPECT_EQ(m_local->getText(4, eLanguage::Fr), "");
    EXPECT_EQ(m_local->getText(12345, eLanguage::Kr), "");
    EXPECT_TRUE(log.contains("LocalManager text not found : id : 12345"));
    // A document that cannot be parsed leaves the loaded table as it was, which is why the count
    // stays at 1.
    m_local->loadJson("{not a table");
    EXPECT_TRUE(log.contains("LocalManager load failed"));
    EXPECT_EQ(m_local->count(), 1u);
}

TEST_F(LocalManagerTest, LoadsTheEncryptedAssetWithThePair) {
    const std::string dir = TestSupport::makeTempDir("strings");
    const auto keys = TestSupport::testKeys();
    std::filesystem::create_directories(dir + "/Table");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded. Encode takes the iv before the key, while loadTable takes the key first; swapping
    // either pair would break the decoding.
    std::ofstream(dir + "/Table/StringTable.txt")
        << Corvex::AES::Encode(R"([{"id":2005,"Kr":"골드","En":"Gold"}])", keys.iv, keys.key);
    const std::string previous = Engine::Paths::resourceDir();
    Engine::Paths::setResourceDir(dir);
    m_local->loadTable(LocalManager::kTablePath, keys.key, keys.iv);
    Engine::LogCapture log;
    // A table that is not found is logged and leaves the loaded texts alone, so 2005 can still be
    // read afterwards.
    m_local->loadTable("Table/Nothing", keys.key, keys.iv);
    // The resource folder is a global setting, and this test's folder is about to be deleted.
    Engine::Paths::setResourceDir(previous);
    EXPECT_EQ(m_local->getText(2005, eLanguage::Kr), "골드");
    EXPECT_TRUE(log.contains("Failed load table, not found Table/Nothing"));
    std::filesystem::remove_all(dir);
}

TEST_F(LocalManagerTest, ShippedTableHasEighteenLanguagesForEveryRow) {
    std::ifstream in(TestSupport::sourceDir() + "/Content/Data/Table/StringTable.json");
    std::ostringstream text;
    text << in.rdbuf();
    Engine::LogCapture log;
    m_local->loadJson(text.str());
    // Bad and repeated ids are logged while loading, so a log without errors means the shipped
    // table has none.
    EXPECT_EQ(log.count(Engine::LogType::Error), 0);
    ASSERT_GT(m_local->count(), 0u);
    EXPECT_EQ(m_local->getText(2005, eLanguage::En), "Gold");
    EXPECT_EQ(m_local->getText(2005, eLanguage::Kr), "골드");
    std::ifstream ids(TestSupport::sourceDir() + "/Content/Data/string_ids.txt");
    // Goes through the listed ids and stops at the first one the table lacks, naming it. Each id
    // found must have as many texts as there are languages, as a short row would give empty texts
    // for the last ones.
    for (int id; ids >> id;) {
        ASSERT_TRUE(m_local->hasText(id)) << id;
        EXPECT_EQ(m_local->texts(id).size(), static_cast<size_t>(kLanguageCount)) << id;
    }
}

}  // namespace
