// The list view, the skeleton graphic and nested canvases as template files set them: each field reaches
// the copy, and a copy behaves as one built in code.
#include <gtest/gtest.h>

#include "Engine/Core/Driver.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/UI/RecyclingListView.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "UIFixture.h"

using namespace Engine;

namespace {

// Gives each test an empty loader cache and removes the templates it registered, so that a path
// used by one test cannot affect the next.
class TemplateDeclaredWidgetsTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        TemplateLoader::clearCache();
    }
    void TearDown() override {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: "Test/List" is removed, while a path such as "UI/Test/Row" would stay.
        for (const auto& p : Templates::paths())
            if (p.rfind("Test/", 0) == 0) Templates::unregisterTemplate(p);
        UIFixture::TearDown();
    }
    // Loads one template text under a path and places a copy under the fixture's canvas. Load
    // errors are reported with the first message but do not stop the test, since a fatal assertion
    // cannot be used in a function that returns a value. The result is null when the path was not
    // registered, so callers check it before use.
    Object* load(const char* path, const char* text) {
        auto report = TemplateLoader::loadTexts({{path, text}});
        EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors.front().message);
        auto t = Templates::find(path);
        return t ? instantiate(*t, canvasObject) : nullptr;
    }
};

TEST_F(TemplateDeclaredWidgetsTest, AListViewTakesItsLayoutFromTheFile) {
    // The four numbers all differ, so a value that landed in the wrong field would fail a check.
    Object* o = load("Test/List", R"({ "root": { "components": [
        { "type": "RecyclingListView", "orientation": "Horizontal", "spacing": 12, "paddingStart": 5,
          "paddingEnd": 7, "lookAhead": 40 } ] } })");
    ASSERT_NE(o, nullptr);
    auto* list = o->getComponent<RecyclingListView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->orientation(), RecyclingListView::Orientation::Horizontal);
    EXPECT_FLOAT_EQ(list->spacing(), 12.0f);
    EXPECT_FLOAT_EQ(list->paddingStart(), 5.0f);
    EXPECT_FLOAT_EQ(list->paddingEnd(), 7.0f);
    EXPECT_FLOAT_EQ(list->lookAhead(), 40.0f);
}

TEST_F(TemplateDeclaredWidgetsTest, ASkeletonGraphicReadsItsSkeletonAndPlaysTheStartingAnimation) {
    // Each string in the skeleton list is one line of the description: a name, animations with
    // their length in seconds, an event tied to an animation with its time, and a bone. The last
    // animation has no length on purpose.
    Object* o = load("Test/Skeleton", R"({ "root": { "components": [
        { "type": "SkeletonGraphic", "skeleton": ["name Fish_0001", "animation idle 1.5", "animation swim 0.5",
          "event swim splash 0.25", "bone root - 0 0 0", "animation broken"],
          "startingAnimation": "swim", "startingLoop": false, "timeScale": 2, "unscaledTime": true,
          "color": [1, 0.5, 0.5, 1] } ] } })");
    ASSERT_NE(o, nullptr);
    auto* g = o->getComponent<SkeletonGraphic>();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->skeletonData(), nullptr);
    EXPECT_EQ(g->skeletonData()->name, "Fish_0001");
    // The line without a length is left out.
    ASSERT_EQ(g->skeletonData()->animations.size(), 2u);
    // Animations keep the order of the file, so index 1 is "swim", the one the splash event names.
    EXPECT_EQ(g->skeletonData()->animations[1].events.size(), 1u);
    EXPECT_EQ(g->startingAnimation(), "swim");
    EXPECT_FALSE(g->startingLoop());
    EXPECT_FLOAT_EQ(g->timeScale(), 2.0f);
    EXPECT_TRUE(g->unscaledTime());
    EXPECT_FLOAT_EQ(g->color().g, 0.5f);
    // The animation name is read after one frame, once the graphic has had a chance to start the
    // animation set in the file.
    Driver::step(1.0f / 60.0f);
    EXPECT_EQ(g->animationName(), "swim");
}

TEST_F(TemplateDeclaredWidgetsTest, ANestedCanvasFromAFileSortsAsSetUnderItsRoot) {
    Object* o = load("Test/Nested", R"({ "root": { "children": [
        { "name": "Main", "components": [ { "type": "Canvas", "overrideSorting": true, "sortingOrder": 3 } ] } ] } })");
    ASSERT_NE(o, nullptr);
    // The canvas sits on a child, not on the template's root object, so it has to be looked up by
    // name first.
    Object* main = o->findChild("Main");
    ASSERT_NE(main, nullptr);
    auto* nested = main->getComponent<Canvas>();
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(nested->overrideSorting());
    EXPECT_EQ(nested->sortingOrder(), 3);
    // The copy was placed under the fixture's canvas, which makes that one the root. The
    // overriding sort order does not turn the inner canvas into a root of its own.
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas);
}

}  // namespace
