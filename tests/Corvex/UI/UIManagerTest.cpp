/*
 * Opens and closes windows and checks that the manager's views agree: the windows it knows by
 * name, the stack of navigations with their window names, and which objects are active. By default
 * an open puts the window on top of the current navigation and hides the one below; a close takes
 * it off, shows the one below and then runs the callbacks. A closed window's object is only marked
 * for destruction, so tests still read it through raw pointers within the same frame. The fixture
 * supplies the manager and the templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "tests/Corvex/UI/UITestFixture.h"

namespace {

using Corvex::UIWindowCreateData;
using Names = std::vector<std::string>;

class UIManagerTest : public UITest::Fixture {};

TEST_F(UIManagerTest, OpenHidesTheWindowBelowAndCloseShowsItAgain) {
    auto* a = open("UI/Window/UIWindowA");
    auto* b = open("UI/Window/UIWindowB");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->object()->activeSelf());
    EXPECT_TRUE(b->object()->activeSelf());
    EXPECT_EQ(b->object()->name(), "UIWindowB");
    EXPECT_EQ(b->object()->parent(), manager->getRootCanvas()->object());
    // No navigation was asked for and none existed, so both windows land in "Default". Each window
    // holds its node in that list, which leads to the window beneath it.
    EXPECT_EQ(b->navigationName(), "Default");
    EXPECT_EQ(b->navigationNode()->previous()->value(), "UIWindowA");
    EXPECT_EQ(manager->navigationWindows("Default"), (Names{"UIWindowA", "UIWindowB"}));
    EXPECT_EQ(manager->getLastWindow(), b);

    // The object is fetched before the close so that the check afterwards does not go through the
    // closed window.
    Engine::Object* bObject = b->object();
    b->onClose();
    EXPECT_TRUE(bObject->isDestroying());
    EXPECT_TRUE(a->object()->activeSelf());
    EXPECT_FALSE(manager->existWindow("UIWindowB"));
    EXPECT_EQ(manager->getLastWindow(), a);

    a->onClose();
    EXPECT_EQ(manager->windowCount(), 0);
    // Closing the last window removes its navigation as well; the next open creates "Default"
    // again.
    EXPECT_TRUE(manager->navigationStack().empty());
    EXPECT_EQ(manager->currentNavigation(), "");
    EXPECT_EQ(open("UI/Window/UIWindowC")->navigationName(), "Default");
}

TEST_F(UIManagerTest, SecondOpenOfAnOpenWindowChangesNothing) {
    open("UI/Window/UIWindowA");
    // The second open returns nullptr, not the open window. It must also not hide A as the window
    // below itself.
    EXPECT_EQ(open("UI/Window/UIWindowA"), nullptr);
    EXPECT_EQ(manager->navigationWindows("Default"), (Names{"UIWindowA"}));
    EXPECT_TRUE(manager->getWindow<UITest::CountingWindow>("UIWindowA")->object()->activeSelf());
}

TEST_F(UIManagerTest, FailedOpenLeavesTheStackAndTheWindowBelowAsTheyWere) {
    struct Case {
        const char* path;
        const char* log;
    };
    // The two ways to fail: no template under the path, and a template whose object carries no
    // window. Each pass closes A again, so the next one starts with an empty manager.
    for (Case c : {Case{"UI/Window/Missing", "Failed openWindow, UI/Window/Missing is not found"},
                   Case{"UI/Window/UIPlain", "has no window of the asked type"}}) {
        auto* a = open("UI/Window/UIWindowA");
        Engine::LogCapture log;
        EXPECT_EQ(open(c.path), nullptr) << c.path;
        EXPECT_TRUE(log.contains(c.log)) << c.path;
        EXPECT_EQ(manager->navigationWindows("Default"), (Names{"UIWindowA"})) << c.path;
        EXPECT_TRUE(a->object()->activeSelf()) << c.path;
        // Close and back work afterwards.
        manager->closeLastWindow();
        EXPECT_EQ(manager->windowCount(), 0) << c.path;
        EXPECT_TRUE(manager->navigationStack().empty()) << c.path;
    }
    // A failed open in a navigation of its own takes the navigation away again.
    open("UI/Window/UIWindowA");
    UIWindowCreateData data;
    data.navigationName = "Shop";
    EXPECT_EQ(manager->openWindow<UITest::CountingWindow>("UI/Window/Missing", data), nullptr);
    // "Shop" was new with this open, so the failure has to take it off the stack and make
    // "Default" current again, or later opens would go to an empty navigation.
    EXPECT_EQ(manager->navigationStack(), (Names{"Default"}));
    EXPECT_EQ(manager->currentNavigation(), "Default");
    EXPECT_TRUE(manager->getWindow<UITest::CountingWindow>("UIWindowA")->object()->activeSelf());
}

TEST_F(UIManagerTest, DoubleCloseRunsTheCallbacksOnce) {
    int created = 0, passed = 0;
    UIWindowCreateData data;
    data.closeLastCallback = [&] { ++created; };
    // openWindow writes managedCloseCallback into the caller's data. The fixture's open takes the
    // data by value and would lose it, so the manager is called directly here.
    auto* a = manager->openWindow<UITest::CountingWindow>("UI/Window/UIWindowA", data);
    a->onClose([&] { ++passed; });
    a->onClose([&] { ++passed; });  // same frame, the window is already gone
    // No window is left, so this callback is dropped too and only the first of the three passed
    // ones counts.
    manager->closeLastWindow([&] { ++passed; });
    EXPECT_EQ(created, 1);
    EXPECT_EQ(passed, 1);
    // The manager's own close of a window that is gone runs nothing either.
    data.managedCloseCallback("UIWindowA", "Default", [&] { ++passed; });
    // Lets a frame go by, so that anything still pending from the close would show up in the
    // counts.
    Engine::Driver::step();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(passed, 1);
}

TEST_F(UIManagerTest, CloseCallbacksRunAfterTheWindowIsGoneCreateDataFirst) {
    std::vector<std::string> order;
    UIWindowCreateData data;
    data.closeLastCallback = [&] {
        // The callback asks the manager itself, so "gone" proves that the window was removed
        // before any callback ran.
        order.push_back(std::string("create:") + (manager->existWindow("UIWindowA") ? "open" : "gone"));
    };
    auto* a = open("UI/Window/UIWindowA", data);
    a->onClose([&] { order.push_back("close"); });
    EXPECT_EQ(order, (Names{"create:gone", "close"}));
}

TEST_F(UIManagerTest, WindowBelowIsShownEvenWhenItWasNotHidden) {
    auto* a = open("UI/Window/UIWindowA");
    UIWindowCreateData data;
    // Leaves the window below visible when B opens on top of it.
    data.lastWindowDeactive = false;
    auto* b = open("UI/Window/UIWindowB", data);
    EXPECT_TRUE(a->object()->activeSelf());
    a->object()->setActive(false);  // hidden by someone else: closing B still shows A
    b->onClose();
    EXPECT_TRUE(a->object()->activeSelf());
}

TEST_F(UIManagerTest, RecycleWindowIsHiddenOnCloseAndReusedOnTop) {
    UIWindowCreateData data;
    data.isRecycleWindow = true;
    auto* a = open("UI/Window/UIWindowA", data);
    open("UI/Window/UIWindowB");
    a->object()->setActive(true);
    manager->getWindow<UITest::CountingWindow>("UIWindowB")->onClose();
    a->onClose();
    // A recycle window is switched off and kept, not destroyed, yet it no longer counts as open.
    EXPECT_FALSE(a->object()->activeSelf());
    EXPECT_FALSE(a->object()->isDestroying());
    EXPECT_EQ(manager->windowCount(), 0);

    // Adds a sibling after A, so that A is no longer the last child. Without it the index check
    // below would hold even if reopening did not move the window to the top.
    Engine::Object::create("Other", manager->getRootCanvas()->object());
    UIWindowCreateData again;
    again.isRecycleWindow = true;
    auto* reused = open("UI/Window/UIWindowA", again);
    EXPECT_EQ(reused, a);
    // Reuse brings back the same object but calls initialize again, so a window's initialize has
    // to cope with more than one call.
    EXPECT_EQ(a->initialized, 2);
    EXPECT_TRUE(a->object()->activeSelf());
    EXPECT_EQ(a->object()->siblingIndex(), a->object()->parent()->childCount() - 1);

    // Disposing the manager destroys recycle windows too; nothing is kept for reuse beyond it.
    manager->Dispose();
    EXPECT_TRUE(a->object()->isDestroying());
}

TEST_F(UIManagerTest, AlwaysActiveWindowIgnoresHideAndStaysVisibleAsRecycleWindow) {
    // isAlwaysActive wins over both reasons to hide: another window opening on top, and the close
    // that would switch off a recycle window.
    UIWindowCreateData data;
    data.isAlwaysActive = true;
    data.isRecycleWindow = true;
    auto* a = open("UI/Window/UIWindowA", data);
    open("UI/Window/UIWindowB");
    EXPECT_TRUE(a->object()->activeSelf());
    manager->closeLastWindow();
    a->onClose();
    EXPECT_TRUE(a->object()->activeSelf());
}

TEST_F(UIManagerTest, RemoveAllNavigationDisposesEverythingWithoutCallbacks) {
    int callbacks = 0;
    UIWindowCreateData d1;
    d1.closeLastCallback = [&] { ++callbacks; };
    open("UI/Window/UIWindowA", d1);
    UIWindowCreateData d2;
    d2.navigationName = "Shop";
    d2.closeLastCallback = [&] { ++callbacks; };
    open("UI/Window/UIWindowB", d2);
    open("UI/Window/UIWindowC");  // goes to the current navigation, "Shop"
    EXPECT_EQ(manager->navigationStack(), (Names{"Default", "Shop"}));
    EXPECT_EQ(manager->navigationWindows("Shop"), (Names{"UIWindowB", "UIWindowC"}));
    // The window below is hidden even when the new one opens in another navigation.
    EXPECT_FALSE(manager->getWindow<UITest::CountingWindow>("UIWindowA")->object()->activeSelf());

    manager->removeAllNavigation();
    // Removing the navigations disposes the windows without running their close callbacks, so
    // cleanup that relies on closeLastCallback does not happen on this path.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(manager->windowCount(), 0);
    EXPECT_TRUE(manager->navigationStack().empty());
    EXPECT_EQ(manager->currentNavigation(), "");
}

TEST_F(UIManagerTest, ClosingInALowerNavigationDropsThatNavigationOnly) {
    open("UI/Window/UIWindowA");
    open("UI/Window/UIWindowB");
    UIWindowCreateData shop;
    shop.navigationName = "Shop";
    open("UI/Window/UIWindowC", shop);
    // B belongs to "Default", which lies under "Shop". Closing it drops all of "Default" from the
    // stack, although A was still listed there, and the current navigation stays as it is.
    manager->getWindow<UITest::CountingWindow>("UIWindowB")->onClose();
    EXPECT_EQ(manager->navigationStack(), (Names{"Shop"}));
    EXPECT_TRUE(manager->existWindow("UIWindowA"));  // stays open, out of any navigation
    EXPECT_EQ(manager->currentNavigation(), "Shop");
}

TEST_F(UIManagerTest, ForcedCopiesAreNumberedAndNeverShareAName) {
    open("UI/Window/UIWindowA");
    open("UI/Window/UIWindowB");
    UIWindowCreateData force;
    force.forceInstantiate = true;
    auto* c = manager->openWindow<UITest::CountingWindow>("UI/Window/UIWindowC", force);
    ASSERT_NE(c, nullptr);
    // The suffix is the number of windows open before this one: A and B make it _2.
    EXPECT_EQ(c->object()->name(), "UIWindowC_2");
    manager->getWindow<UITest::CountingWindow>("UIWindowB")->onClose();
    // The count is back to 2: the next copy would be UIWindowC_2 again, which is open.
    UIWindowCreateData again;
    again.forceInstantiate = true;
    // A name clash refuses the open even with forceInstantiate. A and UIWindowC_2 remain, which
    // makes two.
    EXPECT_EQ(manager->openWindow<UITest::CountingWindow>("UI/Window/UIWindowC", again), nullptr);
    EXPECT_EQ(manager->windowCount(), 2);
}

// A window of another class than the one asked for.
class OtherWindow : public Corvex::UIWindow {};

TEST_F(UIManagerTest, WindowOfTheWrongTypeIsNeverPushed) {
    // A fresh copy without the asked type is destroyed; a kept recycle window of another type stays kept.
    UIWindowCreateData keep;
    keep.isRecycleWindow = true;
    // The close moves A into the kept recycle windows, which the second case below then asks for
    // under another type.
    auto* a = open("UI/Window/UIWindowA", keep);
    a->onClose();
    ASSERT_EQ(manager->windowCount(), 0);

    struct Case {
        const char* path;
        bool recycle;
        const char* log;
    };
    for (Case c : {Case{"UI/Window/UIWindowB", false, "UI/Window/UIWindowB has no window of the asked type"},
                   Case{"UI/Window/UIWindowA", true, "UIWindowA is kept as another type"}}) {
        auto* below = open("UI/Window/UIWindowC");
        // Taken before the failing open, so a rejected copy left behind would raise the later
        // count.
        const size_t before = Engine::Object::findObjectsOfType<UITest::CountingWindow>(true).size();
        Engine::LogCapture log;
        UIWindowCreateData data;
        data.isRecycleWindow = c.recycle;
        EXPECT_EQ(manager->openWindow<OtherWindow>(c.path, data), nullptr) << c.path;
        EXPECT_TRUE(log.contains(c.log)) << c.path;
        // The node is set when a window is pushed, so null shows that the rejected window never
        // entered a navigation.
        EXPECT_EQ(data.navigationNode, nullptr) << c.path;
        EXPECT_EQ(manager->navigationWindows("Default"), (Names{"UIWindowC"})) << c.path;
        EXPECT_TRUE(below->object()->activeSelf()) << c.path;
        EXPECT_EQ(Engine::Object::findObjectsOfType<UITest::CountingWindow>(true).size(), before) << c.path;
        // Empties the manager for the next case; UIWindowC could not be opened a second time
        // otherwise.
        below->onClose();
    }
    EXPECT_FALSE(a->object()->isDestroying());
    // Still there for its own type.
    UIWindowCreateData again;
    again.isRecycleWindow = true;
    EXPECT_EQ(open("UI/Window/UIWindowA", again), a);
}

TEST_F(UIManagerTest, OpenFindsTheFirstWindowOfTheAskedTypeOnTheTemplate) {
    Engine::Templates::registerTemplate("UI/Window/UITwoWindows", [] {
        Engine::Object* o = Engine::Object::create("Two");
        Engine::RectTransform::ensure(o);
        // The wrong type is added first on purpose for this test: the search must pass over it and
        // go on to the CountingWindow.
        o->addComponent<OtherWindow>();
        o->addComponent<UITest::CountingWindow>();
        return o;
    });
    auto* w = open("UI/Window/UITwoWindows");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, w->object()->getComponent<UITest::CountingWindow>());
    EXPECT_EQ(w->initialized, 1);
    EXPECT_EQ(manager->getLastWindow(), w);
    Engine::Templates::unregisterTemplate("UI/Window/UITwoWindows");
}

TEST_F(UIManagerTest, CloseHeldPastTheManagerDoesNothing) {
    int callbacks = 0;
    UIWindowCreateData data;
    data.closeLastCallback = [&] { ++callbacks; };
    auto* a = manager->openWindow<UITest::CountingWindow>("UI/Window/UIWindowA", data);
    ASSERT_TRUE(data.managedCloseCallback);
    // A reference that can tell whether the window still lives, since the raw pointer cannot once
    // the manager is gone.
    Engine::Ref<UITest::CountingWindow> window(a);

    // The manager is destroyed at once while the data still holds a close function made by it. The
    // fixture's pointer is cleared next because it would dangle.
    Engine::Object::destroyImmediate(manager->object());
    manager = nullptr;
    data.managedCloseCallback("UIWindowA", "Default", [&] { ++callbacks; });
    // Covers both callbacks: the one stored in the data and the one passed to the late call.
    EXPECT_EQ(callbacks, 0);
    // The window itself is left as it was: nothing disposed it.
    ASSERT_NE(window.get(), nullptr);
    EXPECT_FALSE(window->object()->isDestroying());
}

TEST_F(UIManagerTest, LookupsAnswerNeutrally) {
    Engine::LogCapture log;
    manager->closeLastWindow();
    EXPECT_EQ(manager->getLastWindow(), nullptr);
    EXPECT_EQ(manager->getLastWindow("Nowhere"), nullptr);
    manager->refreshWindow("UIWindowA");
    EXPECT_TRUE(log.contains("Failed refreshWindow, UIWindowA is not found"));
    auto* a = open("UI/Window/UIWindowA");
    manager->refreshWindow("UIWindowA");
    // The refresh made before the window was open was only logged and not saved up, so the count
    // is 1.
    EXPECT_EQ(a->refreshed, 1);
    EXPECT_EQ(manager->getWindow<Corvex::UIWindow>("UIWindowA"), a);

    UITest::WindowManager* m = manager;
    m->initialize("NoSuchTag");
    EXPECT_TRUE(log.contains("Failed find tag NoSuchTag"));
}

}  // namespace
