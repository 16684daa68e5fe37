// Hex colours, sprites from pictures, resampling and flipping pixel arrays, clips by name, and sharing a
// fresh screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Corvex/Helper/AnimationHelper.h"
#include "Corvex/Helper/GraphicHelper.h"
#include "Corvex/Helper/Texture2DotColor.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using Corvex::GraphicHelper;
using Corvex::ImageFilterMode;
using Corvex::Texture2DotColor;
using Engine::Color;
using Engine::Color32;

class GraphicHelperTest : public TestSupport::EngineFixture {};

// A 3 x 2 picture whose pixels count up in red.
std::shared_ptr<Engine::Texture2D> ramp() {
    auto t = std::make_shared<Engine::Texture2D>(3, 2);
    std::vector<Color32> pixels;
    for (int i = 0; i < 6; ++i) pixels.push_back(Color32(static_cast<uint8_t>(i * 40), 0, 0, 255));
    t->setPixels(pixels);
    return t;
}

TEST_F(GraphicHelperTest, HexTextsAndColours) {
    const Color c = GraphicHelper::hexToColor("FF8000");
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_EQ(GraphicHelper::colorToHex(Color{1.0f, 0.5f, 0.0f, 1.0f}), "FF7F00");
    EXPECT_EQ(GraphicHelper::colorToHex(GraphicHelper::hexToColor("#1a2B3c")), "1A2B3C");
    Engine::LogCapture log;
    EXPECT_EQ(GraphicHelper::colorToHex(GraphicHelper::hexToColor("zz")), "000000");
    EXPECT_TRUE(log.contains(Engine::LogType::Error, "hex"));
    const Color r = GraphicHelper::randColor();
    EXPECT_GE(r.r, 0.0f);
    EXPECT_LE(r.b, 1.0f);
    EXPECT_FLOAT_EQ(r.a, 1.0f);
}

TEST_F(GraphicHelperTest, SpritesFromPicturesAndColourArrays) {
    EXPECT_EQ(GraphicHelper::texture2DToSprite(nullptr), nullptr);
    auto sprite = GraphicHelper::texture2DToSprite(ramp());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pivot(), Engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelSize(), Engine::Vector2(3, 2));
    auto made = GraphicHelper::colorToSprite(2, 1, {Color{1, 0, 0, 0.5f}, Color{0, 0, 1, 1}},
                                             GraphicHelper::eTextureFormat::RGB24, false, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->pivot(), Engine::Vector2(0, 0));
    EXPECT_EQ(made->texture()->getPixel(0, 0).a, 255);  // RGB24 has no alpha
    EXPECT_EQ(made->texture()->getPixel(1, 0).b, 255);
    EXPECT_EQ(GraphicHelper::colorToSprite(2, 2, {Color{}}, GraphicHelper::eTextureFormat::RGBA32, false, false), nullptr);
}

TEST_F(GraphicHelperTest, ResamplingKeepsItsOwnSizeAndStaysInsideTheSource) {
    auto source = ramp();
    for (auto mode : {ImageFilterMode::Nearest, ImageFilterMode::Biliner, ImageFilterMode::Average}) {
        auto bigger = Texture2DotColor::ResizeTexture(*source, {7, 5}, mode);
        EXPECT_EQ(bigger->width(), 7);
        EXPECT_EQ(bigger->pixels().size(), 35u);
    }
    auto same = Texture2DotColor::ResizeTexture(*source, {3, 2}, ImageFilterMode::Nearest);
    EXPECT_EQ(same->pixels(), source->pixels());
    // Halving 4 columns by averaging: the second target pixel takes columns 1 and 2.
    Engine::Texture2D row(4, 1);
    row.setPixels({Color32(0, 0, 0, 255), Color32(100, 0, 0, 255), Color32(200, 0, 0, 255), Color32(250, 0, 0, 255)});
    auto half = Texture2DotColor::ResizeTexture(row, {2, 1}, ImageFilterMode::Average);
    EXPECT_EQ(half->getPixel(0, 0).r, 0);
    EXPECT_EQ(half->getPixel(1, 0).r, 150);
}

TEST_F(GraphicHelperTest, DotsFlipTopToBottom) {
    const std::vector<Color> oneRow{Color{1, 0, 0, 1}, Color{0, 1, 0, 1}};
    const auto copy = Texture2DotColor::FlipVerticalTexColor(oneRow, 2, 1);
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_FLOAT_EQ(copy[1].g, 1.0f);
    auto dots = Texture2DotColor::ConvertTexture2Dots(ramp().get(), 3, 2, ImageFilterMode::Nearest, true);
    ASSERT_TRUE(dots.has_value());
    EXPECT_NEAR((*dots)[0].r, 120 / 255.0f, 1e-3f);  // the top row comes first
    Engine::LogCapture log;
    EXPECT_FALSE(Texture2DotColor::ConvertTexture2Dots(static_cast<const Engine::Texture2D*>(nullptr), 2, 2,
                                                       ImageFilterMode::Nearest, false)
                     .has_value());
    EXPECT_TRUE(log.contains("texture2D is null"));
}

TEST_F(GraphicHelperTest, ClipsByExactName) {
    auto* animator = Engine::Object::create("a")->addComponent<Engine::Animator>();
    EXPECT_EQ(Corvex::AnimationHelper::findClip(animator, "Run"), nullptr);
    EXPECT_FLOAT_EQ(Corvex::AnimationHelper::getLength(animator, "Run"), 0.0f);
    EXPECT_FLOAT_EQ(Corvex::AnimationHelper::getLength(nullptr, "Run"), 0.0f);
}

TEST_F(GraphicHelperTest, AFreshScreenshotIsSharedAsAPngThroughTheFileProvider) {
    const std::string dir = TestSupport::makeTempDir("share");
    Engine::Paths::setDataDir(dir);
    GraphicHelper::clearSharedRequests();
    auto* host = Engine::Object::create("host")->addComponent<Engine::Component>();
    bool called = false;
    GraphicHelper::shareScreenShotAndroid(host, "Catch!", "My fish", "shot.png", [&] { called = true; });
    Engine::Driver::run(3);
    EXPECT_TRUE(called);
    const auto shared = GraphicHelper::sharedRequests();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].path, dir + "/shot.png");
    EXPECT_EQ(shared[0].title, "Catch!");
    EXPECT_EQ(shared[0].description, "My fish");
    EXPECT_EQ(shared[0].mimeType, "image/png");
    EXPECT_TRUE(shared[0].authority.ends_with(".fileprovider"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/shot.png"));
    std::filesystem::remove_all(dir);
}

TEST_F(GraphicHelperTest, AShareWhoseCaptureFailedOnlyCallsBack) {
    const std::string dir = TestSupport::makeTempDir("share");
    { std::ofstream(dir + "/plain-file") << "x"; }
    Engine::Paths::setDataDir(dir + "/plain-file");  // not a folder: nothing can be written there
    GraphicHelper::clearSharedRequests();
    auto* host = Engine::Object::create("host")->addComponent<Engine::Component>();
    bool called = false;
    std::string iosPath;
    Engine::LogCapture log;
    GraphicHelper::shareScreenShotIos(host, "t", "d", "shot.png", [&](const std::string& p, const std::string&) { iosPath = p; },
                                      [&] { called = true; });
    Engine::Driver::run(3);
    EXPECT_TRUE(called);
    EXPECT_TRUE(iosPath.empty());
    EXPECT_TRUE(log.contains("Not exist screen shopt"));
    EXPECT_TRUE(GraphicHelper::sharedRequests().empty());
    Engine::Paths::setDataDir(dir);
    std::filesystem::remove_all(dir);
}

}  // namespace
