/*
 * Checks how the resource manager loads, caches and copies, using small fake loaders registered
 * with the engine in place of real files. The fixture counts how often the Note loader runs, which
 * tells a cached answer from a fresh load. Loaders, template and engine cache are global state, so
 * SetUp installs them and TearDown takes them out again. Async tests step the engine driver to let
 * callbacks arrive.
 */
#include <gtest/gtest.h>

#include "Corvex/Resource/ResourceManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "tests/support/EngineFixture.h"

namespace {

// Note and Tune are unrelated types, so asking for one under a path cached as the other is a true
// type mismatch.
struct Note {
    std::string text;
};
struct Tune {
    int length = 0;
};

class Marker : public Engine::Component {
public:
    int value = 0;
};

class TestResourceManager : public Corvex::ResourceManager<TestResourceManager> {};

class ResourceManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared before the counter is reset, so that a Note left in the engine's cache cannot
        // answer without running the loader and upset the load count.
        Engine::Resources::clearCache();
        s_loads = 0;
        Engine::Resources::registerLoader<Note>([](const std::string& path) -> std::shared_ptr<Note> {
            ++s_loads;
            // Accepts paths that start with "Notes/" and keeps what follows its six characters:
            // "Notes/hello" gives the text "hello". Other paths give null, which stands for a
            // missing resource.
            return path.rfind("Notes/", 0) == 0 ? std::make_shared<Note>(Note{path.substr(6)}) : nullptr;
        });
        Engine::Resources::registerLoader<Tune>([](const std::string&) { return std::make_shared<Tune>(Tune{3}); });
        Engine::Templates::registerTemplate("Test/Marked", [] {
            Engine::Object* o = Engine::Object::create("Marked");
            o->addComponent<Marker>()->value = 5;
            return o;
        });
        // Answers any path with a sprite named "file:" plus that path, so a test can tell from the
        // name whether a sprite came from here or from an atlas.
        Engine::Resources::registerLoader<Engine::Sprite>([](const std::string& path) {
            return std::make_shared<Engine::Sprite>("file:" + path, Engine::Vector2{4, 4});
        });
        m_manager = TestResourceManager::instance();
    }
    void TearDown() override {
        // Registering null takes the place of the loader set in SetUp, so later tests do not
        // inherit it.
        Engine::Resources::registerLoader<Note>(nullptr);
        Engine::Resources::registerLoader<Tune>(nullptr);
        Engine::Resources::registerLoader<Engine::Sprite>(nullptr);
        Engine::Templates::unregisterTemplate("Test/Marked");
        Engine::Resources::clearCache();
        EngineFixture::TearDown();
    }

    // Static, so the Note loader can count without capturing the fixture, which is gone once a
    // test ends.
    static inline int s_loads = 0;
    TestResourceManager* m_manager = nullptr;
};

}  // namespace

TEST_F(ResourceManagerTest, CachesByPathAndTypeMismatchAnswersNone) {
    auto a = m_manager->loadObject<Note>("Notes/hello");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, "hello");
    Engine::Resources::clearCache();  // the manager's cache is its own
    EXPECT_EQ(m_manager->load<Note>("Notes/hello"), a);
    EXPECT_EQ(m_manager->loadObject<Note>("Notes/hello"), a);
    // Three requests, one loader run: the second and third were answered after the engine's cache
    // had been emptied.
    EXPECT_EQ(s_loads, 1);
    // The Tune loader accepts any path, so null here comes from the Note already cached under this
    // path and not from a failed load.
    EXPECT_EQ(m_manager->load<Tune>("Notes/hello"), nullptr);

    Engine::LogCapture log;
    EXPECT_EQ(m_manager->loadObject<Note>("Elsewhere/x"), nullptr);
    EXPECT_TRUE(log.contains("Failed loadObject(), Elsewhere/x is not found"));
    // A failed load leaves no entry behind, so a null is not remembered as the answer for that
    // path.
    EXPECT_FALSE(m_manager->isCached("Elsewhere/x"));
}

TEST_F(ResourceManagerTest, AsyncLoadsCallBackOnALaterFrameAndCache) {
    std::vector<std::shared_ptr<Note>> got;
    m_manager->loadObjectAsync<Note>("Notes/later", [&](std::shared_ptr<Note> n) { got.push_back(n); });
    // Despite its name this path has the "Notes/" prefix, so it loads normally and brings the
    // count to two.
    m_manager->loadAsync<Note>("Notes/missing-not", [&](std::shared_ptr<Note> n) { got.push_back(n); });
    EXPECT_TRUE(got.empty());
    Engine::Driver::run(3);
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->text, "later");
    EXPECT_TRUE(m_manager->isCached("Notes/later"));

    // Cached: at once.
    std::shared_ptr<Note> again;
    // No driver step follows, so the callback must have run before loadAsync returned. Callers
    // have to cope with both timings.
    m_manager->loadAsync<Note>("Notes/later", [&](std::shared_ptr<Note> n) { again = n; });
    EXPECT_EQ(again, got[0]);

    Engine::LogCapture log;
    bool called = false;
    // A failed async load still calls back, with null, so a waiting caller is not left hanging.
    m_manager->loadObjectAsync<Note>("Other/none", [&](std::shared_ptr<Note> n) {
        called = true;
        EXPECT_EQ(n, nullptr);
    });
    Engine::Driver::run(3);
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.contains("Failed loadObject(), Other/none is not found"));
}

TEST_F(ResourceManagerTest, CopiesOfTemplates) {
    Marker* m = m_manager->instantate<Marker>("Test/Marked");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->value, 5);
    EXPECT_EQ(m_manager->instantate<Marker>("Test/None"), nullptr);

    Marker* later = nullptr;
    m_manager->instantateAsync<Marker>("Test/Marked", [&](Marker* c) { later = c; });
    Engine::Driver::run(3);
    ASSERT_NE(later, nullptr);
    EXPECT_NE(later, m) << "a fresh copy";
}

TEST_F(ResourceManagerTest, SpritesFromAtlasesFirst) {
    auto first = std::make_shared<Corvex::ResourceManager<TestResourceManager>::SpriteAtlas>("A");
    auto second = std::make_shared<Corvex::ResourceManager<TestResourceManager>::SpriteAtlas>("B");
    first->add("fish", std::make_shared<Engine::Sprite>("fish-a", Engine::Vector2{8, 8}));
    second->add("fish", std::make_shared<Engine::Sprite>("fish-b", Engine::Vector2{8, 8}));
    // List order decides between atlases that share a name: "fish" is in both, and the first one's
    // "fish-a" wins.
    m_manager->m_spriteAtlas = {first, second};
    EXPECT_EQ(m_manager->getSprite("fish")->name(), "fish-a");
    // The atlas lookup does not fall back to the loader, which would have answered "boat".
    // getSprite below does fall back.
    EXPECT_EQ(m_manager->getSpriteInAtlas("boat"), nullptr);
    EXPECT_EQ(m_manager->getSprite("UI/boat")->name(), "file:UI/boat");
}
