/*
 * Draws small canvases with the software renderer and checks single pixels or counts of bright and
 * dark ones. Tests place boxes relative to the centre of a 400 x 300 screen, advance the engine at
 * least once, render a frame and then read the frame buffer. Pixel coordinates start at the bottom
 * left, so a box at (x, y) is centred on pixel (200 + x, 150 + y). Sprite pictures come through a
 * resolver shared by the whole painter, which is cleared after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/UICanvasPainter.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class UICanvasPainting : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LayoutRebuilder::reset();
        // The size is set before the canvas is made and updated, so its rect is 400 x 300 from the
        // start and the pixel positions below hold.
        Screen::setSize(400, 300);
        root = Object::create("Canvas");
        root->addComponent<Canvas>();
        Canvas::forceUpdateCanvases();
    }
    void TearDown() override {
        // A resolver may capture a test's local variables by reference, so it must not outlive the
        // test.
        UICanvasPainter::setSpriteResolver(nullptr);
        EngineFixture::TearDown();
        LayoutRebuilder::reset();
    }
    // A rect of `size` centred at `pos` from its parent's centre.
    Object* box(Object* parent, const std::string& name, Vector2 pos, Vector2 size) {
        Object* o = Object::create(name, parent);
        auto* rt = RectTransform::ensure(o);
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return o;
    }
    // Reads the last rendered frame, so a change to the scene shows here only after another
    // render.
    Color32 at(int x, int y) { return SoftwareRenderer::frameBuffer().pixel(x, y); }
    Object* root = nullptr;
};

}  // namespace

TEST_F(UICanvasPainting, ImagesTextsAndGroupAlphaDrawInTheirRects) {
    // A panel at half alpha with a full red image; a text over the screen's top band.
    Object* panel = box(root, "Panel", {-100, 0}, {100, 100});
    panel->addComponent<CanvasGroup>()->setAlpha(0.5f);
    auto* bg = panel->addComponent<Image>();
    bg->setColor(Color::red());
    // Centred at y = 270 and 60 high, so it covers 240 to 300, clear of the panel and the gauge.
    Object* title = box(root, "Title", {0, 120}, {400, 60});
    auto* text = title->addComponent<Text>();
    text->setText("낚시 대회");
    text->setFontSize(30);
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setColor(Color::white());
    Object* bar = box(root, "Gauge", {100, -100}, {100, 20});
    auto* fill = bar->addComponent<Image>();
    fill->setColor(Color::green());
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    // A quarter of 100 pixels lights x 250 to 275, so the sample at 255 is lit and the one at 290
    // is not.
    fill->setFillAmount(0.25f);

    Driver::step();
    SoftwareRenderer::renderFrame();
    // Panel covers x 50..150, y 100..200 on screen; half red over black.
    Color32 p = at(60, 110);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(at(40, 110), Color32(0, 0, 0, 255));
    // The gauge (x 250..350, y 40..60) is filled over its first quarter only.
    EXPECT_EQ(at(255, 50).g, 255);
    EXPECT_EQ(at(290, 50).g, 0);
    // Text ink in the top band, centred.
    int ink = 0;
    // Glyph shapes are not compared: it is enough that over 100 bright pixels fall in the middle
    // half of the band.
    for (int y = 240; y < 300; ++y)
        for (int x = 100; x < 300; ++x) ink += at(x, y).r > 128;
    EXPECT_GT(ink, 100);

    // The group fading out takes the panel with it.
    panel->getComponent<CanvasGroup>()->setAlpha(0.0f);
    // Rendered without another engine step: the new alpha has to count as soon as the canvas is
    // drawn.
    SoftwareRenderer::renderFrame();
    EXPECT_EQ(at(60, 110), Color32(0, 0, 0, 255));
}

TEST_F(UICanvasPainting, SpritesResolveToPicturesOrShowTheirName) {
    Object* icon = box(root, "Icon", {0, 0}, {80, 80});
    auto* image = icon->addComponent<Image>();
    // No resolver is set yet, so the name leads to no picture and the box has to show the name
    // instead.
    image->setSprite("FishIcon", {80, 80});
    image->setColor(Color::white());
    Driver::step();
    SoftwareRenderer::renderFrame();
    // White box with the name in dark ink.
    int dark = 0;
    for (int y = 110; y < 190; ++y)
        for (int x = 160; x < 240; ++x) dark += at(x, y).r < 100;
    EXPECT_GT(dark, 10);
    // Two pixels in from the box's corner (160, 110), away from the writing, so it shows the plain
    // white background.
    EXPECT_EQ(at(162, 112), Color32(255, 255, 255, 255));

    auto picture = std::make_shared<Texture2D>(1, 1, Color32(0, 0, 255, 255));
    UICanvasPainter::setSpriteResolver([&](const std::string& name) -> std::shared_ptr<Sprite> {
        return name == "FishIcon" ? Sprite::fromTexture(name, picture) : nullptr;
    });
    // The name found no picture in the earlier renders, yet the new resolver takes effect in this
    // one. The single blue pixel is stretched over the box, so its centre is blue.
    SoftwareRenderer::renderFrame();
    EXPECT_EQ(at(200, 150), Color32(0, 0, 255, 255));
}

// A sprite made from a picture of its own (a screen capture) draws that picture, whatever the atlases hold
// under its name.
TEST_F(UICanvasPainting, ASpriteWithItsOwnPictureDrawsItWithoutTheAtlases) {
    Object* shot = box(root, "Shot", {0, 0}, {80, 80});
    auto* image = shot->addComponent<Image>();
    image->setColor(Color::white());
    auto picture = std::make_shared<Texture2D>(2, 2, Color32(255, 0, 0, 255));
    image->setSprite(Sprite::fromTexture("ScreenShot", picture));
    // Answers every name with a green picture, so a lookup by name would turn the centre green
    // where red is expected.
    UICanvasPainter::setSpriteResolver([](const std::string&) -> std::shared_ptr<Sprite> {
        return Sprite::fromTexture("Other", std::make_shared<Texture2D>(1, 1, Color32(0, 255, 0, 255)));
    });
    Driver::step();
    SoftwareRenderer::renderFrame();
    EXPECT_EQ(at(200, 150), Color32(255, 0, 0, 255));
}

TEST_F(UICanvasPainting, SkeletonGraphicPlaysOnUnscaledTimeAndShowsInItsRect) {
    auto data = std::make_shared<SkeletonData>();
    data->name = "Shark";
    data->animations = {{"animation", 0.5f, {}}};
    Object* holder = box(root, "Skeleton", {0, 0}, {120, 80});
    auto* skel = holder->addComponent<SkeletonGraphic>();
    skel->setColor(Color::yellow());
    skel->setSkeletonData(data);
    skel->setStartingAnimation("animation");
    skel->setUnscaledTime(true);
    int loops = 0;
    skel->state().addCompleteListener([&](const auto&) { ++loops; });
    // With scaled time stopped, only the unscaled clock can move the animation.
    Time::setTimeScale(0.0f);
    Driver::run(60, 0.02f);  // 1.2 s of real time
    EXPECT_EQ(skel->animationName(), "animation");
    // 1.2 s of a 0.5 s animation is 2.4 rounds, so two have completed and the third is under way.
    EXPECT_EQ(loops, 2);
    SoftwareRenderer::renderFrame();
    // Yellow has full red, and this point is 5 pixels inside the left and bottom edges. The next
    // sample is 5 pixels outside the left edge and stays black.
    EXPECT_EQ(at(145, 115).r, 255);  // inside the rect (140..260, 110..190)
    EXPECT_EQ(at(135, 115), Color32(0, 0, 0, 255));
}

TEST_F(UICanvasPainting, BestFitTextShrinksIntoItsRect) {
    Object* label = box(root, "Label", {0, 0}, {100, 30});
    auto* text = label->addComponent<Text>();
    text->setText("물고기 낚시 대회");
    text->setFontSize(60);
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(8);
    text->setResizeTextMaxSize(60);
    // With overflow allowed, text that is too tall would be drawn beyond the rect, so finding no
    // ink outside shows that the font size really shrank from 60.
    text->setVerticalOverflow(Text::VerticalOverflow::Overflow);
    text->setAlignment(TextAnchor::MiddleCenter);
    Driver::step();
    SoftwareRenderer::renderFrame();
    int inside = 0, outside = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (at(x, y).r < 128) continue;
            // The label's rect on screen: 100 x 30 around (200, 150).
            bool in = x >= 150 && x < 250 && y >= 135 && y < 165;
            (in ? inside : outside) += 1;
        }
    }
    // Guards the next check, which would also pass if nothing had been drawn.
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
}
