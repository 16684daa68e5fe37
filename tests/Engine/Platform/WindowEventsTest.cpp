/*
 * Feeds hand-built SDL events to the window event handler and checks what the engine sees.
 * Touches, keys and text become visible through Input only after the next Driver::step, so those
 * tests alternate handling and stepping. Pause, resize, quit and pinch state are read right after
 * handling, with no step between. A separate test checks how the window size is fitted to a
 * display.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "Engine/Core/Application.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/GameWindow.h"
#include "Engine/Platform/WindowEvents.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// SDL_Event is a union, so it is zeroed first and then only the member matching the type is
// filled. The motion event's own button state stays zero, so a drag has to be known from the
// earlier button press.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event window(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

// The window size must be set before any mouse event, since flipping y and mirroring the second
// finger depend on it.
class WindowEventsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        events.setWindowSize(720, 1280);
    }
    WindowEvents events;
};

}  // namespace

TEST_F(WindowEventsTest, TheMouseIsOneFingerDownHeldDraggedAndUp) {
    events.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Driver::step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    // Window y runs down from the top; the screen's runs up from the bottom.
    EXPECT_FLOAT_EQ(Input::getTouch(0).position.x, 100.5f);
    // Positions are pixel centres: 100 + 0.5 = 100.5 across, and 1280 - 200 - 0.5 = 1079.5 up.
    EXPECT_FLOAT_EQ(Input::getTouch(0).position.y, 1079.5f);
    Driver::step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::isPointerHeld());
    events.handle(mouse(SDL_MOUSEMOTION, 130, 180));
    Driver::step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::getTouch(0).deltaPosition.x, 30.0f);
    EXPECT_FLOAT_EQ(Input::getTouch(0).deltaPosition.y, 20.0f);
    events.handle(mouse(SDL_MOUSEBUTTONUP, 130, 180));
    Driver::step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    // The ended touch is reported for one step and is gone in the next.
    Driver::step();
    EXPECT_EQ(Input::touchCount(), 0);
    // A move with no button held is only the pointer.
    events.handle(mouse(SDL_MOUSEMOTION, 10, 10));
    Driver::step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 10.5f);
}

TEST_F(WindowEventsTest, CtrlAddsASecondFingerMirroredThroughTheCentre) {
    Application::setMultiTouchEnabled(true);
    SDL_SetModState(KMOD_LCTRL);
    events.handle(mouse(SDL_MOUSEBUTTONDOWN, 260, 540));
    // Ctrl is read from SDL's global key state when the button goes down. Clearing it here shows
    // that the pinch lasts until the button is released, and keeps the state from leaking into
    // other tests.
    SDL_SetModState(KMOD_NONE);
    EXPECT_TRUE(events.pinching());
    Driver::step();
    ASSERT_EQ(Input::touchCount(), 2);
    Vector2 a = Input::getTouch(0).position, b = Input::getTouch(1).position;
    // The first finger is at (260.5, 739.5), so its mirror is at (459.5, 540.5): each pair of
    // coordinates sums to the window size.
    EXPECT_FLOAT_EQ(a.x + b.x, 720.0f);
    EXPECT_FLOAT_EQ(a.y + b.y, 1280.0f);
    events.handle(mouse(SDL_MOUSEMOTION, 200, 500));
    Driver::step();
    EXPECT_FLOAT_EQ(Input::getTouch(1).deltaPosition.x, 60.0f);
    events.handle(mouse(SDL_MOUSEBUTTONUP, 200, 500));
    Driver::step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Ended);
    EXPECT_FALSE(events.pinching());
}

TEST_F(WindowEventsTest, EscapeIsTheBackKeyAndTextReachesTheInput) {
    events.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    Driver::step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    events.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    Driver::step();
    EXPECT_TRUE(Input::backKeyReleased());
    SDL_Event repeat = key(SDL_KEYDOWN, SDLK_a);
    repeat.key.repeat = 1;
    EXPECT_FALSE(events.handle(repeat));
    EXPECT_FALSE(events.handle(key(SDL_KEYDOWN, SDLK_F7)));

    SDL_Event text;
    std::memset(&text, 0, sizeof text);
    text.type = SDL_TEXTINPUT;
    // Each Hangul syllable takes three bytes in UTF-8, so the text is 9 bytes plus the terminator
    // and fits SDL's 32-byte array.
    std::strcpy(text.text.text, "낚시 ok");
    events.handle(text);
    Driver::step();
    EXPECT_EQ(Input::inputString(), "낚시 ok");
}

TEST_F(WindowEventsTest, FocusAndMinimisePauseAndResizeFollowsTheWindow) {
    struct Case {
        Uint8 event;
        bool paused;
    };
    const Case cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, false},
                          {SDL_WINDOWEVENT_MINIMIZED, true}, {SDL_WINDOWEVENT_RESTORED, false}};
    // Expected states alternate, so each event has to change the flag itself and cannot pass on
    // what the previous one left.
    for (const Case& c : cases) {
        events.handle(window(c.event));
        EXPECT_EQ(Application::isPaused(), c.paused) << int(c.event);
    }
    events.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 540, 960));
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_FLOAT_EQ(Screen::safeArea().height, 960.0f);
    // The top row now maps to 960 - 0.5 = 959.5, which shows that the flip uses the new height.
    events.handle(mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    Driver::step();
    EXPECT_FLOAT_EQ(Input::getTouch(0).position.y, 959.5f);

    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    events.handle(quit);
    EXPECT_TRUE(Application::quitRequested());
}

TEST(GameWindowSize, ThePortraitDesignScalesDownToFitTheDisplay) {
    struct Case {
        int maxW, maxH, w, h;
    };
    // The design is 720 by 1280, and fractions are cut off: height 1032 gives width 580.5, so 580,
    // and width 600 gives height 1066.7, so 1066. A larger display does not enlarge it, and a size
    // of 0 by 0 yields the full design.
    const Case cases[] = {{1920, 1080 - 48, 580, 1032}, {3840, 2160, 720, 1280}, {600, 2000, 600, 1066}, {0, 0, 720, 1280}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        GameWindow::fitSize(c.maxW, c.maxH, w, h);
        EXPECT_EQ(w, c.w) << c.maxW << "x" << c.maxH;
        EXPECT_EQ(h, c.h) << c.maxW << "x" << c.maxH;
    }
}
