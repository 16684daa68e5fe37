#include <gtest/gtest.h>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFiles.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/Game/GameBoot.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// The start scene over the built resource folder and an empty data folder.
class GameBootTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_data = TestSupport::makeTempDir("boot");
        Engine::Paths::setDataDir(m_data);
        Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
        Engine::Preferences::resetShared();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Preferences::resetShared();
    }

    // The boot component on its own (the start-up scenes run the same steps, see GameLaunchTest).
    GameBoot* bootOnce() {
        Engine::Object::create("GameBoot")->addComponent<GameBoot>();
        Engine::Driver::step();
        return Engine::Object::findFirstObjectOfType<GameBoot>();
    }

    std::string m_data;
};

}  // namespace

TEST_F(GameBootTest, AFirstStartLoadsEverythingAndWritesThePlayer) {
    GameBoot* boot = bootOnce();
    ASSERT_NE(boot, nullptr);
    EXPECT_TRUE(boot->isBooted());
    ASSERT_TRUE(boot->tablesLoaded());
    EXPECT_TRUE(User::instance().isInitialized());
    EXPECT_TRUE(Engine::Preferences::shared().hasKey("Currency"));
    EXPECT_TRUE(Engine::Preferences::shared().hasKey("SeasonPass"));
}

TEST_F(GameBootTest, AFirstStartWritesEveryRecordInOneCommit) {
    ASSERT_NE(bootOnce(), nullptr);
    EXPECT_EQ(Engine::Preferences::shared().commitCount(), 1);
    EXPECT_FALSE(UserDataSerializer::isDataEmpty());
    for (auto key : UserDataKeys::all()) EXPECT_TRUE(Engine::Preferences::shared().hasKey(UserDataKeys::name(key))) << UserDataKeys::name(key);
}

TEST_F(GameBootTest, ASecondStartReadsTheStoreAgainAndWritesNothing) {
    ASSERT_NE(bootOnce(), nullptr);
    User::instance().userCurrency().increaseGold(1234);
    const int64_t stored = User::instance().userCurrency().gold();
    const std::string storedText = Engine::Preferences::shared().getString("Currency");
    // The running game moves on without saving; the store still says what was saved.
    User::instance().userCurrency().increaseGold(1);
    Engine::Preferences::shared().setString("Currency", storedText);
    ASSERT_TRUE(Engine::Preferences::shared().flush());

    Engine::Driver::reset();
    Engine::Preferences::resetShared();
    GameBoot* boot = bootOnce();
    ASSERT_NE(boot, nullptr);
    EXPECT_TRUE(boot->isBooted());
    EXPECT_TRUE(boot->tablesLoaded());
    EXPECT_EQ(User::instance().userCurrency().gold(), stored);
    EXPECT_EQ(Engine::Preferences::shared().commitCount(), 0);
}

TEST_F(GameBootTest, AStartCutShortIsCompletedAndDamagedRecordsAreKept) {
    ASSERT_NE(bootOnce(), nullptr);
    auto& prefs = Engine::Preferences::shared();
    // As a kill during an older first start left it: some records missing, one damaged, one a number.
    prefs.deleteKey("SeasonPass");
    prefs.deleteKey("Currency");
    prefs.setString("Quest", "not a record");
    prefs.setInt("Catalog", 7);
    ASSERT_TRUE(prefs.flush());

    Engine::Driver::reset();
    Engine::Preferences::resetShared();
    Engine::LogCapture capture;
    ASSERT_NE(bootOnce(), nullptr);
    auto& again = Engine::Preferences::shared();
    EXPECT_TRUE(again.hasKey("SeasonPass"));
    EXPECT_TRUE(again.hasKey("Currency"));
    // Quest writes its defaults at once when it finds no record: the damaged text is kept beside the store.
    EXPECT_EQ(Engine::DataFiles::list(".txt", "damaged").size(), 2u);
    bool questKept = false;
    for (const auto& name : Engine::DataFiles::list(".txt", "damaged"))
        questKept = questKept || Engine::DataFiles::readText("damaged/" + name) == std::optional<std::string>("not a record");
    EXPECT_TRUE(questKept);
    EXPECT_EQ(again.getInt("Catalog"), 7);
    EXPECT_TRUE(capture.contains("Load of Quest failed"));
    EXPECT_TRUE(capture.contains("Load of Catalog failed"));
    EXPECT_EQ(again.commitCount(), 1);
}
