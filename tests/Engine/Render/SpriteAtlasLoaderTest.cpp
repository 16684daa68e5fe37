#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Engine/Render/SkeletonData.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UICanvasPainter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// An 8 x 4 atlas: the top half red on the left and green on the right, the bottom half blue.
class SpriteAtlasLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        m_before = Paths::resourceDir();
        m_dir = TestSupport::makeTempDir("atlas");
        std::filesystem::create_directories(m_dir + "/Atlas");
        FrameBuffer fb(8, 4);
        fb.clear(Color::blue());
        fb.fillRect(Rect(0, 2, 4, 2), Color::red());
        fb.fillRect(Rect(4, 2, 4, 2), Color::green());
        ASSERT_TRUE(PngFile::writeRgb(m_dir + "/Atlas/Test.png", 8, 4, fb.readRgb24(true)));
        writeText(m_dir + "/Atlas/index.json", R"({"atlases": ["Test", "Gone"]})");
        // Rects from the picture's top left; one runs off the picture and is left out.
        writeText(m_dir + "/Atlas/Test.json", R"({"sprites": [
            {"name": "red", "x": 0, "y": 0, "w": 4, "h": 2},
            {"name": "green", "x": 4, "y": 0, "w": 4, "h": 2, "pivot": [0.0, 1.0]},
            {"name": "blue", "x": 0, "y": 2, "w": 8, "h": 2},
            {"name": "outside", "x": 6, "y": 2, "w": 8, "h": 2}]})");
        Paths::setResourceDir(m_dir);
    }
    void TearDown() override {
        SpriteAtlasLoader::clear();
        UICanvasPainter::setSpriteResolver(nullptr);
        Paths::setResourceDir(m_before);
    }
    std::string m_before, m_dir;
};

}  // namespace

TEST_F(SpriteAtlasLoaderTest, SpritesAreTheirRectsOfTheAtlasPicture) {
    LogCapture log;
    EXPECT_EQ(SpriteAtlasLoader::loadAll(), 3);
    std::shared_ptr<Sprite> green = SpriteAtlasLoader::find("green");
    ASSERT_TRUE(green);
    // The picture keeps its bottom row first: the top-left rect is at y 2 from the bottom.
    EXPECT_EQ(green->textureRect(), Rect(4, 2, 4, 2));
    EXPECT_EQ(green->pivot(), Vector2(0.0f, 1.0f));
    // Loading read only the picture's size; it is decoded when first drawn.
    EXPECT_EQ(green->texture()->width(), 8);
    EXPECT_FALSE(green->texture()->pixelsReady());
    EXPECT_EQ(SpriteAtlasLoader::find("blue")->textureRect(), Rect(0, 0, 8, 2));
    EXPECT_FALSE(SpriteAtlasLoader::find("outside"));
    EXPECT_FALSE(SpriteAtlasLoader::find("nothing"));
    EXPECT_FALSE(SpriteAtlasLoader::find("nothing"));
    int warnings = 0, errors = 0;
    for (const LogEntry& e : log.entries()) {
        if (e.text.find("nothing") != std::string::npos) ++warnings;
        if (e.type == LogType::Error) ++errors;
    }
    EXPECT_EQ(warnings, 1);  // once per missing name
    EXPECT_EQ(errors, 2);    // the bad rect and the missing atlas "Gone"

    // Drawn, a sprite shows only its own part of the picture, stretched over its rect.
    FrameBuffer fb(16, 8);
    Rect source = green->textureRect();
    fb.drawSprite(Rect(0, 0, 16, 8), green->texture().get(), Color::white(), {}, false, false, &source);
    EXPECT_TRUE(green->texture()->pixelsReady());
    for (Vector2 p : {Vector2{0, 0}, Vector2{15, 7}, Vector2{8, 4}}) {
        Color32 c = fb.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_EQ(c.r, 0);
        EXPECT_EQ(c.g, 255);
        EXPECT_EQ(c.b, 0);
    }
    // Tinted and half transparent it blends over what is there.
    fb.clear(Color::black());
    Rect red = SpriteAtlasLoader::find("red")->textureRect();
    fb.drawSprite(Rect(0, 0, 16, 8), green->texture().get(), Color{1, 1, 1, 0.5f}, {}, false, false, &red);
    EXPECT_NEAR(fb.pixel(3, 3).r, 128, 1);
    EXPECT_EQ(fb.pixel(3, 3).g, 0);
}

TEST_F(SpriteAtlasLoaderTest, UiImagesNamedBySpriteDrawTheAtlasPicture) {
    TestSupport::resetEngine();
    SpriteAtlasLoader::loadAll();
    Screen::setSize(100, 100);
    Object* root = Object::create("Canvas");
    root->addComponent<Canvas>();
    Object* o = Object::create("Icon", root);
    auto* rt = RectTransform::ensure(o);
    rt->setSizeDelta({40, 40});
    auto* image = o->addComponent<Image>();
    image->setSprite("green", {40, 40});
    image->setColor(Color::white());
    Driver::step();
    SoftwareRenderer::renderFrame();
    // The centre 40 x 40 is the green part of the atlas, not a box with the name in it.
    int green = 0;
    for (const Color32& p : SoftwareRenderer::frameBuffer().pixels()) green += p == Color32(0, 255, 0, 255);
    EXPECT_EQ(green, 40 * 40);
    TestSupport::resetEngine();
}

TEST_F(SpriteAtlasLoaderTest, ASkeletonWithASpriteShowsThePictureOverItsBoundsAndFallsBackToItsBox) {
    TestSupport::resetEngine();
    SpriteAtlasLoader::loadAll();
    Screen::setSize(100, 100);
    Object* cameraObject = Object::create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({0, 0, -10});
    auto* camera = cameraObject->addComponent<Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(5);
    camera->setBackgroundColor(Color::black());
    Object* crew = Object::create("Crew");
    auto* skel = crew->addComponent<SkeletonAnimation>();
    auto data = std::make_shared<SkeletonData>();
    data->name = "Crew";
    data->bones = {{"root", "", {0, 0}, 0}};
    data->bounds = Rect(-2, -2, 4, 4);
    skel->setSkeletonData(data);
    skel->setSkeletonColor(Color{1, 0, 1, 1});
    auto count = [](Color32 c) {
        int n = 0;
        for (const Color32& p : SoftwareRenderer::frameBuffer().pixels()) n += p == c;
        return n;
    };
    const Color32 green(0, 255, 0, 255), magenta(255, 0, 255, 255);

    // The bounds (4 x 4 of the camera's 10 x 10 over 100 pixels) show the green part of the atlas.
    skel->setSpriteName("green");
    Driver::step();
    SoftwareRenderer::renderFrame();
    EXPECT_NEAR(count(green), 40 * 40, 80);
    EXPECT_EQ(count(magenta), 0);
    // A name the atlas lacks: the box in the skeleton's colour again.
    skel->setSpriteName("nothing");
    SoftwareRenderer::renderFrame();
    EXPECT_EQ(count(green), 0);
    EXPECT_GT(count(magenta), 40 * 30);
    TestSupport::resetEngine();
}

TEST_F(SpriteAtlasLoaderTest, NoIndexOrADamagedIndexLoadsNothing) {
    LogCapture log;
    std::filesystem::remove(m_dir + "/Atlas/index.json");
    EXPECT_EQ(SpriteAtlasLoader::loadAll(), 0);
    writeText(m_dir + "/Atlas/index.json", "{not json");
    EXPECT_EQ(SpriteAtlasLoader::loadAll(), 0);
    writeText(m_dir + "/Atlas/Test.json", R"({"sprites": 5})");
    writeText(m_dir + "/Atlas/index.json", R"({"atlases": ["Test"]})");
    EXPECT_EQ(SpriteAtlasLoader::loadAll(), 0);
    EXPECT_FALSE(SpriteAtlasLoader::find("red"));
}

// A run that is going to draw decodes the pictures ahead on worker threads, to the same pixels an eager read
// gives; forgetting the atlases meanwhile waits for those threads.
TEST_F(SpriteAtlasLoaderTest, DecodingAheadGivesThePixelsOfAnEagerRead) {
    ASSERT_EQ(SpriteAtlasLoader::loadAll(), 3);
    std::shared_ptr<Texture2D> picture = SpriteAtlasLoader::find("red")->texture();
    EXPECT_FALSE(picture->pixelsReady());
    SpriteAtlasLoader::decodeAhead();
    SpriteAtlasLoader::waitForDecodes();
    EXPECT_TRUE(picture->pixelsReady());
    std::optional<Texture2D> eager = PngFile::read(m_dir + "/Atlas/Test.png");
    ASSERT_TRUE(eager);
    EXPECT_EQ(picture->pixels(), eager->pixels());

    ASSERT_EQ(SpriteAtlasLoader::loadAll(), 3);
    SpriteAtlasLoader::decodeAhead();
    SpriteAtlasLoader::clear();
    EXPECT_FALSE(SpriteAtlasLoader::find("red"));
}
