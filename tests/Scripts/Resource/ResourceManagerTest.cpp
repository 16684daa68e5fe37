/*
 * Checks how the game's resource manager finds, caches and instantiates resources. Loaders and a
 * template registered by the fixture supply the content and count their calls, so a test can tell
 * a cached answer from a new load. Requests by path, by table id and for sprites meet in one cache
 * keyed by the path text, with atlases consulted before it for sprites. The manager is a shared
 * instance, so its cache and atlas list are emptied before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/Atlas.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Scripts/Resource/ResourceManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SaveStoreFixture.h"

namespace {

struct Clip {
    std::string path;
};
struct Texture {
    int width = 0;
};

// Carries a value set by the template, so a test can tell the template's own component from a
// newly added one.
class Rod : public Engine::Component {
public:
    int power = 0;
};
// Never part of the template, which makes it the component to ask for when instantiate() has to
// come back with nothing.
class Reel : public Engine::Component {};

class GameResourceManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TestSupport::loadGameTablesOnce();
        Engine::Resources::clearCache();
        // The counters are static so that the loaders can reach them without capturing the
        // fixture. They outlive a test for the same reason and have to be set back here.
        s_clipLoads = 0;
        s_spriteLoads = 0;
        Engine::Resources::registerLoader<Clip>([](const std::string& path) -> std::shared_ptr<Clip> {
            ++s_clipLoads;
            // rfind with position 0 is a prefix test: "Sound/Bgm/Bgm_Main1" loads, while
            // "Nowhere/clip" gives null and acts as a missing resource.
            return path.rfind("Sound/", 0) == 0 ? std::make_shared<Clip>(Clip{path}) : nullptr;
        });
        Engine::Resources::registerLoader<Texture>([](const std::string&) { return std::make_shared<Texture>(); });
        Engine::Resources::registerLoader<Engine::Sprite>([](const std::string& path) {
            ++s_spriteLoads;
            return std::make_shared<Engine::Sprite>("file:" + path, Engine::Vector2{4, 4});
        });
        Engine::Templates::registerTemplate("Item/Rod", [] {
            // The name differs from the last part of the template path, so the instantiate test
            // can see that the copy is renamed.
            Engine::Object* o = Engine::Object::create("RodRoot");
            o->addComponent<Rod>()->power = 9;
            o->transform()->setLocalPosition({1, 2, 0});
            return o;
        });
        m_manager = ResourceManager::instance();
        m_manager->clearCache();
        m_manager->m_spriteAtlas.clear();
    }
    void TearDown() override {
        Engine::Resources::registerLoader<Clip>(nullptr);
        Engine::Resources::registerLoader<Texture>(nullptr);
        Engine::Resources::registerLoader<Engine::Sprite>(nullptr);
        Engine::Templates::unregisterTemplate("Item/Rod");
        Engine::Resources::clearCache();
        EngineFixture::TearDown();
    }

    static inline int s_clipLoads = 0;
    static inline int s_spriteLoads = 0;
    ResourceManager* m_manager = nullptr;
};

}  // namespace

// The engine's cache is emptied between the requests, so the same pointer and a load count of 1
// can only come from the manager's own cache. Paths aren't normalised: a doubled slash is a
// different key and raises the count to 2.
TEST_F(GameResourceManagerTest, APathIsLoadedOnceAndAnswersTheSameObjectAfterwards) {
    auto first = m_manager->getResource<Clip>("Sound/Bgm/Bgm_Main1");
    ASSERT_NE(first, nullptr);
    Engine::Resources::clearCache();  // the game's cache is its own
    EXPECT_EQ(m_manager->getResource<Clip>("Sound/Bgm/Bgm_Main1"), first);
    EXPECT_EQ(m_manager->loadResource<Clip>("Sound/Bgm/Bgm_Main1"), first);
    EXPECT_EQ(s_clipLoads, 1);
    // The key is the text as asked: another spelling loads again.
    EXPECT_NE(m_manager->getResource<Clip>("Sound/Bgm//Bgm_Main1"), nullptr);
    EXPECT_EQ(s_clipLoads, 2);
}

TEST_F(GameResourceManagerTest, AResourceIdGoesThroughTheResourceTable) {
    // Row 10000 of the Resource table: "Sound/Bgm" + "Bgm_Main1".
    auto byId = m_manager->getResource<Clip>(10000);
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->path, "Sound/Bgm/Bgm_Main1");
    // The id was resolved to this path before caching, so asking by text finds the same object
    // without a second load.
    EXPECT_EQ(m_manager->getResource<Clip>("Sound/Bgm/Bgm_Main1"), byId);
    EXPECT_EQ(s_clipLoads, 1);

    Engine::LogCapture log;
    EXPECT_EQ(m_manager->getResource<Clip>(-42), nullptr);
    EXPECT_TRUE(log.contains("resource id -42 has no path"));
}

// One path holds one entry whatever its type. Asking for a Sprite where a Texture is cached gives
// null without calling the sprite loader, and the Texture isn't replaced.
TEST_F(GameResourceManagerTest, ACachedPathOfAnotherTypeAnswersNoneWithoutReloading) {
    ASSERT_NE(m_manager->getResource<Texture>("Sprite/rod_01"), nullptr);
    EXPECT_EQ(m_manager->getResource<Engine::Sprite>("Sprite/rod_01"), nullptr);
    EXPECT_EQ(s_spriteLoads, 0);
    EXPECT_NE(m_manager->getResource<Texture>("Sprite/rod_01"), nullptr);  // the entry stays
}

// A failed load leaves no entry behind, so null is never served from the cache. A path with no
// registered template is reported in the same way.
TEST_F(GameResourceManagerTest, AMissingResourceIsLoggedAndNothingIsCached) {
    Engine::LogCapture log;
    EXPECT_EQ(m_manager->loadResource<Clip>("Nowhere/clip"), nullptr);
    EXPECT_TRUE(log.contains("Nowhere/clip is not found"));
    EXPECT_FALSE(log.contains("Failed loadObject()"));
    EXPECT_FALSE(m_manager->isCached("Nowhere/clip"));
    EXPECT_EQ(m_manager->instantiate<Rod>("Item/NoRod"), nullptr);
    EXPECT_TRUE(log.contains("Item/NoRod is not found"));
}

// The lookup uses the last part of the path, so "UI/Icon/rod_01" matches the atlas entry "rod_01".
// Both atlases hold that name and the earlier one in the list wins. An atlas hit bypasses both
// loader and cache; rod_02 is in neither atlas, so it is loaded once and then cached.
TEST_F(GameResourceManagerTest, SpritesComeFromTheAtlasesFirstByFileName) {
    auto atlasSprite = std::make_shared<Engine::Sprite>("rod_01", Engine::Vector2{8, 8});
    auto first = std::make_shared<Engine::Atlas<Engine::Sprite>>("Items");
    first->add("rod_01", atlasSprite);
    auto second = std::make_shared<Engine::Atlas<Engine::Sprite>>("More");
    second->add("rod_01", std::make_shared<Engine::Sprite>("other", Engine::Vector2{8, 8}));
    m_manager->m_spriteAtlas = {first, second};

    EXPECT_EQ(m_manager->getSprite("UI/Icon/rod_01"), atlasSprite);
    EXPECT_EQ(s_spriteLoads, 0);
    EXPECT_FALSE(m_manager->isCached("UI/Icon/rod_01"));

    auto loaded = m_manager->getSprite("UI/Icon/rod_02");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(m_manager->getSprite("UI/Icon/rod_02"), loaded);
    EXPECT_EQ(s_spriteLoads, 1);
}

TEST_F(GameResourceManagerTest, InstantiatePlacesANamedCopyUnderTheParent) {
    Engine::Object* parent = Engine::Object::create("Parent");
    parent->transform()->setLocalPosition({10, 0, 0});
    Rod* rod = m_manager->instantiate<Rod>("Item/Rod", parent);
    ASSERT_NE(rod, nullptr);
    EXPECT_EQ(rod->power, 9);
    EXPECT_EQ(rod->object()->name(), "Rod");
    EXPECT_EQ(rod->object()->parent(), parent);
    // The template's local position is kept under the parent. Had the world position been kept
    // instead, the parent at x = 10 would have turned x into -9.
    EXPECT_EQ(rod->transform()->localPosition(), (Engine::Vector3{1, 2, 0}));

    Rod* atRoot = m_manager->instantiate<Rod>("Item/Rod");
    ASSERT_NE(atRoot, nullptr);
    EXPECT_EQ(atRoot->object()->parent(), nullptr);
    // A copy without the asked component answers none.
    EXPECT_EQ(m_manager->instantiate<Reel>("Item/Rod"), nullptr);
}

// The first result isn't held by the test, and the load count of 2 shows that a request after
// Dispose() goes back to the loader.
TEST_F(GameResourceManagerTest, DisposeEmptiesTheCache) {
    m_manager->getResource<Clip>("Sound/Bgm/Bgm_Main1");
    m_manager->Dispose();
    EXPECT_EQ(m_manager->cachedCount(), 0u);
    m_manager->getResource<Clip>("Sound/Bgm/Bgm_Main1");
    EXPECT_EQ(s_clipLoads, 2);
}
