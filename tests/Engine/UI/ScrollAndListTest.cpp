/*
 * Drives a scroll area and the list view that fills it with reused row views. The fixture builds a
 * 600 x 500 viewport whose content hangs from the top edge; list tests then add a list and a
 * delegate, which supplies the row count, row sizes and views. A reload asks the delegate for the
 * rows in sight, and scrolling or jumping asks again as other rows come into view. Later tests
 * cover normalised positions, dragging with injected touches, and delegates or rows that change
 * the list while it is still working.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RecyclingListView.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "UIFixture.h"

using namespace Engine;

namespace {

// Keeps the row number the delegate gave it apart from the list's own index, so a test can compare
// the two after reuse. It also counts refresh calls.
class Row : public ListRowView {
public:
    void refreshRowView() override { ++refreshes; }
    int boundTo = -1;
    int refreshes = 0;
};

// 1000 rows of 100 units (row 7 is 300).
class Rows : public Component, public RecyclingListDelegate {
public:
    int numberOfRows(RecyclingListView&) override { return count; }
    float rowSize(RecyclingListView&, int row) override { return row == 7 ? 300.0f : 100.0f; }
    // The list picks a recycled or new view for the template, and this only labels it. The cast
    // holds because the template's factory adds a Row; a template without one would break it.
    ListRowView* rowView(RecyclingListView& list, int row) override {
        auto* v = static_cast<Row*>(list.dequeueRowView(rowTemplate));
        if (v) v->boundTo = row;
        return v;
    }
    int count = 1000;
    Template rowTemplate{"UI/Test/Row", [] {
        Object* o = Object::create("Row");
        RectTransform::ensure(o);
        o->addComponent<Row>();
        return o;
    }};
};

// The base set-up has to run first, because the viewport hangs under the canvas object it makes.
// With the content's anchors and pivot on the top edge, an anchored y of 0 shows the top and a
// larger y scrolls further down.
class ScrollAndListTest : public UIFixture {
protected:
    // A 600 x 500 viewport with a content rect anchored to its top.
    void SetUp() override {
        UIFixture::SetUp();
        view = rect(canvasObject, "Scroll", {0, 0}, {600, 500});
        scroll = view->object()->addComponent<ScrollRect>();
        content = rect(view->object(), "Content", {0, 0}, {0, 0}, false);
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setAnchoredPosition({0, 0});
        scroll->setContent(content);
        scroll->setHorizontal(false);
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollAndListTest, ThousandRowsMakeOnlyTheVisibleViews) {
    auto* list = view->object()->addComponent<RecyclingListView>();
    auto* rows = view->object()->addComponent<Rows>();
    list->setDelegate(rows);
    list->reloadData();
    EXPECT_EQ(list->rowCount(), 1000);
    EXPECT_FLOAT_EQ(content->rect().height, 999 * 100 + 300);
    EXPECT_EQ(list->activeViewCount(), 5);  // rows 0..4 fill 500
    EXPECT_EQ(list->createdViewCount(), 5);
    std::set<int> bound;
    for (ListRowView* v : list->activeViews()) {
        bound.insert(static_cast<Row*>(v)->boundTo);
        // The index kept by the list has to agree with the row the delegate was asked for.
        EXPECT_EQ(v->rowIndex(), static_cast<Row*>(v)->boundTo);
    }
    EXPECT_EQ(bound, (std::set<int>{0, 1, 2, 3, 4}));

    // Far down the list the same few views are reused.
    list->jumpToRow(500);
    EXPECT_LE(list->createdViewCount(), 7);
    bound.clear();
    for (ListRowView* v : list->activeViews()) bound.insert(v->rowIndex());
    // The set is ordered, so its first element is the topmost visible row: the jump puts row 500
    // at the top edge.
    EXPECT_EQ(*bound.begin(), 500);
    // Sweeps from the top to 0.02 of the way from the bottom. The content can travel 100200 - 500
    // = 99700 units, so a step moves about 1994, nearly four viewports, and every visible row is
    // replaced.
    for (int step = 0; step < 50; ++step) {
        scroll->setVerticalNormalizedPosition(1.0f - step / 50.0f);
        Driver::step();
    }
    EXPECT_LE(list->createdViewCount(), 8);
    EXPECT_LE(list->activeViewCount() + list->recycledViewCount(), list->createdViewCount());

    list->refreshActiveRowViews();
    // Exactly one refresh shows that the scrolling and reuse above made no refresh calls on these
    // views; only the explicit request did.
    for (ListRowView* v : list->activeViews()) EXPECT_EQ(static_cast<Row*>(v)->refreshes, 1);
    rows->count = 2;
    list->reloadData();
    // Two rows take 200 of the 500 units, so the list stops at the end of the data and does not
    // fill the viewport.
    EXPECT_EQ(list->activeViewCount(), 2);
    list->clearAll();
    Driver::step();
    EXPECT_EQ(list->activeViewCount(), 0);
    EXPECT_EQ(list->recycledViewCount(), 0);
    EXPECT_EQ(content->object()->childCount(), 0);
}

namespace {
// Every tenth row is a header made from its own template.
class Sections : public Rows {
public:
    // Rows 0, 10, 20 and so on use the header template and the rest go through the base class.
    // Header views skip its labelling, so their boundTo stays -1.
    ListRowView* rowView(RecyclingListView& list, int row) override {
        if (row % 10 != 0) return Rows::rowView(list, row);
        return list.dequeueRowView(headerTemplate);
    }
    Template headerTemplate{"UI/Test/Header", [] {
        Object* o = Object::create("Header");
        RectTransform::ensure(o);
        o->addComponent<Row>();
        return o;
    }};
};
}  // namespace

TEST_F(ScrollAndListTest, ViewsAreRecycledPerTemplateAndReloadCanStartAtTheEnd) {
    auto* list = view->object()->addComponent<RecyclingListView>();
    auto* rows = view->object()->addComponent<Sections>();
    rows->count = 100;
    list->setDelegate(rows);
    // The reload argument runs the other way from the scroll position: here 1 means the end of the
    // list, while a vertical normalised position of 1 is the top.
    list->reloadData(1.0f);
    std::set<int> shown;
    for (ListRowView* v : list->activeViews()) shown.insert(v->rowIndex());
    EXPECT_EQ(*shown.rbegin(), 99);
    for (int step = 0; step <= 40; ++step) {
        scroll->setVerticalNormalizedPosition(step / 40.0f);
        Driver::step();
        // A view recycled under the wrong template would show up here, as the path is checked
        // against the row number at every stop from bottom to top.
        for (ListRowView* v : list->activeViews())
            EXPECT_EQ(v->templatePath(), v->rowIndex() % 10 == 0 ? "UI/Test/Header" : "UI/Test/Row");
    }
    // At most one or two headers are ever in sight, so few header views exist.
    int headers = 0;
    for (int i = 0; i < content->object()->childCount(); ++i)
        if (content->object()->child(i)->name() == "Header") ++headers;
    EXPECT_LE(headers, 2);
    EXPECT_LE(list->createdViewCount(), 9);
}

TEST_F(ScrollAndListTest, NormalisedPositionsAndClampedEdges) {
    content->setSizeDelta({0, 2000});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // top
    scroll->setVerticalNormalizedPosition(0.0f);
    // Content of 2000 in a viewport of 500 leaves 1500 to travel, and position 0 is the bottom.
    EXPECT_NEAR(content->anchoredPosition().y, 1500.0f, 1e-3f);
    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    // Beyond the end: clamped lists snap back at once, elastic ones glide back.
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    // This is 300 past the end. The clamped list has to be back at 1500 after one frame, while the
    // elastic one has to be strictly between the two after one frame and close to 1500 after 120
    // more.
    content->setAnchoredPosition({0, 1800});
    Driver::step();
    EXPECT_NEAR(content->anchoredPosition().y, 1500.0f, 1e-3f);
    scroll->setMovementType(ScrollRect::MovementType::Elastic);
    content->setAnchoredPosition({0, 1800});
    Driver::step();
    float afterOne = content->anchoredPosition().y;
    EXPECT_LT(afterOne, 1800.0f);
    EXPECT_GT(afterOne, 1500.0f);
    Driver::run(120);
    EXPECT_NEAR(content->anchoredPosition().y, 1500.0f, 0.5f);
}

TEST_F(ScrollAndListTest, DraggingScrollsAndCancelsTheClickUnderTheFinger) {
    content->setSizeDelta({0, 2000});
    RectTransform* item = rect(content->object(), "Item", {0, 0}, {600, 100});
    item->setAnchors({0.5f, 1}, {0.5f, 1});
    item->setAnchoredPosition({0, -100});  // centred 100 below the content's top, under the finger
    int clicks = 0;
    item->object()->addComponent<Button>()->onClick().addListener([&] { ++clicks; });
    // The viewport's top is 250 above the centre and the item's centre 100 below that, so this
    // point is the middle of the item.
    Vector2 start = screenAt({0, 150});
    Input::injectTouchDown(0, start);
    Driver::step();
    // The finger moves up 200 in ten frames. Once this counts as a drag, the button underneath
    // must not click on release.
    for (int i = 1; i <= 10; ++i) {
        Input::injectTouchMove(0, start + Vector2(0, 20.0f * i));
        Driver::step();
    }
    Input::injectTouchUp(0, start + Vector2(0, 200));
    Driver::step();
    EXPECT_EQ(clicks, 0);
    // The content follows the finger from where the drag began (past the threshold), plus a frame of glide.
    EXPECT_GT(content->anchoredPosition().y, 175.0f);
    EXPECT_LT(content->anchoredPosition().y, 205.0f);
    // The finger was moving: the content keeps gliding for a while, then stops.
    float released = content->anchoredPosition().y;
    Driver::run(5);
    EXPECT_GT(content->anchoredPosition().y, released);
    Driver::run(600);
    // Compared with exact zero: the glide has to end, not just become very slow.
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    // A tap without moving still clicks.
    float y = content->anchoredPosition().y;
    // The item has moved up with the content, to 150 + y above the centre. The canvas reaches 960
    // up, so the bound of 700 keeps the tap point at 850 or less.
    ASSERT_LT(y, 700.0f) << "the item must still be on screen";
    tap(screenAt({0, 150 + y}));
    EXPECT_EQ(clicks, 1);
}

namespace {

// Rows whose delegate changes the list while a row is asked for.
class ShrinkingRows : public Rows {
public:
    // The view is taken first and the list is changed before it is returned, so the list gets back
    // a view for a row that may no longer exist. Both the flag and the new count are set before
    // the nested call: a reload asks this delegate again, needs the smaller count, and must not
    // trigger another change.
    ListRowView* rowView(RecyclingListView& list, int row) override {
        ListRowView* v = Rows::rowView(list, row);
        if (row == shrinkAt && !shrunk) {
            shrunk = true;
            count = shrinkTo;
            if (clear) list.clearAll();
            else list.reloadData();
        }
        return v;
    }
    int shrinkAt = 3;
    int shrinkTo = 2;
    bool clear = false;
    bool shrunk = false;
};

// A row whose refresh destroys every other row's view at once.
class GreedyRow : public Row {
public:
    // Destroys the other views immediately, so the list's refresh loop, which is still running,
    // meets rows that are already gone. Without a list above it the row only counts the call.
    void refreshRowView() override {
        ++refreshes;
        RecyclingListView* list = object()->getComponentInParent<RecyclingListView>(true);
        if (!list) return;
        for (ListRowView* v : list->activeViews())
            if (v != this) Object::destroyImmediate(v->object());
    }
};

}  // namespace

TEST_F(ScrollAndListTest, DelegateMayReloadOrClearTheListWhileARowIsMade) {
    struct Case {
        const char* name;
        int shrinkTo;
        bool clear;
    };
    const Case cases[] = {{"reload shorter", 2, false}, {"reload empty", 0, false}, {"clear", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh canvas. The test framework has already set up once and will tear
        // down once at the end, so tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        auto* list = view->object()->addComponent<RecyclingListView>();
        auto* rows = view->object()->addComponent<ShrinkingRows>();
        rows->shrinkTo = c.shrinkTo;
        rows->clear = c.clear;
        list->setDelegate(rows);
        list->reloadData();
        EXPECT_TRUE(rows->shrunk);
        if (!c.clear) {
            EXPECT_EQ(list->rowCount(), c.shrinkTo);
        }
        // Whatever the nested change did, no view may remain for a row beyond the current count.
        EXPECT_LE(list->activeViewCount(), list->rowCount());
        for (ListRowView* v : list->activeViews()) {
            EXPECT_GE(v->rowIndex(), 0);
            EXPECT_LT(v->rowIndex(), list->rowCount());
        }
        Driver::step();
        list->reloadData();
        // The delegate changes the list only once, so this reload is an ordinary one. Five rows
        // fit the viewport, which gives 2, 0 and 2 for the three cases; the clearing case also
        // lowered the count to 2.
        EXPECT_EQ(list->activeViewCount(), std::min(c.shrinkTo, 5)) << "a later reload shows the rows in sight";
    }
}

TEST_F(ScrollAndListTest, RefreshThatDestroysOtherRowsStopsAtTheDeadOnes) {
    auto* list = view->object()->addComponent<RecyclingListView>();
    auto* rows = view->object()->addComponent<Rows>();
    // Replaced before the list first asks for a row, so every view is of the greedy kind. The base
    // delegate's cast still holds, because GreedyRow derives from Row.
    rows->rowTemplate = Template{"UI/Test/GreedyRow", [] {
        Object* o = Object::create("GreedyRow");
        RectTransform::ensure(o);
        o->addComponent<GreedyRow>();
        return o;
    }};
    list->setDelegate(rows);
    list->reloadData();
    // With a single view there would be nothing to destroy and the checks below would prove
    // nothing.
    ASSERT_GT(list->activeViewCount(), 1);
    list->refreshActiveRowViews();
    auto views = list->activeViews();
    // The first row refreshed destroys the rest, so one view is left and it was refreshed once.
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(static_cast<GreedyRow*>(views.front())->refreshes, 1);
}
