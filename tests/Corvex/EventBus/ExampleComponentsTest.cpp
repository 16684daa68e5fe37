/*
 * Runs the example components on real engine objects, with injected pointer, button and key input
 * in place of a user. Each test builds its objects, steps the driver so that updates see the
 * input, and then reads colours, captured log lines or listener counts. Handlers live on the
 * shared bus, so the fixture empties it before and after each test. The log texts are compared
 * literally, so changing a message in an example means changing it here.
 */
#include <gtest/gtest.h>

#include "Corvex/EventBus/EventManager.h"
#include "tests/Corvex/EventBus/Example/ColorEventDispatch.h"
#include "tests/Corvex/EventBus/Example/ColorEventReceive.h"
#include "tests/Corvex/EventBus/Example/EventDispatch.h"
#include "tests/Corvex/EventBus/Example/EventDispatchInOnGUI.h"
#include "tests/Corvex/EventBus/Example/ExampleEvents.h"
#include "tests/Corvex/EventBus/Example/OnGUIEventReceive.h"
#include "tests/Corvex/EventBus/Example/StylusEventReceive.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace Corvex::Events;
using namespace Corvex::Events::Example;

namespace {

class ExampleTest : public TestSupport::EngineFixture {
protected:
    // The fixed screen size gives the pointer positions their meaning: (400, 300) is the centre of
    // 800 by 600.
    void SetUp() override {
        EngineFixture::SetUp();
        EventManager::RemoveAllListener();
        Engine::Screen::setSize(800, 600);
    }
    // Empties the bus before the base fixture tears down, the reverse of the order in SetUp.
    void TearDown() override {
        EventManager::RemoveAllListener();
        EngineFixture::TearDown();
    }
    // Has a collider for the pointer's ray to hit and a renderer to be painted; EventDispatch
    // needs the first and the receiver's paint the second.
    static Engine::Object* box(const char* name, Engine::Vector3 at) {
        auto* o = Engine::Object::create(name);
        o->transform()->setPosition(at);
        o->addComponent<Engine::BoxCollider>()->setSize({2, 2, 2});
        o->addComponent<Engine::MeshRenderer>();
        return o;
    }
    // The object must have a MeshRenderer, since the result of getComponent is used unchecked.
    static Engine::Color colorOf(Engine::Object* o) { return o->getComponent<Engine::MeshRenderer>()->material()->color(); }
    static void pointerAt(float x, float y) { Engine::Input::injectMousePosition({x, y}); }
};

TEST_F(ExampleTest, ColorChangesReachEveryReceiver) {
    auto* a = Engine::Object::create("a");
    a->addComponent<Engine::MeshRenderer>();
    a->addComponent<ColorEventReceive>();
    auto* dispatch = Engine::Object::create("d")->addComponent<ColorEventDispatch>();
    // No driver step is needed first: the receiver adds its handler in awake, which has run by the
    // time addComponent returns.
    dispatch->ChangeColor("#FF0000");
    EXPECT_EQ(colorOf(a), Engine::Color(1, 0, 0, 1));
    Engine::LogCapture cap;
    dispatch->ChangeColor("not a colour");
    EXPECT_TRUE(cap.contains(Engine::LogType::Log, "Html Parse Failed"));
    // Still red: the unreadable text raised no event.
    EXPECT_EQ(colorOf(a), Engine::Color(1, 0, 0, 1));
}

TEST_F(ExampleTest, PointerEntersPressesAndLeaves) {
    auto* cam = Engine::Object::create("cam");
    // EventDispatch does nothing while Camera::main() is null, so the scene needs a camera tagged
    // as the main one.
    cam->setTag("MainCamera");
    cam->addComponent<Engine::Camera>();
    auto* target = box("Box", {0, 0, 10});
    // Starts before the receiver is added, because its awake logs the two warnings checked next.
    Engine::LogCapture cap;
    Engine::Object::create("receiver")->addComponent<StylusEventReceive>();
    EXPECT_TRUE(cap.contains(Engine::LogType::Warning, "Same action exist：StylusEvent.Enter"));
    EXPECT_TRUE(cap.contains(Engine::LogType::Warning, "A satisfied index does not exist. ！"));
    auto* dispatch = Engine::Object::create("dispatch")->addComponent<EventDispatch>();

    pointerAt(400, 300);
    Engine::Driver::step();
    EXPECT_EQ(dispatch->selected.get(), target);
    EXPECT_EQ(colorOf(target), Engine::Color(1, 0, 0, 1));
    // Exactly one line, although awake tried to add OnPointEnter twice: the duplicate was refused.
    EXPECT_EQ(cap.count("OnPointEnter--selected:Box,buttonID:-1---Press 【R】 Remove This Listener"), 1);

    Engine::Input::injectMouseButton(0, true);
    Engine::Driver::step();
    EXPECT_EQ(colorOf(target), Engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(cap.contains("OnPointPress--selected:Box,buttonID:0"));
    // Both handlers of the Press key ran for the one event.
    EXPECT_TRUE(cap.contains("OnPointPressAddition ---Press [D] will remove it as all of the press event removed"));

    Engine::Input::injectMouseButton(0, false);
    Engine::Driver::step();
    EXPECT_TRUE(cap.contains("OnPointRelease--selected:Box,buttonID:0"));

    // From the screen corner the ray misses the box, so the selection ends with an Exit that still
    // names it.
    pointerAt(0, 0);
    Engine::Driver::step();
    EXPECT_FALSE(dispatch->selected);
    EXPECT_EQ(colorOf(target), Engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(cap.contains("OnPointExit--selected:Box,buttonID:-1"));
    EXPECT_TRUE(cap.contains("OnPointExitAddition ~ Press 【Q】 Remove This Listener"));
}

TEST_F(ExampleTest, KeysTakeHandlersOff) {
    Engine::Object::create("receiver")->addComponent<StylusEventReceive>();
    // Lets the receiver go through a frame without keys before the first one is pressed.
    Engine::Driver::step();
    Engine::Input::injectKey(Engine::KeyCode::R, true);
    Engine::Driver::step();
    // Released after its step so that R does not stay held while the next keys are tried.
    Engine::Input::injectKey(Engine::KeyCode::R, false);
    EXPECT_EQ(EventManager::listenerCount(StylusEvent::Enter), 0u);
    Engine::Input::injectKey(Engine::KeyCode::Q, true);
    Engine::Driver::step();
    Engine::Input::injectKey(Engine::KeyCode::Q, false);
    // Of the two Exit handlers OnPointExit is left.
    EXPECT_EQ(EventManager::listenerCount(StylusEvent::Exit), 1u);
    Engine::Input::injectKey(Engine::KeyCode::D, true);
    Engine::Driver::step();
    Engine::Input::injectKey(Engine::KeyCode::D, false);
    EXPECT_EQ(EventManager::listenerCount(StylusEvent::Press), 0u);
    // Removing by the Press key must not touch other keys.
    EXPECT_EQ(EventManager::listenerCount(StylusEvent::Release), 1u);
    Engine::Input::injectKey(Engine::KeyCode::A, true);
    Engine::Driver::step();
    EXPECT_EQ(EventManager::listenerCount(StylusEvent::Release), 0u);
}

TEST_F(ExampleTest, DoubleClickPressesTarget) {
    auto* target = Engine::Object::create("Target");
    auto* gui = Engine::Object::create("gui")->addComponent<EventDispatchInOnGUI>();
    // The target is a component, not an object; the transform serves because each event takes the
    // object from it.
    gui->target = Engine::Ref<Engine::Component>(target->transform());
    Engine::Object::create("label")->addComponent<OnGUIEventReceive>();
    // Gives the label's start a chance to add its handler before the clicks. The capture begins
    // afterwards, so the count below covers the clicks alone.
    Engine::Driver::step();
    Engine::LogCapture cap;
    // Each pass takes two steps of 0.05 seconds, so the second press comes 0.1 seconds after the
    // first, within the 0.3 allowed.
    for (int i = 0; i < 2; ++i) {
        Engine::Input::injectMouseButton(0, true);
        Engine::Driver::step(0.05f);
        Engine::Input::injectMouseButton(0, false);
        Engine::Driver::step(0.05f);
    }
    // One line for two clicks: the first only stores its time.
    EXPECT_EQ(cap.count(Engine::LogType::Log), 1);
    EXPECT_TRUE(cap.contains("Target"));
    // Raised by hand with empty references to reach the receiver's branch for a missing selection.
    EventManagerEx::Invoke(EventManager::Allocate<StylusEventArgs>()->Config(StylusEvent::Press, {}, {}, -1, std::nullopt));
    EXPECT_TRUE(cap.contains("you receive a null reference"));
}

TEST_F(ExampleTest, StylusArgsClearOnReuse) {
    auto* args = EventManager::Allocate<StylusEventArgs>();
    // Every field gets a value unlike its default, button 0 instead of -1 and a hit that is
    // present, so the checks can tell that Dispose cleared it.
    args->Config(StylusEvent::Press, {}, Engine::Ref<Engine::Object>(Engine::Object::create("x")), 0, Engine::RaycastHit{});
    args->Dispose();
    EXPECT_TRUE(args->Selected.empty());
    EXPECT_EQ(args->ButtonID, -1);
    EXPECT_FALSE(args->HitInfo.has_value());
    // Passes the allocated record on to the bus as in the other tests, after the last check has
    // read it.
    EventManagerEx::Invoke(args);
}

}  // namespace
