/*
 * Feeds touches, keys, mouse buttons and text into the input state and checks what a game would
 * poll on each frame. Injected events become visible at the next Input::beginFrame, which also
 * ends one-frame states such as a touch that has just begun or a key that has just been released.
 * A finger can stand in for the mouse, so several tests check both views of the same event.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"

using namespace Engine;

namespace {
// Input is reached through static calls, so its state outlives a test; resetting on both sides
// keeps tests from seeing each other's events.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }
};
}  // namespace

TEST_F(InputTest, TouchPhasesOverFrames) {
    Input::injectTouchDown(3, {10, 20});
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).fingerId, 3);
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    // Two moves within one frame merge into one: the delta runs from the last frame's (10,20) to
    // (18,24), giving (8,4).
    Input::injectTouchMove(3, {15, 20});
    Input::injectTouchMove(3, {18, 24});
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vector2(8, 4));
    Input::injectTouchUp(3, {18, 24});
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame, so that its last phase can be read, and then
    // drops out.
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesShowOnTwoFrames) {
    Input::injectTap({5, 5});
    Input::injectKey(KeyCode::Escape, true);
    Input::injectKey(KeyCode::Escape, false);
    // Press and release are both waiting here. The release is held over to the next frame, so code
    // that polls once per frame still sees both edges.
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::isPointerHeld());
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::backKeyReleased());
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::isPointerHeld());
    EXPECT_TRUE(Input::backKeyReleased());
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
    Input::beginFrame();
    EXPECT_FALSE(Input::backKeyReleased());
    EXPECT_FALSE(Input::getMouseButtonUp(0));
}

TEST_F(InputTest, MouseButtonsAndTheFingerAsPointer) {
    Input::injectMousePosition({100, 50});
    Input::injectMouseButton(1, true);
    Input::beginFrame();
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_FALSE(Input::isPointerHeld());  // the secondary button is not the primary pointer
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
    EXPECT_FALSE(Input::mouseFromTouch());
    Input::injectTouchDown(0, {7, 8});
    Input::beginFrame();
    EXPECT_TRUE(Input::mouseFromTouch());
    EXPECT_EQ(Input::mousePosition(), Vector3(7, 8, 0));
    // Takes effect while the finger is still down: the position goes back to the last one injected
    // for the mouse.
    Input::setSimulateMouseWithTouches(false);
    Input::beginFrame();
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
    EXPECT_TRUE(Input::isPointerHeld());  // a finger still counts
}

TEST_F(InputTest, BadIndexesLogAndGiveNeutralResults) {
    LogCapture cap;
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_FALSE(Input::getMouseButton(7));
    Input::injectMouseButton(-1, true);
    // Only two of the three calls above log an error.
    EXPECT_EQ(cap.count(LogType::Error), 2);
    // A finger that lifts without having been down is ignored.
    Input::injectTouchUp(9, {0, 0});
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TwoFingersEachKeepTheirOwnPhase) {
    Input::injectTouchDown(0, {1, 1});
    Input::beginFrame();
    Input::injectTouchDown(1, {9, 9});
    Input::injectTouchMove(0, {2, 1});
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
    Input::injectTouchCancel(0);
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    // Cancelling counts as a release for the mouse button too.
    EXPECT_TRUE(Input::getMouseButtonUp(0));  // the first finger stood in for the mouse
    // Once the cancelled touch is gone, finger 1 moves from index 1 to index 0, so a finger must
    // be followed by its fingerId and not by its index.
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    EXPECT_TRUE(Input::isPointerHeld());

    // Multi-touch off: a second finger goes unseen, moves and lift included.
    Application::setMultiTouchEnabled(false);
    Input::injectTouchDown(2, {5, 5});
    Input::injectTouchMove(2, {6, 6});
    Input::beginFrame();
    Input::injectTouchUp(2, {6, 6});
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    // Switched back by hand, because this flag is set through Application while the fixture calls
    // only Input::reset().
    Application::setMultiTouchEnabled(true);
}

TEST_F(InputTest, TypedText) {
    // Texts injected before the same frame are joined in order, multi-byte characters included.
    Input::injectText("ab");
    Input::injectText("한");
    Input::beginFrame();
    EXPECT_EQ(Input::inputString(), "ab한");
    Input::beginFrame();
    EXPECT_EQ(Input::inputString(), "");
}
