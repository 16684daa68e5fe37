/*
 * Drives the scene manager through sync and async loads, failed loads, a throwing scene, scene
 * state machines and the UI blocker. Each test scene is built by buildScene, and its controller
 * reports itself to the manager when it starts, one driver step after the scene becomes active.
 * Controllers write to a static journal, which outlives them and so shows the order of dispose and
 * initialize across a switch. The manager's own idea of the current scene can run ahead of the
 * engine's active scene while a load is under way, and several tests check both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Corvex/Scene/LoadSceneData.h"
#include "Corvex/Scene/Scene.h"
#include "Corvex/Scene/SceneManager.h"
#include "Corvex/Scene/UIScene.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Object;

// The manager is a template over its own subclass, so instance() yields this type and the tests
// and TownScene share one object.
class GameSceneManager : public Corvex::SceneManager<GameSceneManager> {};

class TownUI : public Corvex::UIScene {
public:
    int initialized = 0;
    void initialize() override { ++initialized; }
};

struct TravelData : Corvex::LoadSceneData {
    int mapId = 0;
};

// Registers itself as the current scene when it starts, as the game's scene base does.
class TownScene : public Corvex::Scene {
public:
    // Static because the controllers come and go with their scenes while the record has to span
    // the change. The fixture clears it before each test.
    static inline std::vector<std::string> journal;
    static inline bool throwInUpdate = false;

    void initialize() override {
        Scene::initialize();
        // Without this call getCurrentScene would stay null, since the manager does not find the
        // controller by itself.
        GameSceneManager::instance()->setCurrentScene(this);
        journal.push_back(object()->sceneName() + ".initialize");
    }
    void updateScene() override {
        Scene::updateScene();
        // Counted before the throw, so a broken frame still shows up as an update.
        ++updates;
        if (throwInUpdate) throw std::runtime_error("broken frame");
    }
    int updates = 0;
    bool disposed = false;

protected:
    void Dispose(bool disposing) override {
        if (disposing) {
            disposed = true;
            // The name is read before the base class disposes, and it is that of the scene being
            // left.
            journal.push_back(object()->sceneName() + ".dispose");
        }
        Scene::Dispose(disposing);
    }
};

void buildScene() {
    Object* root = Object::create("Controller");
    auto* scene = root->addComponent<TownScene>();
    Object* ui = Object::create("UI", root);
    // The UI reference is set while the scene is built, before the controller starts, so it is in
    // place when initialize runs on the next step.
    scene->m_ui = ui->addComponent<TownUI>();
}

class SceneManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TownScene::journal.clear();
        // Reset here because the flag is static: a test that sets it would otherwise make the
        // scenes of the following tests throw.
        TownScene::throwInUpdate = false;
        for (const char* name : {"Start", "Aquarium", "Hatchery"}) Engine::Scenes::registerScene(name, buildScene);
        // The first scene is not loaded through the manager.
        Engine::Scenes::loadScene("Start");
        // One step lets the controller start and register itself; before it getCurrentScene has
        // nothing to return.
        Engine::Driver::step();
        manager = GameSceneManager::instance();
        first = manager->getCurrentScene<TownScene>();
        ASSERT_NE(first, nullptr);
    }

    GameSceneManager* manager = nullptr;
    TownScene* first = nullptr;
};

TEST_F(SceneManagerTest, SyncLoadWithoutUnloadSwitchesInTheSameStep) {
    Engine::LogCapture log;
    auto data = std::make_shared<TravelData>();
    data->mapId = 7;
    // This flag picks the path: with it off, loadScene finishes before returning, while the
    // default used in the next test leaves the load pending until later frames.
    data->isUnloadUnusedAssets = false;
    manager->loadScene("Aquarium", data);
    // Outside a frame the engine switches at once: disposed, loaded and reported before the call returns.
    EXPECT_EQ(TownScene::journal, (std::vector<std::string>{"Start.initialize", "Start.dispose"}));
    EXPECT_EQ(Engine::Scenes::activeScene(), "Aquarium");
    EXPECT_FALSE(manager->isLoading);
    EXPECT_TRUE(log.contains("[Scene Loaded] Aquarium"));
    EXPECT_EQ(manager->getCurrentScene<TownScene>(), nullptr);  // until the next controller registers

    Engine::Driver::step();
    auto* next = manager->getCurrentScene<TownScene>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->object()->sceneName(), "Aquarium");
    // The same record passed to loadScene is still readable after the new scene has started, which
    // is how mapId 7 travels between scenes.
    EXPECT_EQ(manager->loadDataAs<TravelData>()->mapId, 7);
    EXPECT_EQ(manager->getCurrentUI<TownUI>()->initialized, 1);
}

TEST_F(SceneManagerTest, SyncLoadWaitsForTheUnloadFirst) {
    manager->loadScene("Hatchery", std::make_shared<Corvex::LoadSceneData>());
    EXPECT_EQ(TownScene::journal.back(), "Start.dispose");
    EXPECT_TRUE(manager->isLoading);
    // The manager already names the target as current while the engine still shows "Start". Code
    // that needs the scene really on screen must ask the engine or wait for isLoading to clear.
    EXPECT_TRUE(manager->isCurrentScene("Hatchery"));
    // "Start" was loaded past the manager, so there is no earlier name to report. After the second
    // load below it becomes "Hatchery".
    EXPECT_EQ(manager->prevSceneName(), "");
    EXPECT_EQ(Engine::Scenes::activeScene(), "Start");
    ASSERT_TRUE(Engine::Driver::runUntil([&] { return !manager->isLoading; }, 5));
    EXPECT_EQ(Engine::Scenes::activeScene(), "Hatchery");
    Engine::Driver::step();
    EXPECT_EQ(TownScene::journal.back(), "Hatchery.initialize");

    manager->loadScene("Aquarium", std::make_shared<Corvex::LoadSceneData>());
    EXPECT_EQ(manager->prevSceneName(), "Hatchery");
}

TEST_F(SceneManagerTest, AsyncLoadReportsRisingProgressThenOne) {
    // Spreads the load over several frames so that there are intermediate progress values to
    // observe.
    Engine::Scenes::setAsyncLoadFrames(3);
    std::vector<float> progress;
    manager->asyncLoadScene("Hatchery", [&](float p) { progress.push_back(p); },
                            std::make_shared<Corvex::LoadSceneData>());
    EXPECT_TRUE(first->disposed);
    EXPECT_TRUE(manager->isCurrentScene("Hatchery"));
    // The empty check comes first because back() on an empty vector is undefined.
    ASSERT_TRUE(Engine::Driver::runUntil([&] { return !progress.empty() && progress.back() == 1.0f; }, 30));
    EXPECT_FALSE(manager->isLoading);
    ASSERT_GE(progress.size(), 3u);
    // Equal neighbours are allowed: progress may stand still for a frame but must not fall.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]) << i;
    // Together with the count below this pins 1.0 to a single, final report, so a callback may
    // treat it as the end of loading.
    EXPECT_LT(progress[progress.size() - 2], 1.0f);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);
    Engine::Driver::step();
    EXPECT_EQ(TownScene::journal,
              (std::vector<std::string>{"Start.initialize", "Start.dispose", "Hatchery.initialize"}));

    // And on to the next one: the names shift.
    manager->asyncLoadScene("Aquarium", [](float) {}, nullptr);
    EXPECT_EQ(manager->prevSceneName(), "Hatchery");
    // Unlike loadScene, the async path accepts a null record, and loadData then gives null instead
    // of the record from the load before.
    EXPECT_EQ(manager->loadData(), nullptr);
}

TEST_F(SceneManagerTest, MissingRecordOrUnknownSceneChangesNothingForGood) {
    Engine::LogCapture log;
    manager->loadScene("Aquarium", nullptr);
    EXPECT_TRUE(log.contains("Failed loadScene(Aquarium), loadData is null"));
    // The record is checked before anything is torn down, so the running scene survives the
    // refused call.
    EXPECT_FALSE(first->disposed);
    EXPECT_FALSE(manager->isLoading);

    // An unknown scene cannot load: the manager does not stay loading forever, nor call back with 1.
    bool calledBack = false;
    manager->asyncLoadScene("Nowhere", [&](float) { calledBack = true; }, nullptr);
    // Both arguments are bad, and both assertions are logged below, by the driver run at the
    // latest.
    manager->asyncLoadScene("", nullptr, nullptr);
    Engine::Driver::run(5);
    EXPECT_FALSE(manager->isLoading);
    EXPECT_FALSE(calledBack);
    EXPECT_TRUE(log.contains("Assertion failed: sceneName is invalid"));
    EXPECT_TRUE(log.contains("Assertion failed: callback is null"));
}

TEST_F(SceneManagerTest, ThrowingSceneLogsOncePerFrameAndKeepsUpdating) {
    TownScene::throwInUpdate = true;
    Engine::LogCapture log;
    const int before = first->updates;
    Engine::Driver::run(3);
    // The exception does not reach the driver's caller or stop the scene: three frames give three
    // updates and three log entries.
    EXPECT_EQ(first->updates, before + 3);
    EXPECT_EQ(log.count("exception: "), 3);
    EXPECT_TRUE(log.contains("broken frame"));
}

class FlowMachine : public Corvex::StateMachine {
public:
    void initialize(const Corvex::StateArgs& args) override {
        StateMachine::initialize(args);
        // Adds cases 0, 1 and 2, so the default case 1 and the later switch to 2 both exist.
        for (int i = 0; i < 3; ++i) addCase(i, std::make_shared<Corvex::StateMachineCase>(*this));
    }
};

class FlowScene : public Corvex::Scene {
public:
    void initialize() override {
        Scene::initialize();
        initStateMachine<FlowMachine>(1);
    }
};

TEST_F(SceneManagerTest, StateMachineCasesNeedAMachine) {
    auto* bare = Object::create("Bare")->addComponent<FlowScene>();
    Engine::LogCapture log;
    // The component has not started yet, so FlowScene::initialize has not created the machine:
    // reading gives -1 and setting is refused with an assertion.
    EXPECT_EQ(bare->getCurStateMachineCase(), -1);
    bare->setStateMachineCase(2);
    EXPECT_TRUE(log.contains("Assertion failed: m_stateMachine is null"));

    Engine::Driver::step();  // starts: the machine begins in its default case
    EXPECT_EQ(bare->getCurStateMachineCase(), 1);
    bare->setStateMachineCase(2);
    EXPECT_EQ(bare->getCurStateMachineCase(), 2);
    // The case left behind is kept as the old one: moving from 1 to 2 makes it 1.
    EXPECT_EQ(bare->getOldStateMachineCase(), 1);
}

TEST_F(SceneManagerTest, BlockerCoversTheUIRootAndKeepsItsColourWhenHidden) {
    auto* ui = first->getUI<TownUI>();
    Object* blockObject = Object::create("Block", ui->object());
    ui->m_block = blockObject->addComponent<Engine::Image>();
    // Added after the block, so the block is no longer the last sibling and showing it has to move
    // it to the end, above "Top".
    Object::create("Top", ui->object());
    ui->setActiveBlock(true, 0.5f);
    EXPECT_TRUE(blockObject->activeSelf());
    EXPECT_EQ(blockObject->siblingIndex(), ui->object()->childCount() - 1);
    EXPECT_EQ(ui->m_block->color(), Engine::Color(0, 0, 0, 0.5f));
    // The 0.9 is ignored when hiding, so the colour from the last showing, alpha 0.5, stays.
    ui->setActiveBlock(false, 0.9f);
    EXPECT_FALSE(blockObject->activeSelf());
    EXPECT_EQ(ui->m_block->color(), Engine::Color(0, 0, 0, 0.5f));
}

}  // namespace
