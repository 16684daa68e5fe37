/*
 * Runs the game manager through pause, resume, scene changes, setting and disposing a game, and
 * the flow service that other code reaches it by. Two recorders append to one call list owned by
 * the fixture, so most checks compare that list as a whole, which fixes both the calls and their
 * order. SetUp must load a scene and install the recorders before a test pauses anything, and
 * TearDown takes them out again because the manager is handed plain pointers to fixture members.
 * The later tests add small game, UI, widget, pool and template types to see how the manager and
 * its neighbours find and initialise them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Game/FishingGameBase.h"
#include "Scripts/Game/GameBase.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Services/IGameNotifications.h"
#include "Scripts/Game/IPauseModules.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Pool/GameBasePool.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/Resources/TemplateType.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::DateTime;
using Calls = std::vector<std::string>;

// Both the modules and the notifications write into one call list, so the order across them is seen.
class RecordedModules : public IPauseModules {
public:
    explicit RecordedModules(Calls& calls) : m_calls(calls) {}
    void saveAll() override { m_calls.push_back("saveAll"); }
    void syncAquariumScheduler() override { m_calls.push_back("syncAquarium"); }
    void syncShopFreeGoldScheduler() override { m_calls.push_back("syncShopFreeGold"); }
    void syncAdsSellCarryScheduler() override { m_calls.push_back("syncSellCarry"); }
    // Each of the four queries returns the field a test has filled in. A field left alone is an
    // empty optional, which stands for a module with no reminder to send.
    std::optional<DateTime> dailyReserveNotifyTime() override { return ask("dailyReserve", dailyReserve); }
    std::optional<DateTime> aquariumNotifyTime() override { return ask("aquarium", aquarium); }
    std::optional<DateTime> hatcheryNotifyTime() override { return ask("hatchery", hatchery); }
    std::optional<DateTime> seasonPassNotifyTime() override { return ask("seasonPass", seasonPass); }

    std::optional<DateTime> dailyReserve, aquarium, hatchery, seasonPass;

private:
    // Records the question before answering, even when the answer is empty, so a test can tell a
    // module that was asked and had no time from one that was never asked.
    std::optional<DateTime> ask(const char* what, std::optional<DateTime> time) {
        m_calls.push_back(std::string("ask ") + what);
        return time;
    }
    // Held by reference, so the list has to outlive this recorder.
    Calls& m_calls;
};

class RecordedNotifications : public IGameNotifications {
public:
    explicit RecordedNotifications(Calls& calls) : m_calls(calls) {}
    void cancelAllNotify() override { m_calls.push_back("cancelAll"); }
    void sendDailyReserveNotify(DateTime t) override { send("dailyReserve", t); }
    void sendAquariumGoldNotify(DateTime t) override { send("aquariumGold", t); }
    void sendHatcheryGrowthNotify(DateTime t) override { send("hatcheryGrowth", t); }
    void sendSeasonPass(DateTime t) override { send("seasonPass", t); }
    void sendEncourageVisits() override { m_calls.push_back("encourageVisits"); }

private:
    // Only the hour goes into the entry: a dailyReserve time of 08:00 becomes "send dailyReserve
    // 8". Times that differ only in minutes would look the same here.
    void send(const char* what, DateTime t) { m_calls.push_back(std::string("send ") + what + " " + std::to_string(t.hour())); }
    Calls& m_calls;
};

class TestUI : public UIGameBase {
public:
    // A count instead of a flag, so a second initialisation of the same UI would show up as 2.
    int initialized = 0;
    void initialize() override { ++initialized; }
};
class TestGame : public GameBase {
public:
    int disposed = 0;

protected:
    // Counts the explicit disposals only, then hands on to the base so that its own clean-up still
    // runs.
    void Dispose(bool disposing) override {
        if (disposing) ++disposed;
        GameBase::Dispose(disposing);
    }
};
class TestFishingGame : public FishingGameBase {};
// This type and the next are siblings: a lookup for one must fail while the other is current, yet
// both answer to UIFishingGameBase.
class TestFishingUI : public UIFishingGameBase {};
class TestOtherFishingUI : public UIFishingGameBase {};

class GameManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // An earlier test of this program may have read a settings file with a quieter log.
        m_logLevel = Corvex::Console::level();
        // Trace level and an enabled log are needed by the test that reads assertion messages from
        // the log. The previous level and switch are kept in members and put back in TearDown,
        // since they outlast a single test.
        Corvex::Console::setLevel(Corvex::Console::eLevel::Trace);
        m_logEnabled = Engine::Log::enabled();
        Engine::Log::setEnabled(true);
        Engine::TrustedClock::reset();
        // The scenes get empty builders: the manager's behaviour depends on which scene is loaded,
        // and no content is needed for that.
        for (const char* scene : {"Start", "Logo", "SingleGame", "Aquarium"}) Engine::Scenes::registerScene(scene, [] {});
        // A scene other than Start and Logo, because in those two a pause never reaches the
        // modules or the notifications.
        Engine::Scenes::loadScene("SingleGame");
        GameManager::installPauseModules(&m_modules);
        GameManager::installNotifications(&m_notifications);
        m_manager = GameManager::instance();
    }
    // Uninstalls the recorders first, while they still exist; they are members and die with the
    // fixture. The application is reset because a test may end while still paused, as the first
    // pause test does.
    void TearDown() override {
        GameManager::installPauseModules(nullptr);
        GameManager::installNotifications(nullptr);
        Engine::Application::reset();
        Engine::TrustedClock::reset();
        Corvex::Console::setLevel(m_logLevel);
        Engine::Log::setEnabled(m_logEnabled);
        EngineFixture::TearDown();
    }

    // The date is fixed and only the hour varies. The result is dereferenced unchecked, so the
    // hour must be from 0 to 23.
    static DateTime at(int hour) { return *DateTime::fromParts(2025, 3, 7, hour, 0, 0, 0, Engine::DateTimeKind::Local); }

    // Declared ahead of both recorders, which refer to it. Members are destroyed in reverse order,
    // so the list goes last.
    Calls m_calls;
    RecordedModules m_modules{m_calls};
    RecordedNotifications m_notifications{m_calls};
    GameManager* m_manager = nullptr;
    int m_logLevel = 0;
    bool m_logEnabled = true;
};

}  // namespace

// Two of the four times are set, so four questions lead to two sends. The saving comes first and
// the cancelling second, and every question is asked before the first send. The pause goes in
// through the application, which shows that the manager is connected to it.
TEST_F(GameManagerTest, PauseSavesThenCancelsAndSchedulesTheNotificationsThatHaveATime) {
    m_modules.dailyReserve = at(8);
    m_modules.hatchery = at(21);
    Engine::Application::setPaused(true);
    EXPECT_EQ(m_calls, (Calls{"saveAll", "cancelAll", "ask dailyReserve", "ask aquarium", "ask hatchery", "ask seasonPass",
                              "send dailyReserve 8", "send hatcheryGrowth 21", "encourageVisits"}));
    EXPECT_FALSE(Engine::TrustedClock::inSession());
}

TEST_F(GameManagerTest, ResumeCatchesTheTimersUpThenCancelsAndSchedulesNothing) {
    // Set on purpose: if resuming scheduled anything, this time would give it something to send
    // and the list would show it.
    m_modules.aquarium = at(9);
    Engine::Application::setPaused(true);
    // Drops the entries of the pause, so the comparison below covers the resume alone.
    m_calls.clear();
    Engine::Driver::step(1.0f / 60.0f);
    Engine::Application::setPaused(false);
    EXPECT_EQ(m_calls, (Calls{"syncAquarium", "syncShopFreeGold", "syncSellCarry", "cancelAll"}));
    EXPECT_TRUE(Engine::TrustedClock::inSession());
}

// All four times are empty. The questions are still asked and no timed send follows, but the
// reminder without a time is sent regardless.
TEST_F(GameManagerTest, PauseWithNoFireTimesStillSchedulesTheComeBackReminder) {
    m_manager->onPause(true);
    EXPECT_EQ(m_calls, (Calls{"saveAll", "cancelAll", "ask dailyReserve", "ask aquarium", "ask hatchery", "ask seasonPass",
                              "encourageVisits"}));
}

TEST_F(GameManagerTest, StartAndLogoScenesOnlyMoveTheClocksSession) {
    for (const char* scene : {"Start", "Logo"}) {
        Engine::Scenes::loadScene(scene);
        m_manager = GameManager::instance();  // kept across the load
        // Opens the session by hand so that the false after the pause is known to come from the
        // pause itself.
        Engine::TrustedClock::startSession();
        m_manager->onPause(true);
        EXPECT_FALSE(Engine::TrustedClock::inSession()) << scene;
        m_manager->onPause(false);
        EXPECT_TRUE(Engine::TrustedClock::inSession()) << scene;
        EXPECT_TRUE(m_calls.empty()) << scene;
    }
    // The counter-check: the same call in another scene does fill the list, so the empty lists
    // above are due to the scenes and not to a recorder that hears nothing.
    Engine::Scenes::loadScene("Aquarium");
    m_manager->onPause(true);
    EXPECT_FALSE(m_calls.empty());
}

// Installing null brings back a fallback object, not a null pointer. The cancel and the sends then
// go to that object, which is why they are absent from the list, while the modules are still the
// recorded ones.
TEST_F(GameManagerTest, WithNoneInstalledThePauseGoesToTheGamesOwnNotifications) {
    GameManager::installNotifications(nullptr);
    EXPECT_NE(GameManager::notifications(), nullptr);
    EXPECT_NE(GameManager::notifications(), &m_notifications);
    m_manager->onPause(true);
    // Saved, and the modules asked for the reminders the device then gets.
    EXPECT_EQ(m_calls, (Calls{"saveAll", "ask dailyReserve", "ask aquarium", "ask hatchery", "ask seasonPass"}));
}

TEST_F(GameManagerTest, SetGameInitialisesTheGameAndDisposeGameClearsIt) {
    EXPECT_EQ(m_manager->gameType(), eGameType::None);
    Engine::Object* o = Engine::Object::create("SingleGame");
    auto* game = o->addComponent<TestGame>();
    auto* ui = o->addComponent<TestUI>();
    // The UI has to be attached before setGame(), which initialises it; the count of 1 below
    // depends on this order.
    game->setUI(ui);
    m_manager->setGame(eGameType::SingleEventMap, game);
    EXPECT_EQ(m_manager->currentGame(), game);
    EXPECT_EQ(m_manager->gameType(), eGameType::SingleEventMap);
    EXPECT_EQ(game->gameType(), eGameType::SingleEventMap);
    EXPECT_EQ(ui->initialized, 1);

    m_manager->disposeGame();
    EXPECT_EQ(game->disposed, 1);
    EXPECT_EQ(m_manager->currentGame(), nullptr);
    EXPECT_EQ(m_manager->gameType(), eGameType::None);
    // Disposing with no current game does nothing, so the count stays at 1.
    m_manager->disposeGame();
    EXPECT_EQ(game->disposed, 1);
}

TEST_F(GameManagerTest, CurrentGameAndUIAreFoundOnlyByTheirOwnTypes) {
    TestFishingGame* fishing = nullptr;
    TestFishingUI* fishingUI = nullptr;
    EXPECT_FALSE(m_manager->tryGetCurrentGame(fishing));
    EXPECT_FALSE(m_manager->tryGetCurrentUI(fishingUI));

    Engine::Object* o = Engine::Object::create("PVPGame");
    auto* game = o->addComponent<TestFishingGame>();
    auto* ui = o->addComponent<TestOtherFishingUI>();
    game->setUI(ui);
    m_manager->setGame(eGameType::PVP, game);

    // Lookups go by the dynamic type: TestFishingGame is found through its base FishingGameBase,
    // while asking for the unrelated TestGame returns false and leaves the pointer null.
    FishingGameBase* anyFishing = nullptr;
    EXPECT_TRUE(m_manager->tryGetCurrentGame(anyFishing));
    EXPECT_EQ(anyFishing, game);
    TestGame* other = nullptr;
    EXPECT_FALSE(m_manager->tryGetCurrentGame(other));
    EXPECT_EQ(other, nullptr);
    EXPECT_FALSE(m_manager->tryGetCurrentUI(fishingUI));
    EXPECT_EQ(fishingUI, nullptr);
    UIFishingGameBase* anyUI = nullptr;
    EXPECT_TRUE(m_manager->tryGetCurrentUI(anyUI));
    EXPECT_EQ(anyUI, ui);
    EXPECT_TRUE(m_manager->isCurrentGame<FishingGameBase>());
    EXPECT_FALSE(m_manager->isCurrentUI<TestFishingUI>());

    // A game whose object is gone reads as none.
    Engine::Object::destroyImmediate(o);
    // No disposeGame() was called. Destroying the object is enough for the lookup to fail and for
    // the type to fall back from PVP to None.
    EXPECT_FALSE(m_manager->tryGetCurrentGame(anyFishing));
    EXPECT_EQ(m_manager->gameType(), eGameType::None);
}

TEST_F(GameManagerTest, MissingSceneReferencesOnlyLogAssertions) {
    // The capture must exist before the components are added, as the messages are expected
    // straight after that, without a frame step. Reaching the checks also shows that a failed
    // assertion does not stop the program.
    Engine::LogCapture log;
    Engine::Object* o = Engine::Object::create("Game");
    o->addComponent<TestFishingGame>();
    o->addComponent<TestFishingUI>();
    EXPECT_TRUE(log.contains("Assertion failed: m_mapMgr is null"));
    EXPECT_TRUE(log.contains("Assertion failed: m_cameraController is null"));
    EXPECT_TRUE(log.contains("Assertion failed: m_uiRadarButton is null"));
}

TEST_F(GameManagerTest, FishingHudInitialisesRadarGaugeThenWaterDepth) {
    struct Widget : Corvex::UIPanel {
        Calls* calls = nullptr;
        std::string name;
        void initialize() override { calls->push_back(name); }
    };
    Engine::Object* o = Engine::Object::create("HUD");
    // Builds a child object with one recording widget. The list pointer is filled in only after
    // the component is added, so initialize() must not run before that.
    auto make = [&](const char* name) {
        auto* w = Engine::Object::create(name, o)->addComponent<Widget>();
        w->calls = &m_calls;
        w->name = name;
        return w;
    };
    UIFishingGameBase::Widgets widgets;
    // The widgets are made in the order depth, gauge, radar, which is the reverse of the expected
    // result, so creation order cannot pass for the right one. The guide is set as well but is not
    // initialised by the HUD, hence three entries.
    widgets.uiWaterDepth = make("depth");
    widgets.uiCastingPowerGauge = make("gauge");
    widgets.uiRadarButton = make("radar");
    widgets.uiMoveGuide = make("guide");
    auto* ui = o->addComponent<TestFishingUI>();
    ui->setWidgets(widgets);
    ui->initialize();
    EXPECT_EQ(m_calls, (Calls{"radar", "gauge", "depth"}));
}

namespace {
class Splash : public GameBasePool {};
}  // namespace

TEST_F(GameManagerTest, ThePlayerModelReachesTheGameAndThePoolsThroughTheInstalledFlow) {
    IGameFlow* flow = GameServices::gameFlow();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->gameType(), eGameType::None);
    // The flow writes through to the manager's own field, so both sides see one value.
    flow->setCanAddtionalMove(true);
    EXPECT_TRUE(m_manager->canAddtionalMove);

    Engine::Object* o = Engine::Object::create("SingleGame");
    auto* game = o->addComponent<TestGame>();
    m_manager->setGame(eGameType::Single, game);
    EXPECT_EQ(flow->gameType(), eGameType::Single);
    EXPECT_EQ(flow->currentFishingGame(), nullptr);  // not a fishing game

    Engine::Templates::registerTemplate("Effect/DisappearEffect", [] {
        Engine::Object* e = Engine::Object::create("DisappearEffect");
        e->addComponent<Splash>();
        return e;
    });
    // The entry names the full template path, while popPool() is asked for "DisappearEffect"
    // alone. With this entry a single effect can be out: the first pop returns it, the second
    // returns null, and after the push the same object comes back.
    GamePoolManager::instance()->setGamePools({{"Effect/DisappearEffect", 1, 1, false}});
    GamePoolManager::instance()->initialize();
    Engine::Object* effect = flow->popPool("DisappearEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(flow->popPool("DisappearEffect"), nullptr);  // at its limit
    flow->pushPool(effect);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(flow->popPool("DisappearEffect"), effect);
    Engine::Templates::unregisterTemplate("Effect/DisappearEffect");
}

TEST_F(GameManagerTest, AFlowRoutineRunsOnTheManagerAndOutsideTheSingleGameNoPlaceIsKept) {
    IGameFlow* flow = GameServices::gameFlow();
    ASSERT_NE(flow, nullptr);
    Engine::Object* o = Engine::Object::create("SingleGame");
    m_manager->setGame(eGameType::Single, o->addComponent<TestGame>());
    EXPECT_EQ(flow->currentSingleGame(), nullptr);  // the game type alone does not make the single game
    // Recognisable values, so that any overwriting by keepSingleGamePlace() would be seen. With no
    // single game current, both must stay as they are.
    m_manager->lastPlayerPosX = 7.0f;
    m_manager->lastDayEvaluate = 0.25f;
    flow->keepSingleGamePlace();
    EXPECT_EQ(m_manager->lastPlayerPosX, 7.0f);
    EXPECT_EQ(m_manager->lastDayEvaluate, 0.25f);

    int steps = 0;
    // The counter is passed as a parameter, not captured: a coroutine's parameters live in its
    // frame, whereas captures stay in the lambda object. The counter itself must outlive the
    // routine.
    auto routine = [](int& n) -> Engine::Routine {
        ++n;
        co_await Engine::nextFrame();
        ++n;
    };
    flow->startFlowRoutine(routine(steps));
    EXPECT_EQ(steps, 1);  // its first step at once
    // The start ran the routine up to its co_await, giving 1; this frame resumes it behind that
    // point, giving 2.
    Engine::Driver::step(1.0f / 60.0f);
    EXPECT_EQ(steps, 2);
}

namespace {
// Makes the test types known to the template loader under the names used in the JSON below. The
// base<>() part brings in the fields of the base class, which is how "m_ui" is accepted on
// TestGame.
const Engine::TemplateFields<TestGame> kTestGameFields = Engine::TemplateFields<TestGame>("TestGame").base<GameBase>();
const Engine::TemplateFields<TestUI> kTestUIFields = Engine::TemplateFields<TestUI>("TestUI").base<UIGameBase>();
}  // namespace

TEST_F(GameManagerTest, AGameTemplateSetsItsUIRoot) {
    // "HUD#UIGameBase" points at the child object HUD and a component type on it. The child
    // carries a TestUI, which matches through its base class, and the cast below confirms that
    // this very component was bound.
    const auto report = Engine::TemplateLoader::loadTexts({{"Test/Game/TestGame", R"({ "root": { "name": "TestGame",
        "components": [ { "type": "TestGame", "m_ui": "HUD#UIGameBase" } ],
        "children": [ { "name": "HUD", "components": [ { "type": "TestUI" } ] } ] } })"}});
    ASSERT_TRUE(report.ok()) << report.errors.front().message;
    auto tmpl = Engine::Templates::find("Test/Game/TestGame");
    ASSERT_TRUE(tmpl.has_value());
    auto* game = Engine::instantiateAs<TestGame>(*tmpl);
    ASSERT_NE(game, nullptr);
    auto* ui = dynamic_cast<TestUI*>(game->ui());
    ASSERT_NE(ui, nullptr);
    m_manager->setGame(eGameType::Single, game);
    EXPECT_EQ(ui->initialized, 1);
    // Templates and the loader's cache outlast the objects made from them, so both are cleared for
    // later tests.
    Engine::Templates::unregisterTemplate("Test/Game/TestGame");
    Engine::TemplateLoader::clearCache();
}
