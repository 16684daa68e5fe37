/*
 * Checks that scenes registered by name are built, swapped and reported correctly, whether loaded
 * at once, from inside a frame or over several frames. SetUp registers two builders, Harbor and
 * Sea, and a listener that records the name of each loaded scene. The tests then load, step the
 * Driver where the switch is deferred, and use Ref to see which objects were destroyed, since a
 * Ref reads null once its object is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Reads a field in awake that the builder sets after adding it.
class Sign : public Component {
public:
    // The builder sets text after addComponent has returned, so this copy matches only if awake is
    // held back until then.
    void awake() override { seenInAwake = text; }
    std::string text;
    std::string seenInAwake;
};

// Asks for a scene from inside its update.
class Loader : public Component {
public:
    void update() override {
        // The exchange empties target before the load is asked for, so a later update does not ask
        // again.
        if (!target.empty()) Scenes::loadScene(std::exchange(target, {}));
    }
    std::string target;
};

class ScenesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        Scenes::registerScene("Harbor", [] {
            Object* dock = Object::create("Dock");
            dock->addComponent<Sign>()->text = "harbor";
            Object::create("Pier", dock);
        });
        Scenes::registerScene("Sea", [] { Object::create("Waves"); });
        m_listener = Scenes::addLoadedListener([this](const std::string& name) { loaded.push_back(name); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does.
        Scenes::removeLoadedListener(m_listener);
        TestSupport::EngineFixture::TearDown();
    }
    std::vector<std::string> loaded;
    int m_listener = 0;
};

}  // namespace

TEST_F(ScenesTest, SyncLoadReplacesSceneButKeepsSurvivors) {
    ASSERT_TRUE(Scenes::loadScene("Harbor"));
    EXPECT_EQ(Scenes::activeScene(), "Harbor");
    Object* dock = Object::find("Dock");
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->getComponent<Sign>()->seenInAwake, "harbor") << "awake waits for the builder";
    EXPECT_EQ(Object::find("Dock/Pier"), dock->child(0));

    Object* keeper = Object::create("Keeper");
    Object::dontDestroyOnLoad(keeper);
    Ref<Object> keeperRef(keeper), dockRef(dock);
    EXPECT_EQ(keeper->sceneName(), "DontDestroyOnLoad");

    ASSERT_TRUE(Scenes::loadScene("Sea"));
    EXPECT_EQ(dockRef.get(), nullptr);
    EXPECT_EQ(keeperRef.get(), keeper);
    EXPECT_NE(Object::find("Waves"), nullptr);
    EXPECT_EQ(Object::find("Keeper"), keeper);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Harbor", "Sea"}));
}

TEST_F(ScenesTest, LoadAskedDuringFrameSwitchesAtTheFlush) {
    Scenes::loadScene("Harbor");
    auto* loader = Object::find("Dock")->addComponent<Loader>();
    loader->target = "Sea";
    Ref<Object> dock(Object::find("Dock"));
    // The request is made in this frame's update and the switch is finished by the time step
    // returns, with no second frame needed.
    Driver::step();
    EXPECT_EQ(dock.get(), nullptr);
    EXPECT_EQ(Scenes::activeScene(), "Sea");
    EXPECT_FALSE(Scenes::isLoading());
}

TEST_F(ScenesTest, AsyncLoadReportsRisingProgressThenDoneAndNotice) {
    Scenes::loadScene("Harbor");
    // Drops the entry from the Harbor load, so the list stays empty until the async load has
    // finished.
    loaded.clear();
    auto op = Scenes::loadSceneAsync("Sea");
    ASSERT_TRUE(op.has_value());
    bool completed = false;
    op->onCompleted([&](const AsyncOperation&) { completed = true; });
    std::vector<float> progress{op->progress()};
    // The limit of 20 samples keeps a load that never finishes from hanging the test.
    while (!op->isDone() && progress.size() < 20) {
        EXPECT_TRUE(loaded.empty());
        EXPECT_EQ(Scenes::activeScene(), "Harbor");
        Driver::step();
        progress.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    // The first sample is taken before any frame, so 4 samples mean at least three frames.
    EXPECT_GE(progress.size(), 4u) << "takes several frames";
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Sea"}));
    EXPECT_EQ(Scenes::activeScene(), "Sea");
    EXPECT_EQ(Object::find("Dock"), nullptr);
}

TEST_F(ScenesTest, UnknownSceneAndUnloadUnused) {
    LogCapture log;
    EXPECT_FALSE(Scenes::loadScene("Nowhere"));
    EXPECT_FALSE(Scenes::loadSceneAsync("Nowhere").has_value());
    EXPECT_EQ(log.count(LogType::Error), 2);

    int purged = 0;
    int id = Scenes::addUnloadHandler([&] { ++purged; });
    // The request just returns a pending operation; the handler runs once, by the end of the next
    // frame. It captures a local by reference, hence the removal below.
    AsyncOperation op = Scenes::unloadUnusedResources();
    EXPECT_FALSE(op.isDone());
    Driver::step();
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(purged, 1);
    Scenes::removeUnloadHandler(id);
}
