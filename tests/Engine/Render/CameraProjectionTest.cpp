/*
 * Checks camera conversions between world, viewport and screen space, and the visibility reports
 * built on them. Conversions are tested both by going there and back and against points worked out
 * by hand, since a round trip alone would miss an error that cancels itself. The culling tests
 * move spheres, call update with a camera and look at which changes reach the callback; nothing is
 * reported between updates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Render/CameraProjection.h"
#include "Engine/Render/CullingGroup.h"

using namespace Engine;

namespace {

void expectNear(Vector3 a, Vector3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

// Sits at z = -10 looking along +z, so points on the z = 0 plane have depth 10 while unrotated.
// Both view sizes are set, and the flag picks which one counts.
CameraProjection sideCamera(bool ortho) {
    CameraProjection cam;
    cam.position = {3, 2, -10};
    cam.orthographic = ortho;
    cam.orthographicSize = 6.5f;
    cam.fieldOfView = 60.0f;
    cam.pixelRect = Rect(0, 0, 720, 1280);
    return cam;
}

}  // namespace

TEST(CameraProjection, ConversionsRoundTripForBothProjections) {
    const Vector3 worldPoints[] = {{0, 0, 0}, {3, 2, 5}, {-4.5f, 7.25f, 0.5f}, {10, -3, 40}};
    for (bool ortho : {true, false}) {
        for (Quaternion rot : {Quaternion::identity(), Quaternion::euler(10, -20, 5)}) {
            CameraProjection cam = sideCamera(ortho);
            cam.rotation = rot;
            for (Vector3 w : worldPoints) {
                Vector3 vp = cam.worldToViewportPoint(w);
                // The viewport point keeps the depth in z; without it the way back could not tell
                // points on the same ray apart.
                expectNear(cam.viewportToWorldPoint(vp), w, 2e-3f, ortho ? "ortho viewport" : "persp viewport");
                Vector3 sp = cam.worldToScreenPoint(w);
                expectNear(cam.screenToWorldPoint(sp), w, 2e-3f, ortho ? "ortho screen" : "persp screen");
                expectNear(cam.screenToViewportPoint(sp), vp, 1e-4f, "screen to viewport");
            }
        }
    }
}

TEST(CameraProjection, KnownPointsLandWhereTheViewPutsThem) {
    CameraProjection ortho = sideCamera(true);
    // The camera's own x/y is the view's centre; the top edge is orthographic size above it.
    expectNear(ortho.worldToViewportPoint({3, 2, 0}), {0.5f, 0.5f, 10}, 1e-5f, "centre");
    expectNear(ortho.worldToViewportPoint({3, 2 + 6.5f, 0}), {0.5f, 1.0f, 10}, 1e-5f, "top");
    // Half the height times the aspect ratio: 6.5 * 0.5625 = 3.656. A point that far right of the
    // camera lands on pixel column 720, at mid-height 640.
    float halfWidth = 6.5f * 720.0f / 1280.0f;
    expectNear(ortho.worldToScreenPoint({3 + halfWidth, 2, 0}), {720, 640, 10}, 1e-2f, "right edge");
    Rect view = ortho.worldViewRect(10);
    EXPECT_NEAR(view.x, 3 - halfWidth, 1e-4f);
    EXPECT_NEAR(view.height, 13.0f, 1e-4f);

    CameraProjection persp = sideCamera(false);
    // At depth d the half height is d * tan(30 degrees).
    float d = 10.0f, halfH = d * std::tan(30.0f * 3.14159265f / 180.0f);
    expectNear(persp.worldToViewportPoint({3, 2 + halfH, 0}), {0.5f, 1.0f, 10}, 1e-4f, "persp top");

    Ray ray = persp.screenPointToRay({360, 640 + 320, 0});
    // Solves for where the ray crosses the z = 0 plane. Projecting that point must return the
    // pixel the ray started from, which ties the ray and the projection together.
    Vector3 onPlane = ray.getPoint((0.0f - ray.origin.z) / ray.direction.z);
    Vector3 back = persp.worldToScreenPoint(onPlane);
    EXPECT_NEAR(back.x, 360, 1e-2f);
    EXPECT_NEAR(back.y, 960, 1e-2f);
    Ray orthoRay = ortho.screenPointToRay({100, 200, 0});
    expectNear(orthoRay.direction, {0, 0, 1}, 1e-6f, "ortho ray");
}

// The view is square and spans -5 to 5 on both axes. The sphere at 5.5 with radius 1 reaches in to
// 4.5 and so counts as visible although its centre is outside. The array is shared with the group,
// so tests can move spheres without setting them again.
class CullingGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        cam.orthographic = true;
        cam.orthographicSize = 5;
        cam.position = {0, 0, -10};
        cam.pixelRect = Rect(0, 0, 100, 100);
        spheres = std::make_shared<std::vector<BoundingSphere>>(3);
        (*spheres)[0] = {{0, 0, 0}, 1};     // in view
        (*spheres)[1] = {{50, 0, 0}, 1};    // far to the right
        (*spheres)[2] = {{5.5f, 0, 0}, 1};  // overlapping the right edge
        group.setBoundingSpheres(spheres);
        group.setBoundingSphereCount(3);
        group.setOnStateChanged([this](const CullingGroupEvent& e) { events.push_back(e); });
    }
    CameraProjection cam;
    std::shared_ptr<std::vector<BoundingSphere>> spheres;
    CullingGroup group;
    std::vector<CullingGroupEvent> events;
};

TEST_F(CullingGroupTest, ReportsOnlyChangesAndNeverASphereThatStaysOut) {
    group.update(cam);
    // Spheres start out as not visible, so the first update reports the two in view, in index
    // order, and stays silent about sphere 1.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].index, 0);
    EXPECT_TRUE(events[0].hasBecomeVisible());
    EXPECT_EQ(events[1].index, 2);
    events.clear();
    group.update(cam);
    group.update(cam);
    EXPECT_TRUE(events.empty());

    // The owner moves spheres in place.
    (*spheres)[0].position = {-40, 0, 0};
    (*spheres)[1].position = {49, 0, 0};  // still out
    group.update(cam);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].index, 0);
    EXPECT_TRUE(events[0].hasBecomeInvisible());
    EXPECT_FALSE(group.isVisible(0));
    EXPECT_TRUE(group.isVisible(2));
}

TEST_F(CullingGroupTest, CountLimitsSpheresAndDisposeStopsReports) {
    group.setBoundingSphereCount(1);
    group.update(cam);
    ASSERT_EQ(events.size(), 1u);
    {
        LogCapture cap;
        // The array holds 3 spheres, so a count of 9 is cut to 3 and logged as an error.
        group.setBoundingSphereCount(9);
        EXPECT_EQ(group.boundingSphereCount(), 3);
        EXPECT_TRUE(cap.contains(LogType::Error, "outside the array"));
    }
    group.dispose();
    (*spheres)[0].position = {-40, 0, 0};
    // Sphere 0 has just left the view and would be reported here if the group were still active.
    group.update(cam);
    EXPECT_EQ(events.size(), 1u);
}

TEST(CullingGroupPerspective, SpheresBehindOrBeyondTheClipPlanesAreOut) {
    CameraProjection cam;
    cam.pixelRect = Rect(0, 0, 100, 100);
    EXPECT_TRUE(cam.sphereVisible({0, 0, 10}, 0.5f));
    EXPECT_FALSE(cam.sphereVisible({0, 0, -10}, 0.5f));
    EXPECT_FALSE(cam.sphereVisible({0, 0, 2000}, 0.5f));
    // Just outside the right side plane, then touching it.
    float edge = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    // The side plane leans 30 degrees, so the distance to it is the x offset times cos 30: 1.5
    // gives 1.30, more than the radius of 1, and 0.9 gives 0.78, less than it.
    EXPECT_FALSE(cam.sphereVisible({edge + 1.5f, 0, 10}, 1.0f));
    EXPECT_TRUE(cam.sphereVisible({edge + 0.9f, 0, 10}, 1.0f));
}

TEST(CullingGroupLifetime, CallbackMayDestroyItsOwnGroup) {
    CameraProjection cam;
    cam.orthographic = true;
    cam.position = {0, 0, -10};
    cam.pixelRect = Rect(0, 0, 100, 100);
    // All three spheres are in view, so two more reports would be due when the first callback
    // destroys the group. The update still running must then stop without touching the group
    // again, leaving exactly one call.
    auto spheres = std::make_shared<std::vector<BoundingSphere>>(3, BoundingSphere{{0, 0, 0}, 1});
    auto group = std::make_unique<CullingGroup>();
    group->setBoundingSpheres(spheres);
    group->setBoundingSphereCount(3);
    int calls = 0;
    group->setOnStateChanged([&](const CullingGroupEvent&) {
        ++calls;
        group.reset();
    });
    group->update(cam);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(group, nullptr);
}
