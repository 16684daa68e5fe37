/*
 * Checks the rect geometry of UI elements in two layers: the pure arithmetic that turns anchors,
 * pivot and size delta into a rect, then live elements under a canvas. The first tests call the
 * static layout functions on plain values and need no scene. The others use the fixture's 1080 x
 * 1920 canvas, change a parent, transform or scaler, and read back the rects, offsets and world
 * corners that follow from it. Expected numbers are worked out by hand from the canvas centre at
 * (540, 960).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectLayout.h"
#include "UIFixture.h"

using namespace Engine;

// Size is the anchor span times the parent size plus sizeDelta, and the rect's minimum is minus
// pivot times size. In the second case the span is the whole parent, so the size is 200 - 20 by
// 100 - 10 and the minimum is (-90, -45). The reference point lies between the anchors at the
// pivot's fraction: in the last case x is -100 + 0.5 * 200 = 0 and y stays on the bottom edge,
// -50.
TEST(RectLayout, SizesAndReferencePointsFromAnchorsAndPivot) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta;
        Rect expectRect;
        Vector2 expectReference;  // parent rect (-100,-50,200,100)
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {-20, -10, 40, 20}, {0, 0}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {-90, -45, 180, 90}, {0, 0}},
        {{0, 1}, {0, 1}, {0, 1}, {30, 30}, {0, -30, 30, 30}, {-100, 50}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-100, 0, 200, 40}, {0, -50}},
    };
    const Rect parent(-100, -50, 200, 100);
    for (const auto& c : cases) {
        RectAnchors a{c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta};
        EXPECT_EQ(RectLayout::localRect(parent.size(), a), c.expectRect);
        EXPECT_EQ(RectLayout::anchorReference(parent, a), c.expectReference);
    }
}

// Moving one edge has to change both position and size delta, or the opposite edge would move too.
// After the first call the size delta is (-10, -20) and the position (5, 10); after the second
// they are (-15, -25) and (2.5, 7.5). With the pivot in the middle that gives 2.5 - 7.5 = -5 for
// the right edge and 2.5 + 7.5 = 10 for the left.
TEST(RectLayout, OffsetsMoveOneEdgeOnly) {
    RectAnchors a{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}};
    Vector2 pos{0, 0};
    RectLayout::setOffsetMin({10, 20}, pos, a);
    EXPECT_EQ(RectLayout::offsetMin(pos, a), Vector2(10, 20));
    EXPECT_EQ(RectLayout::offsetMax(pos, a), Vector2(0, 0));
    RectLayout::setOffsetMax({-5, -5}, pos, a);
    EXPECT_EQ(RectLayout::offsetMin(pos, a), Vector2(10, 20));
    EXPECT_EQ(RectLayout::offsetMax(pos, a), Vector2(-5, -5));
    EXPECT_EQ(a.sizeDelta, Vector2(-15, -25));
}

class RectTransformTest : public UIFixture {};

TEST_F(RectTransformTest, CanvasCoversTheScreenAndScalerMatchesWidthOrHeight) {
    RectTransform* root = canvas->rectTransform();
    EXPECT_EQ(root->rect().size(), Vector2(1080, 1920));
    auto corners = root->worldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, so world units on this canvas equal
    // screen pixels.
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(1080, 1920, 0));

    auto* scaler = canvasObject->addComponent<CanvasScaler>();
    scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({720, 1280});
    struct Case {
        float match;
        float expect;
    };
    // 1080/720 = 1.5 and 1920/1280 = 1.5; on a 1080 x 2400 screen width gives 1.5 and height 1.875.
    Screen::setSize(1080, 2400);
    // A match of 0 follows the width and 1 the height. Halfway is the geometric mean, about 1.677,
    // not the plain average of 1.6875.
    for (const Case& c : {Case{0.0f, 1.5f}, Case{1.0f, 1.875f}, Case{0.5f, std::sqrt(1.5f * 1.875f)}}) {
        scaler->setMatchWidthOrHeight(c.match);
        // The update comes after the new match value, so that the scale factor and rect read below
        // belong to it.
        Canvas::forceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.expect, 1e-4f);
        // The rect is measured in unscaled units, so it shrinks as the factor grows: 1080 / 1.875
        // = 576.
        EXPECT_NEAR(root->rect().width, 1080.0f / c.expect, 1e-2f);
        // The canvas still covers the screen exactly.
        EXPECT_EQ(root->worldCorners()[2], Vector3(1080, 2400, 0));
    }
}

TEST_F(RectTransformTest, StretchedChildrenKeepOffsetsWhenTheParentResizes) {
    RectTransform* panel = rect(canvasObject, "Panel", {0, 0}, {400, 300}, false);
    RectTransform* bar = rect(panel->object(), "Bar", {0, 0}, {0, 0}, false);
    // Stretched along the panel's top edge: the width is the panel's plus -20, while the height is
    // the fixed 50.
    bar->setAnchors({0, 1}, {1, 1});
    bar->setPivot({0.5f, 1});
    bar->setSizeDelta({-20, 50});
    bar->setAnchoredPosition({0, -10});
    RectTransform* corner = rect(panel->object(), "Corner", {0, 0}, {10, 10}, false);
    corner->setAnchors({1, 0}, {1, 0});
    corner->setAnchoredPosition({-5, 5});

    panel->setSizeDelta({600, 500});
    EXPECT_EQ(bar->rect().size(), Vector2(580, 50));
    EXPECT_EQ(bar->anchoredPosition(), Vector2(0, -10));
    // The top right offset is the position plus size delta times (1 - pivot): x is 0 - 20 * 0.5
    // and y is -10 + 50 * 0.
    EXPECT_EQ(bar->offsetMax(), Vector2(-10, -10));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-5, 5));
    // World corners follow: the corner box sits 5 in from the panel's bottom right.
    auto c = corner->worldCorners();
    // The panel is centred on (540, 960). Its bottom right is (840, 710), the box's centre is
    // (835, 715), and half its size of 10 leads to (830, 710).
    EXPECT_EQ(c[0], Vector3(540 + 300 - 5 - 5, 960 - 250 + 5 - 5, 0));
}

// A size listener may destroy part of the subtree whose notices are still to come: those are skipped.
TEST_F(RectTransformTest, ASizeListenerThatDestroysAChildEndsThatChildsNotices) {
    RectTransform* panel = rect(canvasObject, "Panel", {0, 0}, {400, 300}, false);
    RectTransform* bar = rect(panel->object(), "Bar", {0, 0}, {0, 0}, false);
    // Both children stretch with the panel, so the resize changes their sizes too and each would
    // be due a notice.
    bar->setAnchors({0, 1}, {1, 1});
    RectTransform* keep = rect(panel->object(), "Keep", {0, 0}, {0, 0}, false);
    keep->setAnchors({0, 0}, {1, 1});
    std::vector<std::string> heard;
    Object* barObject = bar->object();
    panel->addRectChangedListener([&] {
        heard.push_back("panel");
        // Immediate destruction removes the bar while the panel's resize is still being reported.
        // Clearing the pointer afterwards keeps a second panel notice from destroying it again.
        if (barObject) Object::destroyImmediate(barObject);
        barObject = nullptr;
    });
    bar->addRectChangedListener([&] { heard.push_back("bar"); });
    keep->addRectChangedListener([&] { heard.push_back("keep"); });
    panel->setSizeDelta({600, 500});
    EXPECT_EQ(heard, (std::vector<std::string>{"panel", "keep"}));
    EXPECT_EQ(keep->rect().size(), Vector2(600, 500));
}

TEST_F(RectTransformTest, AnchoredPositionFollowsTheTransformAndBack) {
    RectTransform* box = rect(canvasObject, "Box", {30, 40}, {100, 100}, false);
    EXPECT_EQ(box->transform()->localPosition(), Vector3(30, 40, 0));
    box->transform()->setLocalPosition({-10, 5, 7});
    EXPECT_EQ(box->anchoredPosition3D(), Vector3(-10, 5, 7));
    box->setAnchors({0, 0}, {0, 0});
    EXPECT_EQ(box->anchoredPosition(), Vector2(-10, 5));  // kept across the anchor change
    // With both anchors at the bottom left, the reference point is (-540, -960) from the canvas
    // centre. The local position has to move by that much for the anchored position to stay the
    // same.
    EXPECT_EQ(box->transform()->localPosition(), Vector3(-540 - 10, -960 + 5, 7));
    box->setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 80);
    EXPECT_EQ(box->rect().height, 80.0f);
    // Corner 1 is the top left, so an inset of 20 from the top puts it at 1900.
    EXPECT_NEAR(box->worldCorners()[1].y, 1920.0f - 20.0f, 1e-3f);
}

TEST_F(RectTransformTest, WorldAndCanvasPositionsRoundTrip) {
    RectTransform* panel = rect(canvasObject, "Panel", {100, -200}, {300, 300}, false);
    panel->transform()->setLocalScale({2, 2, 1});
    panel->transform()->setLocalEulerAngles({0, 0, 30});
    // The panel's rect runs from -150 to 150 on both axes. The third and fourth points are just
    // inside it and the last is outside, all far enough from an edge for rounding not to change
    // the answer.
    const Vector2 points[] = {{0, 0}, {10, 20}, {-149, 149.5f}, {149, -149}, {200, 0}};
    for (Vector2 p : points) {
        Vector3 world = panel->transform()->transformPoint(Vector3(p));
        Vector2 local;
        ASSERT_TRUE(panel->localPointOnPlane(world, Vector3::forward(), local));
        EXPECT_NEAR(local.x, p.x, 1e-3f);
        EXPECT_NEAR(local.y, p.y, 1e-3f);
        EXPECT_EQ(panel->containsWorldPoint(world), panel->rect().contains(p));
    }
    // A point is not inside a rect whose plane it cannot reach.
    Vector2 local;
    // The panel is turned about z only, so its plane is still z = 0. A ray along x from z = -5
    // runs parallel to it and never meets it.
    EXPECT_FALSE(panel->localPointOnPlane({0, 0, -5}, {1, 0, 0}, local));
}
