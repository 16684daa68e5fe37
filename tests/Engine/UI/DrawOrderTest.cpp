/*
 * Checks the flat list of graphics that UIDrawOrder builds from the canvases: its order, the alpha
 * each item ends up with and the masks that clip it. The tests change the hierarchy, the sorting
 * keys, the groups or the masks, then collect again and compare, so each expectation describes the
 * scene as it stands at that moment. One test collects into the same vector over and over to show
 * that reuse gives the same result as a new list. The last one covers the sizes and clamped values
 * of the graphics themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDrawOrder.h"
#include "UIFixture.h"

using namespace Engine;

namespace {
class DrawOrderTest : public UIFixture {
protected:
    // Reduces the collected items to object names, first drawn to last drawn, so a whole draw
    // order can be compared in one expectation.
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const UIDrawItem& item : UIDrawOrder::collect()) out.push_back(item.graphic->object()->name());
        return out;
    }
};
}  // namespace

TEST_F(DrawOrderTest, SiblingsThenSortingOrderThenOverridingCanvases) {
    RectTransform* a = rect(canvasObject, "A", {0, 0}, {10, 10});
    rect(a->object(), "A1", {0, 0}, {10, 10});
    rect(canvasObject, "B", {0, 0}, {10, 10});
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "A1", "B"}));
    // A1 moves along with its parent: a graphic comes before its children, and a whole subtree
    // comes before the next sibling.
    a->object()->setAsLastSibling();
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "A1"}));

    // A nested canvas that overrides sorting is drawn by its own order; one that does not stays in place.
    auto* nested = a->object()->addComponent<Canvas>();
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "A1"}));
    nested->setOverrideSorting(true);
    // A is still the last sibling, but -1 sorts below the canvas that holds B, so A and A1 move
    // from after B to before it.
    nested->setSortingOrder(-1);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "A1", "B"}));
    nested->setEnabled(false);  // a disabled canvas hides its subtree
    EXPECT_EQ(names(), std::vector<std::string>{"B"});
    nested->setEnabled(true);

    Object* second = Object::create("Second");
    auto* secondCanvas = second->addComponent<Canvas>();
    rect(second, "S", {0, 0}, {10, 10});
    // The keys in play are now -5 for S, -1 for the nested canvas and the fixture canvas's own, so
    // S leads; at 5 it trails them all.
    secondCanvas->setSortingOrder(-5);
    EXPECT_EQ(names().front(), "S");
    secondCanvas->setSortingOrder(5);
    EXPECT_EQ(names().back(), "S");
    // The renderer reads each graphic's place as its depth.
    auto items = UIDrawOrder::collect();
    // Depths run on from 0 to 3 over A, A1, B and S instead of starting again in each canvas.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].graphic->depth(), static_cast<int>(i));
}

TEST_F(DrawOrderTest, GroupAlphaMultipliesAndMasksHideTheirOwnGraphicOnRequest) {
    // The final false leaves the object without an Image, so Leaf is the only graphic and front()
    // below is sure to be it.
    RectTransform* outer = rect(canvasObject, "Outer", {0, 0}, {100, 100}, false);
    RectTransform* inner = rect(outer->object(), "Inner", {0, 0}, {100, 100}, false);
    RectTransform* leaf = rect(inner->object(), "Leaf", {0, 0}, {50, 50});
    leaf->object()->getComponent<Image>()->setColor(Color(1, 1, 1, 0.5f));
    outer->object()->addComponent<CanvasGroup>()->setAlpha(0.5f);
    auto* innerGroup = inner->object()->addComponent<CanvasGroup>();
    innerGroup->setAlpha(0.4f);
    // Colour alpha 0.5 times the outer group's 0.5 times the inner group's 0.4 gives 0.1.
    EXPECT_NEAR(UIDrawOrder::collect().front().alpha, 0.5f * 0.5f * 0.4f, 1e-6f);
    // Only the groups count here, 0.5 * 0.4, so Leaf's own colour alpha is left out.
    EXPECT_NEAR(CanvasGroup::effectiveAlpha(leaf->object()), 0.2f, 1e-6f);
    innerGroup->setIgnoreParentGroups(true);
    // Outer's 0.5 drops out, which leaves Leaf's colour alpha and the inner group: 0.2.
    EXPECT_NEAR(UIDrawOrder::collect().front().alpha, 0.5f * 0.4f, 1e-6f);
    innerGroup->setAlpha(7.0f);  // clamped
    EXPECT_FLOAT_EQ(innerGroup->alpha(), 1.0f);

    // Inner gets a graphic of its own, so the list becomes Inner's image followed by Leaf, and
    // Leaf at index 1 carries Inner as its clip.
    auto* maskImage = inner->object()->addComponent<Image>();
    auto* mask = inner->object()->addComponent<Mask>();
    auto items = UIDrawOrder::collect();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].clip, inner);
    mask->setShowMaskGraphic(false);
    items = UIDrawOrder::collect();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NE(items[0].graphic, maskImage);
}

// Canvases with the same sorting key keep the order they were enabled in, whatever the keys around them.
TEST_F(DrawOrderTest, SortingRootsWithEqualKeysStayInTheOrderTheyWereEnabled) {
    struct Root {
        const char* name;
        int layer, order;
    };
    // Layer is compared before order, so S on layer 1 comes last although its order is 0. Equal
    // keys are deliberately interleaved: Q and T share (0, 1), while P, R and U share (0, 2).
    const std::vector<Root> roots = {{"P", 0, 2}, {"Q", 0, 1}, {"R", 0, 2}, {"S", 1, 0}, {"T", 0, 1}, {"U", 0, 2}};
    for (const Root& r : roots) {
        auto* c = Object::create(r.name)->addComponent<Canvas>();
        c->setSortingLayerId(r.layer);
        c->setSortingOrder(r.order);
    }
    // This puts it in the same key as Q and T, ahead of both.
    canvas->setSortingOrder(1);  // the fixture's canvas, enabled first
    std::vector<std::string> order;
    for (Canvas* c : UIDrawOrder::sortingRoots()) order.push_back(c->object()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Q", "T", "P", "R", "U", "S"}));
    // A canvas disabled and enabled again goes behind the others of its key.
    Object::find("Q")->getComponent<Canvas>()->setEnabled(false);
    Object::find("Q")->getComponent<Canvas>()->setEnabled(true);
    std::vector<Canvas*> kept;
    // The form that fills a caller's vector must give the same order as the one that returns a new
    // list.
    UIDrawOrder::sortingRoots(kept);
    order.clear();
    for (Canvas* c : kept) order.push_back(c->object()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "T", "Q", "P", "R", "U", "S"}));
}

// A list kept from frame to frame and collected into again reads exactly as a fresh collection, through
// changes that shrink it, grow it and move its masks (no item keeps a clip or a graphic of an earlier frame).
TEST_F(DrawOrderTest, AKeptListCollectedAgainMatchesAFreshCollection) {
    RectTransform* panel = rect(canvasObject, "Panel", {0, 0}, {200, 200});
    RectTransform* list = rect(panel->object(), "List", {0, 0}, {100, 100});
    for (int i = 0; i < 4; ++i) rect(list->object(), "Row" + std::to_string(i), {0, 0}, {10, 10});
    rect(canvasObject, "Top", {0, 0}, {10, 10});
    auto* mask = list->object()->addComponent<Mask>();
    auto* group = panel->object()->addComponent<CanvasGroup>();

    std::vector<UIDrawItem> kept;
    // An ASSERT inside a lambda leaves only the lambda, so a size mismatch skips the item loop,
    // which would index out of range, and the later steps still run.
    auto same = [&](const char* step) {
        UIDrawOrder::collect(kept);
        const std::vector<UIDrawItem> fresh = UIDrawOrder::collect();
        ASSERT_EQ(kept.size(), fresh.size()) << step;
        for (size_t i = 0; i < fresh.size(); ++i) {
            EXPECT_EQ(kept[i].graphic, fresh[i].graphic) << step << " item " << i;
            EXPECT_EQ(kept[i].sortingCanvas, fresh[i].sortingCanvas) << step << " item " << i;
            EXPECT_EQ(kept[i].clip, fresh[i].clip) << step << " item " << i;
            EXPECT_EQ(kept[i].clips, fresh[i].clips) << step << " item " << i;
            EXPECT_FLOAT_EQ(kept[i].alpha, fresh[i].alpha) << step << " item " << i;
        }
    };
    same("first");
    // Panel, List, four rows and Top make seven, which puts Row0 at index 2.
    ASSERT_EQ(kept.size(), 7u);
    EXPECT_EQ(kept[2].clip, list);
    group->setAlpha(0.5f);
    same("faded");
    // Hiding List takes its four rows with it, so only Panel and Top are left.
    list->object()->setActive(false);
    same("rows hidden");
    EXPECT_EQ(kept.size(), 2u);
    list->object()->setActive(true);
    mask->setEnabled(false);
    same("rows shown, unmasked");
    // Slot 2 held Row0 clipped by List at the start; after shrinking and growing again it must
    // come back with no clip.
    EXPECT_EQ(kept[2].clip, nullptr);
    EXPECT_TRUE(kept[2].clips.empty());
    panel->object()->addComponent<Mask>();
    mask->setEnabled(true);
    same("two masks");
    // Nested masks are listed from the outermost inwards.
    EXPECT_EQ(kept[2].clips, (std::vector<RectTransform*>{panel, list}));
}

TEST_F(DrawOrderTest, ImagesKeepTheirVisualStateAndNativeSize) {
    RectTransform* r = rect(canvasObject, "Icon", {0, 0}, {10, 10});
    auto* image = r->object()->getComponent<Image>();
    image->setSprite("fish_001", {64, 32});
    image->setType(Image::Type::Filled);
    image->setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    // Every ordered comparison with NaN is false, so a plain range check can let it through; the
    // amount has to stay at 1.
    image->setFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->setNativeSize();
    EXPECT_EQ(r->rect().size(), Vector2(64, 32));
    EXPECT_EQ(image->spriteName(), "fish_001");
    auto* label = rect(canvasObject, "Label", {0, 0}, {10, 10}, false)->object()->addComponent<Text>();
    label->setText("ab\ncdef");
    label->setFontSize(10);
    label->setNativeSize();
    // The longer line has four Latin glyphs of half the font size, 4 * 5 = 20, and the two lines
    // are each 10 * 1.15 high.
    EXPECT_EQ(label->rectTransform()->rect().size(), Vector2(20, 10 * 1.15f * 2));
}
