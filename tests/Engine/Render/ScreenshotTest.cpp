/*
 * Builds small scenes in front of an orthographic camera, draws them with the software renderer
 * and reads single pixels back to check placement, stacking and overlay order. The fixture makes
 * the tagged camera, and a test adds its objects before it renders. Expected pixels come from the
 * camera's own worldToScreenPoint, so drawing and projection are checked against each other.
 * Overlays stay registered with the renderer by id, which is why their ids are collected for
 * removal after the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

class Screenshot : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        // Orthographic size 5 shows 10 world units over 240 rows, so one unit is 24 pixels and the
        // world origin lands at pixel (160, 120). Changing the screen size or the camera here
        // moves the pixels that the tests probe.
        Screen::setSize(320, 240);
        Object* camObj = Object::create("Main Camera");
        camObj->setTag("MainCamera");
        camObj->transform()->setPosition({0, 0, -10});
        camera = camObj->addComponent<Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(5);
        camera->setBackgroundColor(Color(0, 0, 0.5f, 1));
    }
    // Overlay callbacks hold references to locals of the test body, so they are removed before the
    // base fixture takes the engine down.
    void TearDown() override {
        for (int id : overlays) SoftwareRenderer::removeOverlay(id);
        TestSupport::EngineFixture::TearDown();
    }
    Camera* camera = nullptr;
    std::vector<int> overlays;
};

bool near(Color32 a, Color32 b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST_F(Screenshot, SpriteLineAndKoreanTextLandWhereTheCameraPutsThem) {
    Object* boat = Object::create("Boat");
    boat->transform()->setPosition({-2, 1, 0});
    auto* sprite = boat->addComponent<SpriteRenderer>();
    sprite->setSpriteName("Boat", {2, 2});
    sprite->setColor(Color::red());

    Object* lineObj = Object::create("Line");
    auto* line = lineObj->addComponent<LineRenderer>();
    line->setPositionCount(2);
    // At 24 pixels per unit the line runs from x 160 to 256 at row 48. Its width of 0.2 reaches
    // about 2.4 pixels to each side, so the probe half a unit higher, at row 60, is clear of it.
    line->setPosition(0, {0, -3, 0});
    line->setPosition(1, {4, -3, 0});
    line->setStartWidth(0.2f);
    line->setEndWidth(0.2f);
    line->setStartColor(Color::green());
    line->setEndColor(Color::green());

    // Text through the draw calls the UI layer uses.
    const Rect textRect(200, 180, 110, 50);
    overlays.push_back(SoftwareRenderer::addOverlay([&](FrameBuffer& fb) {
        fb.drawText("낚시왕", textRect, 28, Color::white(), eTextHAlign::Center, eTextVAlign::Middle);
    }));

    Driver::run(3);
    std::string path = TestSupport::makeTempDir("screenshot") + "/frame.png";
    ASSERT_TRUE(SoftwareRenderer::captureScreenshot(path));
    std::optional<Texture2D> shot = PngFile::read(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 320);
    ASSERT_EQ(shot->height(), 240);

    // Projects a world point and truncates it to the pixel that holds it. For example (-2.9, 0.1)
    // gives (90.4, 122.4) and reads pixel (90, 122), just inside the sprite's left edge at 88.
    auto at = [&](Vector3 world) {
        Vector3 s = camera->worldToScreenPoint(world);
        return shot->getPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    const Color32 red(255, 0, 0), green(0, 255, 0), background(0, 0, 128);
    // The sprite covers (-3..-1, 0..2): its corners inside are red, just outside is background.
    EXPECT_TRUE(near(at({-2.9f, 0.1f, 0}), red));
    EXPECT_TRUE(near(at({-1.1f, 1.9f, 0}), red));
    EXPECT_TRUE(near(at({-3.2f, 1.0f, 0}), background));
    EXPECT_TRUE(near(at({-2.0f, 2.2f, 0}), background));
    EXPECT_TRUE(near(at({2, -3, 0}), green));
    EXPECT_TRUE(near(at({2, -2.5f, 0}), background));
    // Text ink inside its rectangle, none around it.
    Vector3 spriteMin = camera->worldToScreenPoint({-3, 0, 0}), spriteMax = camera->worldToScreenPoint({-1, 2, 0});
    Rect spriteRect = Rect::minMaxRect(spriteMin.x, spriteMin.y, spriteMax.x, spriteMax.y);
    int ink = 0, stray = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            Color32 c = shot->getPixel(x, y);
            // Needing all three channels above 128 rules out the red sprite, the green line and
            // the blue background, which leaves the white text.
            bool white = c.r > 128 && c.g > 128 && c.b > 128;
            if (!white) continue;
            if (textRect.contains({static_cast<float>(x), static_cast<float>(y)})) {
                ++ink;
            } else if (!spriteRect.contains({static_cast<float>(x), static_cast<float>(y)})) {
                ++stray;  // the sprite's own name label sits inside the sprite
            }
        }
    }
    EXPECT_GT(ink, 80);
    EXPECT_EQ(stray, 0);

    // Screen capture gives the same frame as RGB24, bottom row first.
    std::vector<uint8_t> rgb = SoftwareRenderer::captureRgb24();
    ASSERT_EQ(rgb.size(), 320u * 240u * 3u);
    Vector3 s = camera->worldToScreenPoint({-2.8f, 0.2f, 0});
    // Three bytes per pixel and 320 pixels per row. The point projects to (92.8, 124.8), so the
    // index is (124 * 320 + 92) * 3 = 119316, the red byte of a pixel inside the sprite.
    size_t i = (static_cast<size_t>(s.y) * 320 + static_cast<size_t>(s.x)) * 3;
    EXPECT_EQ(rgb[i], 255);
    EXPECT_EQ(rgb[i + 1], 0);
}

TEST_F(Screenshot, SortingOrderAndDepthDecideWhatIsOnTop) {
    auto box = [](const char* name, Vector3 pos, Color c, int order) {
        Object* o = Object::create(name);
        o->transform()->setPosition(pos);
        auto* s = o->addComponent<SpriteRenderer>();
        s->setSpriteName(name, {2, 2});
        s->setColor(c);
        s->setSortingOrder(order);
        return s;
    };
    box("far", {0, 0, 5}, Color::red(), 0);
    box("near", {0, 0, 0}, Color::green(), 0);
    auto* behind = box("ordered", {3, 0, 0}, Color::blue(), 1);
    // This box is nearer to the camera and created later than "ordered", yet its lower sorting
    // order must keep it underneath: order is compared before depth.
    box("cover", {3, 0, -1}, Color::white(), 0);
    SoftwareRenderer::renderFrame();
    const FrameBuffer& fb = SoftwareRenderer::frameBuffer();
    // Both probes sit near a corner of their box, because a sprite also draws its name label
    // inside itself and the colours are compared exactly.
    Vector3 a = camera->worldToScreenPoint({-0.8f, -0.8f, 0});
    EXPECT_EQ(fb.pixel(static_cast<int>(a.x), static_cast<int>(a.y)), Color32(0, 255, 0, 255));
    Vector3 b = camera->worldToScreenPoint({3.8f, 0.8f, 0});
    EXPECT_EQ(fb.pixel(static_cast<int>(b.x), static_cast<int>(b.y)), Color32(0, 0, 255, 255));
    EXPECT_TRUE(behind->isVisible());
}

TEST_F(Screenshot, OverlaysDrawByTheirOrderAndEqualOrdersAsTheyWereAdded) {
    std::string drawn;
    struct Added {
        char name;
        int order;
    };
    // The entry is captured by value because the loop variable is gone when the overlay runs,
    // while the string is shared by reference. Sorting gives z (-2), then a and b (1), then c and
    // d (5), with ties kept in insertion order.
    for (Added a : {Added{'c', 5}, Added{'a', 1}, Added{'d', 5}, Added{'z', -2}, Added{'b', 1}})
        overlays.push_back(SoftwareRenderer::addOverlay([&drawn, a](FrameBuffer&) { drawn += a.name; }, a.order));
    SoftwareRenderer::renderFrame();
    EXPECT_EQ(drawn, "zabcd");
    // The id stays in the list, so TearDown passes it to removeOverlay a second time.
    SoftwareRenderer::removeOverlay(overlays[0]);  // 'c'
    drawn.clear();
    SoftwareRenderer::renderFrame();
    EXPECT_EQ(drawn, "zabd");
}
