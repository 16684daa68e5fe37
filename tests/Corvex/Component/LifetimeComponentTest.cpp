/*
 * Checks two lifetime rules against a running engine: disposing a behaviour leaves its object in
 * place, while destroying it disposes again and then removes the object, and an object carrying
 * DontDestroyObject outlives a scene load. Objects are watched through Engine::Ref, which tests
 * false once its target is gone. A driver step runs before those checks so that pending removals
 * have been carried out.
 */
#include <gtest/gtest.h>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Corvex/Component/DontDestroyObject.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "tests/support/EngineFixture.h"

namespace {

class Panel : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    int disposed = 0;

protected:
    // Counts calls with disposing set, then passes on to the base so its part of the disposal
    // still runs.
    void Dispose(bool disposing) override {
        if (disposing) ++disposed;
        DisposableBehaviour::Dispose(disposing);
    }
};

class LifetimeTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Scenes::registerScene("Field", [] {});
        Engine::Scenes::loadScene("Field");
    }
};

TEST_F(LifetimeTest, DisposeKeepsObjectDestroyRemovesIt) {
    auto* panel = Engine::Object::create("panel")->addComponent<Panel>();
    Engine::Ref<Panel> ref(panel);
    panel->Dispose();
    EXPECT_EQ(panel->disposed, 1);
    Engine::Driver::step();
    ASSERT_TRUE(ref);

    Corvex::DisposableBehaviour::destroy(panel);
    Corvex::DisposableBehaviour::destroy(panel);  // already going: nothing more
    // The direct Dispose made it 1 and the first destroy makes it 2; the second destroy adds
    // nothing.
    EXPECT_EQ(panel->disposed, 2);
    Engine::Driver::step();
    EXPECT_FALSE(ref);
    Corvex::DisposableBehaviour::destroy(Engine::Ref<Corvex::DisposableBehaviour>(ref));  // gone: nothing
    Corvex::DisposableBehaviour::destroy(nullptr);
}

TEST_F(LifetimeTest, DontDestroyObjectSurvivesSceneLoad) {
    auto* keep = Engine::Object::create("keep");
    keep->addComponent<Corvex::DontDestroyObject>();
    Engine::Ref<Engine::Object> keepRef(keep), dropRef(Engine::Object::create("drop"));
    Engine::Scenes::loadScene("Field");
    Engine::Driver::step();
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(dropRef);
}

}  // namespace
