// The logo scene's store-version answer as a player meets it: an update message holds start-up for as long
// as the player takes (the stand-in time-out is only for a check that never answers), each answer goes on to
// the single game exactly once, and a message that cannot open does not hold the logo for good.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Content/Scenes/StartScene.h"
#include "Corvex/VersionCheck/AndroidVersionChecker.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Resources/Template.h"
#include "Engine/Services/AndroidBridge.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/UI/eWindow.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

// The update message as the window manager opens it; it keeps the answers it was given.
class RecordedUpdateWindow : public UIGameWindow {
public:
    static inline int opened = 0;
    static inline UIMessageWindowCreateData message;

    void initialize(Corvex::UIWindowCreateData& createData) override {
        UIGameWindow::initialize(createData);
        ++opened;
        if (auto* data = dynamic_cast<UIMessageWindowOpenData*>(&createData)) message = data->message;
    }
};

class LogoStartUpTest : public TestSupport::LaunchFixture {
protected:
    LogoStartUpTest() : LaunchFixture("logo") {}

    void SetUp() override {
        LaunchFixture::SetUp();
        RecordedUpdateWindow::opened = 0;
        RecordedUpdateWindow::message = {};
        Engine::AndroidBridge::setOpener(nullptr);
        Engine::AndroidBridge::clearOpenedUrls();
    }
    void TearDown() override {
        Engine::Templates::unregisterTemplate(eWindow::UpdateMessageWindow);
        Engine::AndroidBridge::clearOpenedUrls();
        Engine::AndroidBridge::useSystemOpener();
        LaunchFixture::TearDown();
    }

    // A logo whose checker is gone before it could answer, so the test gives the answer.
    static void silenceTheChecker() {
        Engine::Scenes::registerScene(std::string(eScene::Logo), [] {
            buildLogoScene();
            if (auto* checker = Engine::Object::findFirstObjectOfType<Corvex::AndroidVersionChecker>())
                Engine::Object::destroyImmediate(checker);
        });
    }
    static void registerUpdateWindow() {
        Engine::Templates::registerTemplate(eWindow::UpdateMessageWindow, [] {
            Engine::Object* o = Engine::Object::create("UIUpdateMessageWindow");
            Engine::RectTransform::ensure(o);
            auto* w = o->addComponent<RecordedUpdateWindow>();
            w->m_windowTransform = Engine::RectTransform::ensure(Engine::Object::create("Panel", o));
            w->m_screenBlock = Engine::Object::create("ScreenBlock", o);
            return o;
        });
    }
    static LogoScene* logoScene() { return currentScene<LogoScene>(); }
    static LogoScene* launchToLogo() {
        EXPECT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        EXPECT_TRUE(runUntil([] { return logoScene() != nullptr && logoScene()->isPlayerLoaded(); }, 30));
        return logoScene();
    }
    // Frames well past the stand-in time-out.
    static void waitPastTheTimeOut() {
        for (int i = 0; i < static_cast<int>(LogoScene::kVersionAnswerWait * 60.0f) + 120; ++i) frame();
    }
};

TEST_F(LogoStartUpTest, AnUpdateMessageHoldsStartUpUntilAnsweredAndEachAnswerLoadsTheSingleGameOnce) {
    struct Case {
        const char* answer;
        // What the message window runs for the answer: close first, then the answer's own.
        std::function<void(const UIMessageWindowCreateData&)> press;
        bool opensStore;
    };
    const Case cases[] = {
        {"yes",
         [](const UIMessageWindowCreateData& m) {
             if (m.closeLastCallback) m.closeLastCallback();
             if (m.yesCallback) m.yesCallback();
         },
         true},
        {"no",
         [](const UIMessageWindowCreateData& m) {
             if (m.closeLastCallback) m.closeLastCallback();
             if (m.noCallback) m.noCallback();
         },
         false},
        {"close", [](const UIMessageWindowCreateData& m) { if (m.closeLastCallback) m.closeLastCallback(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        if (&c != &cases[0]) {  // a fresh start for each answer
            resetGameProcessState();
            Engine::Driver::reset();
            Engine::Preferences::resetShared();
            GameHost::registerContent();
            RecordedUpdateWindow::opened = 0;
            Engine::AndroidBridge::clearOpenedUrls();
        }
        silenceTheChecker();
        registerUpdateWindow();
        ASSERT_NE(launchToLogo(), nullptr);

        logoScene()->onVersionAnswer(true, "9.9.9");
        ASSERT_EQ(RecordedUpdateWindow::opened, 1);
        EXPECT_TRUE(GameUIManager::instance()->isOpenedByPath(eWindow::UpdateMessageWindow));
        // The player reads: nothing loads, however long it takes; a late second answer opens nothing more.
        waitPastTheTimeOut();
        logoScene()->onVersionAnswer(true, "9.9.9");
        ASSERT_NE(logoScene(), nullptr) << "the game went on while the update message was open";
        EXPECT_FALSE(logoScene()->isVersionChecked());
        EXPECT_EQ(logoScene()->singleGameLoads(), 0);
        EXPECT_EQ(RecordedUpdateWindow::opened, 1);

        c.press(RecordedUpdateWindow::message);
        ASSERT_TRUE(runUntil([] { return !logoScene() || logoScene()->singleGameLoads() > 0; }, 60));
        if (logoScene()) {
            EXPECT_EQ(logoScene()->singleGameLoads(), 1);
        }
        bool store = false;
        for (const auto& opened : Engine::AndroidBridge::openedUrls())
            store = store || opened.url.rfind("market://details?id=", 0) == 0;
        EXPECT_EQ(store, c.opensStore);
        ASSERT_TRUE(runUntil(atIdle, 1500));
    }
}

TEST_F(LogoStartUpTest, AnUpdateMessageThatCannotOpenDoesNotHoldTheLogo) {
    silenceTheChecker();
    Engine::Templates::unregisterTemplate(eWindow::UpdateMessageWindow);  // the window cannot be built
    ASSERT_NE(launchToLogo(), nullptr);
    Engine::LogCapture capture;
    logoScene()->onVersionAnswer(true, "9.9.9");
    EXPECT_TRUE(capture.contains(Engine::LogType::Error, "the update message did not open"));
    EXPECT_TRUE(logoScene()->isVersionChecked());
    ASSERT_TRUE(runUntil(atIdle, 1500));
}

TEST_F(LogoStartUpTest, NoUpdateGoesOnAtOnce) {
    silenceTheChecker();
    ASSERT_NE(launchToLogo(), nullptr);
    logoScene()->onVersionAnswer(false, "");
    EXPECT_TRUE(logoScene()->isVersionChecked());
    EXPECT_EQ(RecordedUpdateWindow::opened, 0);
    ASSERT_TRUE(runUntil([] { return !logoScene() || logoScene()->singleGameLoads() > 0; }, 30));
    ASSERT_TRUE(runUntil(atIdle, 1500));
}

TEST_F(LogoStartUpTest, AnAdServiceThatNeverAnswersHoldsTheLogoOnlyUntilItsLimit) {
    silenceTheChecker();
    ASSERT_NE(launchToLogo(), nullptr);
    Engine::LogCapture capture;
    logoScene()->onVersionAnswer(false, "");
    // The wait has asked the ad service to start; its answer is dropped, as from a service that never answers.
    ASSERT_GT(Engine::ServiceDispatcher::pendingCount(), 0);
    Engine::ServiceDispatcher::clear();
    // A repeated done-check starts no second wait.
    logoScene()->doneVersionChecked();

    const int limitFrames = static_cast<int>(LogoScene::kAdsAnswerWait * 60.0);
    for (int i = 0; i < limitFrames - 30; ++i) frame();
    ASSERT_NE(logoScene(), nullptr);
    EXPECT_EQ(logoScene()->singleGameLoads(), 0) << "the game went on before the ad service's limit";
    EXPECT_FALSE(capture.contains(Engine::LogType::Error, "the ad service did not answer in time"));

    ASSERT_TRUE(runUntil([] { return !logoScene() || logoScene()->singleGameLoads() > 0; }, 90));
    if (logoScene()) {
        EXPECT_EQ(logoScene()->singleGameLoads(), 1);
    }
    EXPECT_TRUE(capture.contains(Engine::LogType::Error, "the ad service did not answer in time"));
    EXPECT_FALSE(GameAdsManager::instance()->adsInitialized());
    ASSERT_TRUE(runUntil(atIdle, 1500));
}

}  // namespace

// The pool list comes with the scene Content builds: the effects' templates first (UI effects keep their UI
// placement), then the HUD's pooled widgets, and the logo makes a pool of each.
TEST_F(LogoStartUpTest, TheLogoMakesThePoolsOfTheListItsBuilderGave) {
    ASSERT_NE(launchToLogo(), nullptr);
    GamePoolManager* pools = GamePoolManager::instance();
    ASSERT_NE(pools, nullptr);
    const auto& list = pools->gamePools();
    ASSERT_EQ(list.size(), 19u);
    EXPECT_EQ(list.front().resPath, "Effect/WaterSplashEffect");
    EXPECT_FALSE(list.front().isUi);
    EXPECT_EQ(list[10].resPath, "Effect/UIFishInfoEffect");
    EXPECT_TRUE(list[10].isUi);
    EXPECT_EQ(list[12].resPath, "UI/HUD/UITriggerText");
    EXPECT_TRUE(list[12].isUi);
    EXPECT_EQ(list.back().resPath, "UI/HUD/UISurvivalGainStar");
    for (const char* name : {"WaterSplashEffect", "UIFishMarkerEffect", "UITriggerText", "UISurvivalGainStar"})
        EXPECT_NE(pools->getPool(name), nullptr) << name;
}
