#include <gtest/gtest.h>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Storage/Preferences.h"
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
        registerStartScene();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Preferences::resetShared();
    }

    GameBoot* bootOnce() {
        EXPECT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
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

TEST_F(GameBootTest, ASecondStartReadsWhatTheFirstSaved) {
    ASSERT_NE(bootOnce(), nullptr);
    const int64_t before = User::instance().userCurrency().gold();
    User::instance().userCurrency().increaseGold(1234);

    Engine::Driver::reset();
    Engine::Preferences::resetShared();
    registerStartScene();
    ASSERT_NE(bootOnce(), nullptr);
    EXPECT_EQ(User::instance().userCurrency().gold(), before + 1234);
}
