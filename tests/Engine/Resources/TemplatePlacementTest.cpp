// A template copy placed under a UI parent keeps the layout its file wrote: the root's anchors take it to the
// parent's edges and the rects inside anchor in the root's final size, wherever the parent's pivot lies.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/UI/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

// A bar along the top edge with a badge in its top-left corner and a button in its bottom-right one.
const char* kTopBar = R"({ "root": {
    "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 110], "anchoredPosition": [0, 0] },
    "children": [
      { "name": "Badge", "rect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [60, 40], "anchoredPosition": [20, -10] } },
      { "name": "Button", "rect": { "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [80, 50], "anchoredPosition": [-16, 8] } } ] } })";

// A panel filling its parent with a margin, holding a strip stretched over its lower half.
const char* kFill = R"({ "root": {
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40] },
    "children": [
      { "name": "Strip", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0] } } ] } })";

// A box in the middle, as fixed layouts write it.
const char* kCentred = R"({ "root": {
    "rect": { "sizeDelta": [200, 100], "anchoredPosition": [30, -40] },
    "children": [ { "name": "Dot", "rect": { "sizeDelta": [10, 10], "anchoredPosition": [-50, 0] } } ] } })";

struct Corner {
    float xMin, yMin, xMax, yMax;
};

class TemplatePlacementTest : public TestSupport::EngineFixture, public ::testing::WithParamInterface<Engine::Vector2> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::TemplateLoader::clearCache();
        Engine::Scenes::registerScene("Start", [] {});
        Engine::Scenes::loadScene("Start");
        auto report = Engine::TemplateLoader::loadTexts(
            {{"TestPlace/TopBar", kTopBar}, {"TestPlace/Fill", kFill}, {"TestPlace/Centred", kCentred}});
        ASSERT_TRUE(report.ok()) << report.errors.front().message;
        // A 720x1280 screen-like parent whose lower-left corner is the world origin.
        m_parent = Engine::Object::create("Canvas");
        Engine::RectTransform* rect = Engine::RectTransform::ensure(m_parent);
        rect->setSizeDelta({720, 1280});
        rect->setPivot(GetParam());
        m_parent->transform()->setPosition({720 * GetParam().x, 1280 * GetParam().y, 0});
    }
    void TearDown() override {
        for (const auto& p : Engine::Templates::paths())
            if (p.rfind("TestPlace/", 0) == 0) Engine::Templates::unregisterTemplate(p);
        EngineFixture::TearDown();
    }

    Engine::Object* place(const std::string& path) {
        auto tmpl = Engine::Resources::loadTemplate(path);
        return tmpl ? Engine::instantiate(*tmpl, m_parent) : nullptr;
    }
    static Corner corners(Engine::Object* o) {
        const auto c = Engine::RectTransform::of(o)->worldCorners();
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
    static void expectAt(Engine::Object* o, Corner want) {
        ASSERT_NE(o, nullptr);
        const Corner got = corners(o);
        EXPECT_NEAR(got.xMin, want.xMin, 1e-3f) << o->name();
        EXPECT_NEAR(got.yMin, want.yMin, 1e-3f) << o->name();
        EXPECT_NEAR(got.xMax, want.xMax, 1e-3f) << o->name();
        EXPECT_NEAR(got.yMax, want.yMax, 1e-3f) << o->name();
    }

    Engine::Object* m_parent = nullptr;
};

TEST_P(TemplatePlacementTest, ARootAnchoredToAnEdgeSitsOnThatEdgeAndItsChildrenInItsCorners) {
    Engine::Object* bar = place("TestPlace/TopBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent(), m_parent);
    Engine::RectTransform* rect = Engine::RectTransform::of(bar);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0, 1));
    expectAt(bar, {0, 1170, 720, 1280});
    expectAt(bar->findChild("Badge"), {20, 1230, 80, 1270});
    expectAt(bar->findChild("Button"), {624, 1178, 704, 1228});
}

TEST_P(TemplatePlacementTest, AStretchedRootFillsItsParentAndItsStretchedChildrenFollow) {
    Engine::Object* fill = place("TestPlace/Fill");
    ASSERT_NE(fill, nullptr);
    expectAt(fill, {20, 20, 700, 1260});
    expectAt(fill->findChild("Strip"), {20, 20, 700, 640});
}

TEST_P(TemplatePlacementTest, ACentredFixedLayoutStaysWhereItWasWritten) {
    Engine::Object* box = place("TestPlace/Centred");
    ASSERT_NE(box, nullptr);
    expectAt(box, {290, 550, 490, 650});
    expectAt(box->findChild("Dot"), {335, 595, 345, 605});
}

// The parent's pivot moves its rect around its own origin; the placement must not depend on it.
INSTANTIATE_TEST_SUITE_P(ParentPivots, TemplatePlacementTest,
                         ::testing::Values(Engine::Vector2(0.5f, 0.5f), Engine::Vector2(0, 0), Engine::Vector2(1, 0.25f)));

}  // namespace
