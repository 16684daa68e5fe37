/*
 * Checks that a canvas drawn by a camera lines up with screen pixels in both directions and that
 * taps find its buttons. The first test carries world points through one camera to a pixel,
 * through a second camera onto the canvas and back again, for an orthographic and then a
 * perspective world camera. The second taps a button on a canvas seen in perspective, then takes
 * the camera away. Both tests build their cameras with one helper and use the canvas that
 * UIFixture supplies.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransformUtility.h"
#include "UIFixture.h"

using namespace Engine;

namespace {
class CameraCanvasTest : public UIFixture {
protected:
    Camera* makeCamera(bool ortho, Vector3 pos, Vector3 euler) {
        Object* o = Object::create(ortho ? "OrthoCamera" : "PerspectiveCamera");
        auto* cam = o->addComponent<Camera>();
        cam->setOrthographic(ortho);
        cam->setOrthographicSize(7.5f);
        cam->setFieldOfView(50.0f);
        o->transform()->setPosition(pos);
        o->transform()->setEulerAngles(euler);
        return cam;
    }
};
}  // namespace

TEST_F(CameraCanvasTest, WorldToCanvasAndBackRoundTripThroughBothCameraKinds) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* world = makeCamera(ortho, {2, 3, -20}, {10, -15, 0});
        // Stands about 1000 units above the world camera, so the canvas lies far from the points
        // and only the pixel coordinates link the two.
        Camera* ui = makeCamera(true, {0, 1000, -10}, {0, 0, 0});
        canvas->setRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
        canvas->setWorldCamera(ui);
        canvas->setPlaneDistance(50);
        Canvas::forceUpdateCanvases();
        RectTransform* root = canvas->rectTransform();
        // The canvas fills the UI camera's view exactly.
        Vector2 corner = RectTransformUtility::worldToScreenPoint(ui, root->worldCorners()[2]);
        EXPECT_NEAR(corner.x, 1080.0f, 0.05f);
        EXPECT_NEAR(corner.y, 1920.0f, 0.05f);

        const Vector3 points[] = {{0, 0, 0}, {4, -2, 5}, {-3, 6, 12}};
        for (Vector3 p : points) {
            // World point -> screen (world camera) -> canvas local (UI camera).
            Vector3 screen = world->worldToScreenPoint(p);
            Vector2 local;
            // A failure ends the test here, since the way back would start from a meaningless
            // local point.
            ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(root, screen.xy(), ui, local));
            // Back: canvas local -> world on the canvas -> screen (UI camera) -> world at the same depth.
            Vector3 onCanvas = root->transform()->transformPoint(Vector3(local));
            Vector2 again = RectTransformUtility::worldToScreenPoint(ui, onCanvas);
            EXPECT_NEAR(again.x, screen.x, 0.05f);
            EXPECT_NEAR(again.y, screen.y, 0.05f);
            // A pixel alone names only a line of sight; screen.z, kept from the outward trip,
            // picks the point on it.
            Vector3 back = world->screenToWorldPoint({again.x, again.y, screen.z});
            EXPECT_NEAR(back.x, p.x, 1e-2f);
            EXPECT_NEAR(back.y, p.y, 1e-2f);
            EXPECT_NEAR(back.z, p.z, 1e-2f);
        }
        Object::destroyImmediate(world->object());
        Object::destroyImmediate(ui->object());
    }
}

TEST_F(CameraCanvasTest, PointersReachCameraCanvasesThroughTheirCamera) {
    Camera* ui = makeCamera(false, {0, 0, -10}, {0, 0, 0});
    canvas->setRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(ui);
    RectTransform* box = rect(canvasObject, "Box", {200, 300}, {100, 100});
    int clicks = 0;
    box->object()->addComponent<Button>()->onClick().addListener([&] { ++clicks; });
    tap(screenAt({200, 300}));
    EXPECT_EQ(clicks, 1);
    // Box spans x 150..250 and y 250..350, so this tap misses it and the count stays at 1.
    tap(screenAt({0, 0}));
    EXPECT_EQ(clicks, 1);
    // Without a camera a camera canvas behaves as an overlay.
    canvas->setWorldCamera(nullptr);
    tap(screenAt({200, 300}));
    EXPECT_EQ(clicks, 2);
}
