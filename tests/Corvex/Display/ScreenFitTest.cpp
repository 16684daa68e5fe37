/*
 * Checks the components that adapt a layout to the screen size: the canvas match value, an
 * anchored position shift, the camera's orthographic size and the frame rate label. Each test sets
 * Engine::Screen first, because the components work out their results from it, and then builds
 * small objects and reads the values back. The tests with several cases destroy their objects at
 * the end of each pass so that the next starts with an empty scene.
 */
#include <gtest/gtest.h>

#include "Corvex/Camera/AutoOrthographicSizeMatch.h"
#include "Corvex/Display/FPSDisplay.h"
#include "Corvex/UI/AutoReferenceResolutionMatch.h"
#include "Corvex/UI/UIIphoneXAnchoredPositionAdjust.h"
#include "Engine/Core/AwakeScope.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

class ScreenFitTest : public TestSupport::EngineFixture {};

}  // namespace

TEST_F(ScreenFitTest, TallScreensFollowTheWidthAndShiftStrictlyBelowHalf) {
    struct Case {
        int width, height;
        float match;
        bool shifted;
    };
    // Width over height decides. 1080/2160 is exactly 0.5, which already matches the width (0) but
    // does not shift yet; 1125/2436 is about 0.46 and does both; 1080/1920 is 0.5625 and does
    // neither.
    for (const Case& c : {Case{1080, 2160, 0.0f, false}, Case{1125, 2436, 0.0f, true}, Case{1080, 1920, 1.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine::Screen::setSize(c.width, c.height);
        Engine::Object* canvas = Engine::Object::create("Canvas");
        canvas->addComponent<Engine::Canvas>();
        auto* scaler = canvas->addComponent<Engine::CanvasScaler>();
        // Starts between the two possible results, so either one shows that the component wrote
        // it.
        scaler->setMatchWidthOrHeight(0.5f);
        canvas->addComponent<AutoReferenceResolutionMatch>();
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match);

        Engine::Object* element = Engine::Object::create("Element", canvas);
        auto* rect = Engine::RectTransform::ensure(element);
        rect->setAnchoredPosition({10, 20});
        auto* adjust = element->addComponent<Corvex::UIIphoneXAnchoredPositionAdjust>();
        adjust->m_anchoredPositionOffset = {0, -40};
        adjust->adjust();
        // The offset is added to the position: 20 - 40 = -20.
        EXPECT_EQ(rect->anchoredPosition().y, c.shifted ? -20.0f : 20.0f);
        Engine::Object::destroyImmediate(canvas);
    }
}

TEST_F(ScreenFitTest, NarrowScreensGrowTheOrthographicSize) {
    struct Case {
        float refWidth, refHeight, size;
    };
    Engine::Screen::setSize(1080, 1920);
    // The screen's ratio is 0.5625. A 720x1280 reference has the same ratio and keeps size 5. For
    // 1080x1800 the ratio is 0.6, and 0.5625 / 0.6 = 0.9375, so the size grows to 5 / 0.9375,
    // about 5.33. For 1080x2160 the screen is the wider one and the size stays.
    for (const Case& c : {Case{720, 1280, 5.0f}, Case{1080, 1800, 5.0f / 0.9375f}, Case{1080, 2160, 5.0f}}) {
        Engine::Object* canvas = Engine::Object::create("Canvas");
        auto* scaler = canvas->addComponent<Engine::CanvasScaler>();
        scaler->setReferenceResolution({c.refWidth, c.refHeight});
        Engine::Object* cameraObject = Engine::Object::create("Camera");
        auto* camera = cameraObject->addComponent<Engine::Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(5.0f);
        {
            // The batch delays awakening to the end of this block, so the scaler is already
            // assigned when the component reads it.
            Engine::AwakeBatch batch;
            cameraObject->addComponent<Corvex::AutoOrthographicSizeMatch>()->m_mainCanvasScaler = scaler;
        }
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4f) << c.refWidth << "x" << c.refHeight;
        Engine::Object::destroyImmediate(canvas);
        Engine::Object::destroyImmediate(cameraObject);
    }
}

TEST_F(ScreenFitTest, FrameRateLineIsSmoothedAndSizedFromTheScreen) {
    Engine::Screen::setSize(1080, 2400);
    auto* fps = Engine::Object::create("FPS")->addComponent<FPSDisplay>();
    fps->m_position = {10, 30};
    Engine::Driver::step(0.02f);
    // Each step moves the value a tenth of the way to the frame time: from 0, 0.1 * 0.02 = 0.002.
    EXPECT_NEAR(fps->deltaTime, 0.002f, 1e-6f);
    Engine::Driver::run(200, 0.02f);
    // After 200 more steps the remaining gap has shrunk by 0.9 to the power of 200, far below the
    // tolerance.
    EXPECT_NEAR(fps->deltaTime, 0.02f, 1e-5f);

    const auto& labels = Engine::DebugOverlay::lastPass();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "20.0 ms (50 fps)");
    // Position comes from m_position and width from the screen. The height and the font size are
    // 2% of the screen height: 2400 * 0.02 = 48.
    EXPECT_EQ(labels[0].rect, Engine::Rect(10, 30, 1080, 48));
    EXPECT_EQ(labels[0].style.fontSize, 48);
    EXPECT_EQ(labels[0].style.alignment, Engine::TextAnchor::UpperLeft);

    Engine::Rect rect(0, 0, 100, 48);
    fps->drawLabel(rect, "x", fps->getStyle());
    // drawLabel changes the rectangle passed in: the top moves from 0 to 15 and the height drops
    // from 48 to 33, so the bottom edge stays at 48.
    EXPECT_EQ(rect, Engine::Rect(0, 15, 100, 33)) << "top moves down, bottom stays";

    Engine::Object::destroyImmediate(fps->object());
    // One more frame is needed for the overlay to make a pass without the destroyed label.
    Engine::Driver::step();
    EXPECT_TRUE(Engine::DebugOverlay::lastPass().empty());
}
