/*
 * Follows injected touches and mouse input to the object that should receive them. The fixture
 * stacks a button inside a group over a larger button, and each test taps canvas points and
 * compares the names gathered in clicks. Injected input is handled when Driver::step() runs, so
 * the tests that drive it by hand step after each change. Later tests cover clipping, listener
 * bookkeeping and handlers that destroy their own object or its parent in the middle of a gesture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Driver.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/UIDrawOrder.h"
#include "UIFixture.h"

using namespace Engine;

namespace {

// Records the pointer events its object gets.
class PointerLog : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void onPointerDown(PointerEventData&) override { events.push_back("down"); }
    void onPointerUp(PointerEventData&) override { events.push_back("up"); }
    // Only a click records which button caused it; down and up read the same for all buttons.
    void onPointerClick(PointerEventData& d) override { events.push_back(d.button == PointerButton::Left ? "click" : "other"); }
    std::vector<std::string> events;
};

// Under covers x and y from -200 to 200, while Over covers x 0..200 and y -100..100 and is drawn
// later. A point such as (100, 0) therefore lies on both, and (-150, 0) on Under alone.
class PointerRoutingTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Some tests call SetUp() again within one run, so names from the previous round have to
        // go.
        clicks.clear();
        under = rect(canvasObject, "Under", {0, 0}, {400, 400});
        underButton = under->object()->addComponent<Button>();
        underButton->onClick().addListener([this] { clicks.push_back("Under"); });
        // Group has no Image, so it takes no hits itself; it is there to carry a CanvasGroup, a
        // mask or a new place among its siblings.
        group = rect(canvasObject, "Group", {0, 0}, {400, 400}, false);
        over = rect(group->object(), "Over", {100, 0}, {200, 200});
        overButton = over->object()->addComponent<Button>();
        overButton->onClick().addListener([this] { clicks.push_back("Over"); });
    }

    RectTransform* under = nullptr;
    RectTransform* group = nullptr;
    RectTransform* over = nullptr;
    Button* underButton = nullptr;
    Button* overButton = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(PointerRoutingTest, ClickReachesTheTopmostRaycastTarget) {
    tap(screenAt({100, 0}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Over"});
    tap(screenAt({-150, 0}));  // only the lower one there
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));
    // x = 500 is past Under's edge at 200, so the list stays at two names.
    tap(screenAt({500, 0}));   // nothing there
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PointerRoutingTest, GroupsAndSwitchesDecideWhoGetsTheClick) {
    struct Case {
        const char* name;
        // The lambdas capture this and read the members when they run, so they act on the objects
        // of the latest SetUp() and not on those that existed when the table was built.
        std::function<void()> setup;
        // The complete list of clicks after one tap at (100, 0); an empty list means that Under
        // did not get the click either.
        std::vector<std::string> expect;
    };
    const std::vector<Case> cases = {
        // A non-interactable group still blocks: nothing under it gets the click either.
        {"non-interactable group", [this] { group->object()->addComponent<CanvasGroup>()->setInteractable(false); }, {}},
        {"group lets rays through", [this] { group->object()->addComponent<CanvasGroup>()->setBlocksRaycasts(false); }, {"Under"}},
        {"button not interactable", [this] { overButton->setInteractable(false); }, {}},
        {"not a raycast target", [this] { over->object()->getComponent<Image>()->setRaycastTarget(false); }, {"Under"}},
        {"image disabled", [this] { over->object()->getComponent<Image>()->setEnabled(false); }, {"Under"}},
        {"object inactive", [this] { over->object()->setActive(false); }, {"Under"}},
        {"raycaster removed", [this] { Object::destroyImmediate(raycaster); }, {}},
        {"drawn first", [this] { group->object()->setAsFirstSibling(); }, {"Under"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new scene. The first pass discards the one the test framework
        // had set up, and the framework's own TearDown() clears the last.
        TearDown();
        SetUp();
        c.setup();
        tap(screenAt({100, 0}));
        EXPECT_EQ(clicks, c.expect);
    }
}

TEST_F(PointerRoutingTest, DownUpClickOrderAndPressedElsewhere) {
    auto* log = over->object()->addComponent<PointerLog>();
    tap(screenAt({100, 0}));
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up", "click"}));
    // Released somewhere else: up, but no click.
    log->events.clear();
    // Press and release are injected in separate frames, and x = -450 is outside both buttons. The
    // up still goes to the object that was pressed.
    Input::injectTouchDown(0, screenAt({100, 0}));
    Driver::step();
    Input::injectTouchUp(0, screenAt({-450, 0}));
    Driver::step();
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up"}));
    // The secondary mouse button reaches handlers as itself; buttons ignore it.
    log->events.clear();
    Input::injectMousePosition(screenAt({100, 0}));
    Input::injectMouseButton(1, true);
    Driver::step();
    Input::injectMouseButton(1, false);
    Driver::step();
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up", "other"}));
    // This single entry comes from the first tap; neither the stray release nor the secondary
    // button added one.
    EXPECT_EQ(clicks, std::vector<std::string>{"Over"});
}

TEST_F(PointerRoutingTest, PointerOverUiAndLaterCanvasesOnTop) {
    Input::injectMousePosition(screenAt({100, 0}));
    Driver::step();
    EXPECT_TRUE(EventSystem::isPointerOverGameObject());
    Input::injectMousePosition(screenAt({500, 500}));
    Driver::step();
    EXPECT_FALSE(EventSystem::isPointerOverGameObject());

    // A canvas sorted above takes the point even though it was made later with a lower order... or not.
    Object* top = Object::create("Top");
    auto* topCanvas = top->addComponent<Canvas>();
    top->addComponent<GraphicRaycaster>();
    // Cover is as large as the screen, so the sorting order alone decides whether it takes the tap
    // from Over.
    RectTransform* cover = rect(top, "Cover", {0, 0}, {1080, 1920});
    cover->object()->addComponent<Button>()->onClick().addListener([this] { clicks.push_back("Cover"); });
    topCanvas->setSortingOrder(-1);
    tap(screenAt({100, 0}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Over"});
    topCanvas->setSortingOrder(5);
    tap(screenAt({100, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Cover"}));
    auto order = UIDrawOrder::collect();
    // Under, Over and Cover; Group has no graphic to list.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.back().graphic->object()->name(), "Cover");
    EXPECT_EQ(order.front().graphic->object()->name(), "Under");
}

TEST_F(PointerRoutingTest, MasksClipHits) {
    group->object()->addComponent<RectMask2D>();
    // Group now spans x -100..100. The tap at 150 is on Over but outside the mask, so it falls
    // through to Under, which is not in Group; the tap at 50 is inside both.
    group->setSizeDelta({200, 400});  // Over (x 0..200) is half outside now
    tap(screenAt({150, 0}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Under"});
    tap(screenAt({50, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Under", "Over"}));
}

TEST_F(PointerRoutingTest, ButtonListenersAddRemoveReplace) {
    int extra = 0;
    int id = overButton->onClick().addListener([&] { ++extra; });
    overButton->press();
    EXPECT_EQ(extra, 1);
    EXPECT_TRUE(overButton->onClick().removeListener(id));
    // An id works once: a second removal finds nothing and reports false.
    EXPECT_FALSE(overButton->onClick().removeListener(id));
    // Replaces the whole list, including the listener the fixture added, so the next press brings
    // extra from 1 to 11 and leaves clicks alone.
    overButton->onClick().setListener([&] { extra += 10; });
    overButton->press();
    EXPECT_EQ(extra, 11);
    EXPECT_EQ(overButton->onClick().listenerCount(), 1);
    EXPECT_EQ(clicks, std::vector<std::string>{"Over"});  // replaced after the first press
}

namespace {

// Destroys `victim` at once when the named event reaches it; counts every event that reaches it.
class Demolisher : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    void onPointerDown(PointerEventData&) override { seen("down"); }
    void onPointerUp(PointerEventData&) override { seen("up"); }
    void onPointerClick(PointerEventData&) override { seen("click"); }
    void onPointerEnter(PointerEventData&) override { seen("enter"); }
    void onPointerExit(PointerEventData&) override { seen("exit"); }
    void onBeginDrag(PointerEventData&) override { seen("beginDrag"); }
    void onDrag(PointerEventData&) override { seen("drag"); }
    void onEndDrag(PointerEventData&) override { seen("endDrag"); }

    std::string trigger;
    // A Ref reads as null once its object has been destroyed, which the test below also uses to
    // tell whether Over survived.
    Ref<Object> victim;
    // Must be set before the first event, because seen() uses it unchecked. The vector belongs to
    // the test, so the entries outlive this component.
    std::vector<std::string>* log = nullptr;

private:
    void seen(const char* event) {
        // Record first: destroying the victim may destroy this component as well, so no member is
        // touched after that call.
        log->push_back(event);
        if (trigger == event) Object::destroyImmediate(victim.get());
    }
};

}  // namespace

TEST_F(PointerRoutingTest, HandlerMayDestroyItsObjectOrItsPanelAtAnyEvent) {
    const char* events[] = {"enter", "down", "up", "click", "exit", "beginDrag", "drag", "endDrag"};
    // Two gestures, eight events and two victims make 32 rounds, each in a new scene because a
    // round may destroy Over or all of Group.
    for (bool dragging : {false, true}) {
        for (const char* event : events) {
            for (bool panel : {false, true}) {
                SCOPED_TRACE(std::string(event) + (dragging ? " while dragging" : " on a tap") +
                             (panel ? ", panel" : ", own object"));
                TearDown();
                SetUp();
                std::vector<std::string> log, after;
                auto* d = over->object()->addComponent<Demolisher>();
                d->trigger = event;
                d->victim = Ref<Object>(panel ? group->object() : over->object());
                d->log = &log;
                // A second handler behind it on the same object must not be reached through a dead object.
                auto* second = over->object()->addComponent<Demolisher>();
                // No trigger is set on this one, so it only records what it is sent.
                second->log = &after;
                Ref<Object> overRef(over->object());

                Input::injectTouchDown(0, screenAt({100, 0}));
                Driver::step();
                if (dragging) {
                    // Both moves stay within Over, whose top edge is at y = 100, so the release
                    // lands on it too.
                    Input::injectTouchMove(0, screenAt({100, 40}));
                    Driver::step();
                    Input::injectTouchMove(0, screenAt({100, 60}));
                    Driver::step();
                }
                Input::injectTouchUp(0, screenAt({100, dragging ? 60.0f : 0.0f}));
                Driver::step();
                // One more frame after the release gives any late event, such as an exit, the
                // chance to show up.
                Driver::step();

                // Not every gesture raises every event: a plain tap has no drag. If the trigger
                // never came, Over must still exist.
                bool fired = std::find(log.begin(), log.end(), event) != log.end();
                if (fired) {
                    EXPECT_EQ(overRef.get(), nullptr);
                    EXPECT_EQ(log.back(), event) << "nothing reaches a destroyed object";
                    // The second handler has to miss at least the fatal event. If log holds enter,
                    // down and up, after may hold two entries at most.
                    EXPECT_LE(after.size(), log.size() - 1);
                } else {
                    EXPECT_NE(overRef.get(), nullptr);
                }
                // The rest of the screen still answers.
                tap(screenAt({-150, 0}));
                ASSERT_FALSE(clicks.empty());
                EXPECT_EQ(clicks.back(), "Under");
                // Over may have been clicked once before it went, or not at all, but never twice.
                EXPECT_LE(std::count(clicks.begin(), clicks.end(), "Over"), 1);
            }
        }
    }
}
