/*
 * Checks how one-per-class components are adopted, created, kept across scene loads and let go.
 * The fixture loads the scene "Field", so an adopted component can be recognised by its move to
 * the "DontDestroyOnLoad" scene while other copies stay behind. MonoSingleton looks for a living
 * component on access and creates one if there is none; SimpleMonoSingleton hands out only a
 * component that was placed. Destroying an object clears the remembered instance, and the next
 * access decides what follows.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/Pattern/SimpleMonoSingleton.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Scenes.h"
#include "tests/support/EngineFixture.h"

namespace Game {
// A manager in a namespace, to see the full class name on its object.
class SoundBoard : public Corvex::MonoSingleton<SoundBoard> {
public:
    static inline int created = 0;
    static inline int instanceSeenInCreated = 0;
    void onCreated() override {
        // The base call comes first because it adopts this component as the instance;
        // initialized() below is true only after that.
        MonoSingleton::onCreated();
        ++created;
        if (initialized()) ++instanceSeenInCreated;
    }
};
}  // namespace Game

namespace {

class Board : public Corvex::MonoSingleton<Board> {};
class Light : public Corvex::SimpleMonoSingleton<Light> {};

// A manager that removes itself while being made: the creation fails.
class Vanishing : public Corvex::MonoSingleton<Vanishing> {
public:
    // Skips the base call and destroys the component at once, so instance() is left with nothing
    // to return.
    void onCreated() override { Engine::Object::destroyImmediate(this); }
};

class MonoSingletonTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Empty builders are enough, as the tests only need scenes to switch between.
        Engine::Scenes::registerScene("Field", [] {});
        Engine::Scenes::registerScene("Town", [] {});
        Engine::Scenes::loadScene("Field");
    }
};

TEST_F(MonoSingletonTest, FirstAccessCreatesOneObjectNamedAfterTheClass) {
    Game::SoundBoard::created = 0;
    EXPECT_FALSE(Game::SoundBoard::initialized());
    auto* a = Game::SoundBoard::instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Game::SoundBoard::created, 1);
    EXPECT_EQ(Game::SoundBoard::instanceSeenInCreated, 1);  // adopted by its own onCreated, before instance returned
    // The object takes the full class name, with its namespace.
    EXPECT_EQ(a->object()->name(), "Game::SoundBoard");
    EXPECT_EQ(Game::SoundBoard::instance(), a);
    EXPECT_EQ(Game::SoundBoard::created, 1);
    EXPECT_EQ(Engine::Object::findObjectsOfType<Game::SoundBoard>().size(), 1u);
}

TEST_F(MonoSingletonTest, SurvivesSceneLoads) {
    auto* a = Board::instance();
    Engine::Scenes::loadScene("Town");
    Engine::Driver::step();
    EXPECT_EQ(Board::instance(), a);
    EXPECT_EQ(a->object()->sceneName(), "DontDestroyOnLoad");
}

TEST_F(MonoSingletonTest, PlacedCopiesFirstStaysSecondDoesNotSurvive) {
    // The first copy is adopted as soon as it is added and moves out of "Field". The second is
    // left alive in "Field", so it would go with that scene.
    auto* first = Engine::Object::create("first")->addComponent<Board>();
    auto* second = Engine::Object::create("second")->addComponent<Board>();
    EXPECT_EQ(Board::instance(), first);
    EXPECT_EQ(first->object()->sceneName(), "DontDestroyOnLoad");
    EXPECT_EQ(second->object()->sceneName(), "Field");
    // Turns false once its component is destroyed, which a plain pointer could not show.
    Engine::Ref<Board> secondRef(second);

    Engine::Object::destroyImmediate(second->object());
    // Destroying the second copy also clears the remembered instance, although the first is the
    // one in use. The next access searches again and finds the first.
    EXPECT_FALSE(Board::initialized());  // whichever copy goes
    EXPECT_EQ(Board::instance(), first);  // found again

    Engine::Object::destroyImmediate(first->object());
    EXPECT_FALSE(Board::initialized());
    // With both copies gone the search finds nothing, so a new object is made and named after the
    // class.
    auto* made = Board::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object()->name(), Engine::typeName<Board>());
    EXPECT_FALSE(secondRef);
}

TEST_F(MonoSingletonTest, CreationFailureIsLoggedAndGivesNull) {
    Engine::LogCapture cap;
    Corvex::Console::setLevel(Corvex::Console::eLevel::Off);  // written to the engine log directly
    EXPECT_EQ(Vanishing::instance(), nullptr);
    // The level is shared by the whole program, so it is put back for the tests that follow.
    Corvex::Console::setLevel(Corvex::Console::eLevel::Max);
    EXPECT_TRUE(cap.contains(Engine::LogType::Error,
                             "MonoSingleton: Problem during the creation of " + std::string(Engine::typeName<Vanishing>())));
}

TEST_F(MonoSingletonTest, QuitClears) {
    Board::instance();
    Engine::Application::notifyQuit();
    EXPECT_FALSE(Board::initialized());
}

TEST_F(MonoSingletonTest, SimpleFormAdoptsFirstAndNeverCreates) {
    EXPECT_EQ(Light::Instance(), nullptr);
    EXPECT_EQ(Engine::Object::findObjectsOfType<Light>().size(), 0u);
    auto* first = Engine::Object::create("l1")->addComponent<Light>();
    auto* second = Engine::Object::create("l2")->addComponent<Light>();
    EXPECT_EQ(Light::Instance(), first);
    EXPECT_EQ(first->object()->sceneName(), "DontDestroyOnLoad");
    EXPECT_EQ(second->object()->sceneName(), "Field");
    // The second copy is still alive here, yet it is not adopted afterwards: Instance() stays
    // null.
    Engine::Object::destroyImmediate(first->object());
    EXPECT_FALSE(Light::initialized());
    EXPECT_EQ(Light::Instance(), nullptr);
}

}  // namespace
