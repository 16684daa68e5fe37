/*
 * Runs the resource loading functions against a temporary folder filled with small known files.
 * The fixture points the resource directory there and clears the cache around each test, because
 * both are shared by the whole process. Tests cover loading by path without an extension, typed
 * loaders with caching, asynchronous loads, templates and atlases. Failures are checked through
 * the returned empty value together with the captured log. Loaders, templates and atlases that a
 * test registers are global too, so the test removes them itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/ResourcesJson.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Remembers the string it was made with, so a test can tell which clip it got back.
struct Clip {
    std::string path;
};

class Label : public Component {
public:
    // Copies the text as it stands when awake runs, which reveals whether a field was set before
    // or after that call.
    void awake() override { awakeText = text; }
    std::string text;
    std::string awakeText;
};

class ResourcesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        m_oldDir = Paths::resourceDir();
        m_dir = TestSupport::makeTempDir("resources");
        Paths::setResourceDir(m_dir);
        Resources::clearCache();
        write("Table/FishTable.txt", "fish rows");
        write("Settings/GameSettings.json", R"({"speed": 3})");
        write("Settings/Broken.json", "{not json");
        // The explicit length is needed because the data holds a zero byte, where a plain C string
        // would end after one byte.
        write("Data/Blob.bytes", std::string("\x01\x00\x02", 3));
        write("Plain", "no extension");
    }
    void TearDown() override {
        // The old directory is restored and the cache emptied before the files are deleted, so
        // later tests neither look in the removed folder nor receive its cached contents.
        Paths::setResourceDir(m_oldDir);
        Resources::clearCache();
        fs::remove_all(m_dir);
        TestSupport::EngineFixture::TearDown();
    }
    void write(const std::string& rel, const std::string& text) {
        fs::path p = fs::path(m_dir) / rel;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the next line can read it. Binary mode keeps the bytes unchanged.
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string m_dir;
    std::string m_oldDir;
};

}  // namespace

TEST_F(ResourcesTest, TextByPathTriesExtensionsAndMissingWarnsOnce) {
    EXPECT_EQ(Resources::loadText("Table/FishTable"), "fish rows");
    EXPECT_EQ(Resources::loadText("Plain"), "no extension");
    EXPECT_EQ(Resources::loadText("Data/Blob"), std::string("\x01\x00\x02", 3));
    auto asset = Resources::load<TextAsset>("Table/FishTable");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->name, "FishTable");
    EXPECT_EQ(asset->text, "fish rows");

    LogCapture log;
    EXPECT_FALSE(Resources::loadText("Table/NoSuchTable").has_value());
    EXPECT_EQ(Resources::load<TextAsset>("Table/NoSuchTable"), nullptr);
    // Both calls ask for the same path and both count, so the first miss does not silence the
    // second.
    EXPECT_EQ(log.count(LogType::Warning), 2) << "one line per missing load";
    EXPECT_TRUE(log.contains(LogType::Warning, "Table/NoSuchTable"));
}

TEST_F(ResourcesTest, PathsLeavingTheFolderAreRefused) {
    // The file really exists one level above the resource folder, so an empty result comes from
    // refusing the path and not from a missing file.
    write("../outside.txt", "secret");
    LogCapture log;
    for (const char* p : {"../outside", "/etc/passwd", "Table/../../outside", ""}) {
        EXPECT_FALSE(Resources::loadText(p).has_value()) << p;
    }
    // A refused path is logged as an error, while a path that is merely missing is logged as a
    // warning.
    EXPECT_EQ(log.count(LogType::Error), 4);
    // This file lies outside m_dir, so TearDown's remove_all would leave it behind.
    fs::remove(fs::path(m_dir).parent_path() / "outside.txt");
}

TEST_F(ResourcesTest, SettingsAreJsonOrNone) {
    auto settings = ResourcesJson::loadSettings("Settings/GameSettings");
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ((*settings)["speed"], 3);
    LogCapture log;
    EXPECT_FALSE(ResourcesJson::loadSettings("Settings/Broken").has_value());
    EXPECT_TRUE(log.contains(LogType::Error, "Settings/Broken"));
}

TEST_F(ResourcesTest, TypedLoadersCacheAndUnloadUnused) {
    int loads = 0;
    // The loader captures the local counter by reference, so it has to be unregistered before the
    // test returns.
    Resources::registerLoader<Clip>([&](const std::string& path) -> std::shared_ptr<Clip> {
        ++loads;
        // rfind with position 0 tests for a prefix. A null result from a loader counts as a
        // missing resource, which the "Music/None" load below relies on.
        if (path.rfind("Sound/", 0) != 0) return nullptr;
        return std::make_shared<Clip>(Clip{path});
    });
    auto a = Resources::load<Clip>("Sound/Reel");
    auto b = Resources::load<Clip>("Sound/Reel");
    ASSERT_NE(a, nullptr);
    // Both pointers share one clip, and the loader ran once: the second load was answered from the
    // cache.
    EXPECT_EQ(a, b);
    EXPECT_EQ(loads, 1);
    LogCapture log;
    EXPECT_EQ(Resources::load<Clip>("Music/None"), nullptr);
    EXPECT_EQ(log.count(LogType::Warning), 1);

    a.reset();
    Resources::load<TextAsset>("Plain");  // held only by the cache
    // The unload goes through the scene layer and is checked after one driver step. The text asset
    // has no owner besides the cache and is dropped; the clip survives through b.
    AsyncOperation op = Scenes::unloadUnusedResources();
    Driver::step();
    ASSERT_TRUE(op.isDone());
    EXPECT_EQ(Resources::cachedCount(), 1u) << "the clip is still held by b";
    b.reset();
    EXPECT_EQ(Resources::unloadUnused(), 1u);
    Resources::registerLoader<Clip>(nullptr);
}

TEST_F(ResourcesTest, AsyncLoadCompletesOnALaterFrame) {
    auto req = Resources::loadAsync<TextAsset>("Table/FishTable");
    auto missing = Resources::loadAsync<TextAsset>("Table/Nothing");
    bool called = false;
    req.onCompleted([&](const AsyncOperation&) { called = true; });
    EXPECT_FALSE(req.isDone());
    // Capturing starts after both requests, so the single warning counted below must come from the
    // driver step, when the load is carried out.
    LogCapture log;
    Driver::step();
    EXPECT_TRUE(called);
    ASSERT_TRUE(req.isDone());
    ASSERT_NE(req.asset(), nullptr);
    EXPECT_EQ(req.asset()->text, "fish rows");
    // A missing asset still completes its request, so callers must check the asset for null as
    // well as isDone.
    EXPECT_TRUE(missing.isDone());
    EXPECT_EQ(missing.asset(), nullptr);
    EXPECT_EQ(log.count(LogType::Warning), 1);
}

TEST_F(ResourcesTest, TemplatesInstantiateNamedKeepingLocalPlacement) {
    Templates::registerTemplate("UI/Window/UISuccessWindow/UISuccessWindow", [] {
        Object* root = Object::create("built");
        root->transform()->setLocalPosition({1, 2, 0});
        root->transform()->setLocalScale({0.5f, 0.5f, 1});
        // The component is added before its text is set, so awake has to be held back until the
        // factory has returned; the awakeText check below depends on that.
        root->addComponent<Label>()->text = "caught!";
        Object::create("Title", root);
        return root;
    });
    Object* canvas = Object::create("Canvas");
    canvas->transform()->setPosition({100, 0, 0});
    auto tmpl = Resources::loadTemplate("UI/Window/UISuccessWindow/UISuccessWindow");
    ASSERT_TRUE(tmpl.has_value());
    Object* copy = instantiate(*tmpl, canvas);
    ASSERT_NE(copy, nullptr);
    // The last part of the template's path replaces the name "built" that the factory gave.
    EXPECT_EQ(copy->name(), "UISuccessWindow");
    EXPECT_EQ(copy->parent(), canvas);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 0));
    // The local position is kept under the new parent, so the copy lands at 100 + 1 = 101. Keeping
    // the world position would have made the local x -99.
    EXPECT_EQ(copy->transform()->position(), Vector3(101, 2, 0));
    EXPECT_EQ(copy->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(copy->getComponent<Label>()->awakeText, "caught!") << "awake after the factory set its fields";
    EXPECT_NE(copy->findChild("Title"), nullptr);

    Label* second = instantiateAs<Label>(*tmpl);
    ASSERT_NE(second, nullptr);
    // Each instantiation yields a new object, and without a parent argument it becomes a root.
    EXPECT_NE(second->object(), copy);
    EXPECT_EQ(second->object()->parent(), nullptr);

    LogCapture log;
    EXPECT_FALSE(Resources::loadTemplate("UI/Missing").has_value());
    EXPECT_EQ(log.count(LogType::Warning), 1);
    EXPECT_EQ(instantiate(Template()), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 1);
    Templates::unregisterTemplate("UI/Window/UISuccessWindow/UISuccessWindow");
}

TEST_F(ResourcesTest, AtlasesFindItemsByName) {
    auto icons = std::make_shared<Atlas<Clip>>("Icons");
    icons->add("icon_gold", std::make_shared<Clip>(Clip{"gold"}));
    auto fish = std::make_shared<Atlas<Clip>>("Fish");
    fish->add("fish_001", std::make_shared<Clip>(Clip{"fish"}));
    Resources::registerAtlas(icons);
    Resources::registerAtlas(fish);
    // The item sits in the second atlas registered, so the search has to go beyond the first one.
    EXPECT_EQ(Resources::findInAtlases<Clip>("fish_001")->path, "fish");
    EXPECT_EQ(Resources::atlas<Clip>("Icons"), icons);
    LogCapture log;
    EXPECT_EQ(Resources::findInAtlases<Clip>("fish_999"), nullptr);
    // Two atlases are searched in vain, but the miss is reported once, not once per atlas.
    EXPECT_EQ(log.count(LogType::Warning), 1);
    Resources::clearAtlases<Clip>();
}
