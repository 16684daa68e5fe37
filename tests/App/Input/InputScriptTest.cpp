// The input script: what a line may say, where a canvas point lands on a screen, and that the steps reach
// the engine's input as the window's mouse would bring them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "App/InputPlayer.h"
#include "App/InputScript.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "tests/Engine/UI/UIFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using eKind = InputStep::eKind;

// Parses one script holding down, move, up, key back and shot, then compares the stored steps
// field by field. Several steps may share a frame: 5 and 12 each occur twice, and the steps keep
// the order of the text.
TEST(InputScriptTest, ReadsEveryKindOfStep) {
    std::string error;
    // The move line mixes a leading tab, a run of spaces, a trailing comment and a CRLF ending,
    // and must still give frame 5 at (719.5, 1279).
    auto script = InputScript::parse(
        "# the first tap\n"
        "\n"
        "0 down 0 0\n"
        "\t5   move 719.5 1279  # to the far corner\r\n"
        "5 up\n"
        "12 key back\n"
        "12 shot shots/after-back.png\n",
        "first.txt", error);
    ASSERT_TRUE(script) << error;
    const std::vector<InputStep>& s = script->steps();
    // The checks below index up to s[4], so a wrong count has to end the test here.
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].kind, eKind::Down);
    EXPECT_EQ(s[0].frame, 0);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].kind, eKind::Move);
    EXPECT_EQ(s[1].frame, 5);
    EXPECT_FLOAT_EQ(s[1].x, 719.5f);
    EXPECT_FLOAT_EQ(s[1].y, 1279.0f);
    EXPECT_EQ(s[2].kind, eKind::Up);
    EXPECT_EQ(s[3].kind, eKind::KeyBack);
    EXPECT_EQ(s[4].kind, eKind::Shot);
    EXPECT_EQ(s[4].file, "shots/after-back.png");
    EXPECT_EQ(s[4].line, 7);
    EXPECT_EQ(script->lastFrame(), 12);

    // A text with nothing but comments and blanks is a valid script, not an error. Its last frame
    // is -1, which keeps it apart from a script whose last step is on frame 0.
    auto empty = InputScript::parse("# nothing to do\n\n   \n", "empty.txt", error);
    ASSERT_TRUE(empty) << error;
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(empty->lastFrame(), -1);
}

// The rows cover the edges of what is accepted: both corners of the canvas, frame 216000, a
// comment with no space before it, and a relative and an absolute shot path.
TEST(InputScriptTest, AcceptsEachGoodLine) {
    struct Case {
        const char* text;
        eKind kind;
        int frame;
        float x, y;
        const char* file;
    };
    // A finger is put down first where the line needs one.
    const Case cases[] = {
        {"0 down 0 0", eKind::Down, 0, 0.0f, 0.0f, ""},
        {"7 down 719.75 1279.5", eKind::Down, 7, 719.75f, 1279.5f, ""},
        {"216000 down 360 640", eKind::Down, 216000, 360.0f, 640.0f, ""},
        {"3 down 10 10\n3 move 12 14", eKind::Move, 3, 12.0f, 14.0f, ""},
        {"3 down 10 10\n4 up", eKind::Up, 4, 0.0f, 0.0f, ""},
        {"4 key back", eKind::KeyBack, 4, 0.0f, 0.0f, ""},
        {"9 shot a.png", eKind::Shot, 9, 0.0f, 0.0f, "a.png"},
        {"9 shot ../shots/first-session.png", eKind::Shot, 9, 0.0f, 0.0f, "../shots/first-session.png"},
        {"  12\tshot /tmp/x.png   # the end", eKind::Shot, 12, 0.0f, 0.0f, "/tmp/x.png"},
        {"0 down 5 6#no space before the comment", eKind::Down, 0, 5.0f, 6.0f, ""},
        {"5 wait 360 1120", eKind::Wait, 5, 360.0f, 1120.0f, ""},
        {"5 wait-none 644 1118 216000", eKind::Wait, 5, 644.0f, 1118.0f, ""},
    };
    // Only the last step of each text is compared, which lets a row put a finger down first.
    // Coordinates and file that a step does not use are expected to be zero and empty.
    for (const Case& c : cases) {
        std::string error;
        auto script = InputScript::parse(c.text, "good.txt", error);
        ASSERT_TRUE(script) << c.text << " -> " << error;
        ASSERT_FALSE(script->empty()) << c.text;
        const InputStep& last = script->steps().back();
        EXPECT_EQ(last.kind, c.kind) << c.text;
        EXPECT_EQ(last.frame, c.frame) << c.text;
        EXPECT_FLOAT_EQ(last.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(last.y, c.y) << c.text;
        EXPECT_EQ(last.file, c.file) << c.text;
    }
    std::string error;
    // Both spellings give the kind Wait, so waitForNone is what tells them apart. The third number
    // is the limit in frames; without it the default applies.
    auto waits = InputScript::parse("1 wait 1 2\n2 wait-none 3 4 90\n", "w.txt", error);
    ASSERT_TRUE(waits) << error;
    EXPECT_FALSE(waits->steps()[0].waitForNone);
    EXPECT_EQ(waits->steps()[0].waitLimit, InputScript::kDefaultWaitFrames);
    EXPECT_TRUE(waits->steps()[1].waitForNone);
    EXPECT_EQ(waits->steps()[1].waitLimit, 90);
}

// Each text must yield no script and an error that names the file and the line of the offending
// step, so a person can find it in a long route.
TEST(InputScriptTest, RefusesABadLineWithItsNumber) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"1 tap 3 4\n", 1, "unknown step 'tap'"},
        {"0 down 1 2\n1 up\n\n# then\n2 jump\n", 5, "unknown step 'jump'"},
        {"5\n", 1, "has no step"},
        {"0 down 1\n", 1, "too few fields for 'down'"},
        {"0 down 1 2 3\n", 1, "too many fields for 'down'"},
        {"0 down 1 2\n1 move 3\n", 2, "too few fields for 'move'"},
        {"0 down 1 2\n1 up now\n", 2, "too many fields for 'up'"},
        {"0 down a 2\n", 1, "is not two numbers"},
        {"0 down 1 2y\n", 1, "is not two numbers"},
        {"0 down nan 2\n", 1, "is not two numbers"},
        {"0 down inf 2\n", 1, "is not two numbers"},
        {"x down 1 2\n", 1, "the frame 'x' is not a whole number"},
        {"-1 down 1 2\n", 1, "the frame '-1' is not a whole number"},
        {"2.5 down 1 2\n", 1, "the frame '2.5' is not a whole number"},
        {"99999999999 down 1 2\n", 1, "is not a whole number"},
        {"5 down 1 2\n4 up\n", 2, "frame 4 comes before frame 5"},
        {"0 down 720 10\n", 1, "outside the 720 x 1280 canvas"},
        {"0 down 10 1280\n", 1, "outside the 720 x 1280 canvas"},
        {"0 down -1 10\n", 1, "outside the 720 x 1280 canvas"},
        {"0 down 1 2\n1 up\n2 move 5 5\n", 3, "move with no finger down"},
        {"3 up\n", 1, "up with no finger down"},
        {"0 down 1 2\n1 down 3 4\n", 2, "still down"},
        {"3 shot\n", 1, "shot needs a PNG file"},
        {"3 shot a.png b.png\n", 1, "too many fields for 'shot'"},
        {"3 key home\n", 1, "unknown key 'home'"},
        {"3 key\n", 1, "too few fields for 'key'"},
        {"3 wait 1\n", 1, "too few fields for 'wait'"},
        {"3 wait-none 1 2 3 4\n", 1, "too many fields for 'wait-none'"},
        {"3 wait 720 2\n", 1, "outside the 720 x 1280 canvas"},
        {"3 wait 1 2 0\n", 1, "is not a whole number of frames from 1"},
        {"3 wait 1 2 216001\n", 1, "is not a whole number of frames from 1"},
        {"3 wait 1 2 x\n", 1, "is not a whole number of frames from 1"},
        {"0 down 1 2\n3 wait 1 2\n", 2, "wait while the finger of line 1 is still down"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto script = InputScript::parse(c.text, "bad.txt", error);
        EXPECT_FALSE(script) << c.text;
        const std::string where = "bad.txt:" + std::to_string(c.line) + ": ";
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the file and line. The reason itself may stand anywhere after it.
        EXPECT_EQ(error.rfind(where, 0), 0u) << c.text << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

// Covers the two failures that depend on the disk rather than on the text: an unreadable script
// file and a shot whose folder is absent.
TEST(InputScriptTest, RefusesAFileItCannotReadAndAShotIntoAMissingFolder) {
    const std::string dir = TestSupport::makeTempDir("input-script");
    std::string error;
    EXPECT_FALSE(InputScript::load(dir + "/none.txt", error));
    EXPECT_NE(error.find("none.txt: the input file cannot be read"), std::string::npos) << error;

    auto script = InputScript::parse("1 shot " + dir + "/a.png\n2 shot here.png\n3 shot " + dir + "/gone/b.png\n",
                                     "shots.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_FALSE(script->checkShotFolders(error));
    EXPECT_EQ(error.rfind("shots.txt:3: ", 0), 0u) << error;
    // The check must not create the folder it misses. Once the test makes it, the same script
    // passes, so the answer comes from the disk at each call.
    EXPECT_FALSE(std::filesystem::exists(dir + "/gone"));
    std::filesystem::create_directory(dir + "/gone");
    EXPECT_TRUE(script->checkShotFolders(error)) << error;
}

// The canvas is scaled evenly to fit the window and centred, and the result is cut down to a whole
// pixel. At 1280 x 720 the scale is 0.5625, the canvas is 405 pixels wide and starts at 437.5: x =
// 0 gives 437, and x = 719 gives 404.4 + 437.5 = 841.9, so 841.
TEST(InputScriptTest, ACanvasPointLandsOnTheWindowPixelUnderIt) {
    struct Case {
        float x, y;
        int width, height;
        int px, py;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 720, 1280, 0, 0},
        {360.0f, 640.0f, 720, 1280, 360, 640},
        {719.9f, 1279.9f, 720, 1280, 719, 1279},
        {200.0f, 300.0f, 1080, 1920, 300, 450},   // the headless screen
        {200.0f, 300.0f, 360, 640, 100, 150},     // a window fitted to a small display
        // A taller phone: matched to the width, the canvas sits in the middle.
        {0.0f, 0.0f, 720, 1600, 0, 160},
        // A wide window: matched to the height (720 / 1280), centred across.
        {0.0f, 0.0f, 1280, 720, 437, 0},
        {719.0f, 1279.0f, 1280, 720, 841, 719},
    };
    for (const Case& c : cases) {
        auto [px, py] = InputPlayer::toWindowPixel(c.x, c.y, c.width, c.height);
        EXPECT_EQ(px, c.px) << c.x << "," << c.y << " on " << c.width << "x" << c.height;
        EXPECT_EQ(py, c.py) << c.x << "," << c.y << " on " << c.width << "x" << c.height;
    }
}

class InputPlayerTest : public TestSupport::EngineFixture {};

// Headless delivery goes through the window's own translation: the finger, the pointer and the back key are
// what a mouse at that window pixel would have given, frame by frame.
TEST_F(InputPlayerTest, StepsReachTheEngineInputAsTheWindowsMouseBringsThem) {
    Engine::Screen::setSize(1080, 1920);
    std::string error;
    auto script = InputScript::parse("1 down 200 300\n3 move 210 320\n3 move 220 340\n5 up\n7 key back\n", "t.txt", error);
    ASSERT_TRUE(script) << error;
    // The script is moved into the player, so it must not be read after this line.
    InputPlayer player(std::move(*script), InputPlayer::eDelivery::Direct);

    // What the engine's input reported in one frame. With no finger down, phase and at keep their
    // defaults, so touches has to be looked at first.
    struct Seen {
        int touches = 0;
        Engine::TouchPhase phase = Engine::TouchPhase::Began;
        Engine::Vector2 at;
        bool backDown = false, backUp = false, mouseHeld = false;
    };
    std::vector<Seen> seen;
    // The order within a frame matters: deliver queues the steps, Driver::step lets the engine
    // take them in, then shots are written and the input is read. Ten frames leave room for the
    // back key's release on frame 8 and a quiet frame after it.
    for (int frame = 0; frame < 10; ++frame) {
        player.deliver(frame, Engine::Screen::width(), Engine::Screen::height());
        Engine::Driver::step(1.0f / 60.0f);
        EXPECT_TRUE(player.writeShots(frame));
        Seen s;
        s.touches = Engine::Input::touchCount();
        if (s.touches > 0) {
            s.phase = Engine::Input::getTouch(0).phase;
            s.at = Engine::Input::getTouch(0).position;
        }
        s.backDown = Engine::Input::getKeyDown(Engine::KeyCode::Escape);
        s.backUp = Engine::Input::backKeyReleased();
        s.mouseHeld = Engine::Input::getMouseButton(0);
        seen.push_back(s);
    }
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(seen[0].touches, 0);
    // Window pixel (300, 450) of 1080 x 1920; the screen counts from the bottom, at the pixel's centre.
    ASSERT_EQ(seen[1].touches, 1);
    EXPECT_EQ(seen[1].phase, Engine::TouchPhase::Began);
    // 200 x 1.5 = 300, plus half a pixel. For y, 300 x 1.5 = 450 from the top, which is 1920 - 450
    // - 0.5 = 1469.5 from the bottom.
    EXPECT_FLOAT_EQ(seen[1].at.x, 300.5f);
    EXPECT_FLOAT_EQ(seen[1].at.y, 1469.5f);
    EXPECT_TRUE(seen[1].mouseHeld);
    // Frame 2 has no step, yet the finger stays down between steps.
    EXPECT_EQ(seen[2].phase, Engine::TouchPhase::Stationary);
    // Two moves in one frame: the finger is where the last one went.
    EXPECT_EQ(seen[3].phase, Engine::TouchPhase::Moved);
    // The second move, to (220, 340), is window pixel (330, 510); the first would have given
    // 315.5.
    EXPECT_FLOAT_EQ(seen[3].at.x, 330.5f);
    EXPECT_FLOAT_EQ(seen[3].at.y, 1920.0f - 510.0f - 0.5f);
    // The release is where the finger last was.
    EXPECT_EQ(seen[5].phase, Engine::TouchPhase::Ended);
    EXPECT_FLOAT_EQ(seen[5].at.x, 330.5f);
    EXPECT_EQ(seen[6].touches, 0);
    EXPECT_FALSE(seen[6].mouseHeld);
    // The back key: pressed on its frame, released on the next.
    EXPECT_TRUE(seen[7].backDown);
    EXPECT_FALSE(seen[7].backUp);
    EXPECT_TRUE(seen[8].backUp);
    // Frames 7 and 8 are left out because the press and the release belong there; on the others
    // neither flag may leak.
    for (int f : {0, 1, 2, 3, 4, 5, 6, 9}) EXPECT_FALSE(seen[f].backDown || seen[f].backUp) << f;
}

TEST_F(InputPlayerTest, AShotWritesTheFrameBufferOnItsFrame) {
    Engine::Screen::setSize(72, 128);
    const std::string dir = TestSupport::makeTempDir("input-shot");
    std::string error;
    auto script = InputScript::parse("2 shot " + dir + "/two.png\n4 shot " + dir + "/gone/four.png\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    InputPlayer player(std::move(*script), InputPlayer::eDelivery::Direct);
    std::vector<bool> written;
    for (int frame = 0; frame < 6; ++frame) {
        player.deliver(frame, 72, 128);
        Engine::Driver::step(1.0f / 60.0f);
        written.push_back(player.writeShots(frame));
        // The file must be absent on frames 0 and 1 and present from frame 2 on, which pins the
        // write to its own frame.
        EXPECT_EQ(std::filesystem::exists(dir + "/two.png"), frame >= 2) << frame;
    }
    // The folder of the second is not made: that shot fails, and says so.
    EXPECT_EQ(written, (std::vector<bool>{true, true, true, true, false, true}));
    EXPECT_FALSE(std::filesystem::exists(dir + "/gone"));
    // A failed shot still counts as played, so it cannot keep the player from finishing.
    EXPECT_TRUE(player.finished());
}

// A wait holds the script until a live button is under its point (or, wait-none, until none is): the later
// steps come that many frames later; a wait that runs out drops the rest and marks the run failed.
class InputWaitTest : public UIFixture {
protected:
    // The base set-up comes first because the button is attached to its canvasObject. The canvases
    // are updated at the end so that the new button is in place before a test's first frame.
    void SetUp() override {
        UIFixture::SetUp();
        button = rect(canvasObject, "Button", {0, 0}, {300, 300})->object()->addComponent<Engine::Button>();
        clicks = 0;
        button->onClick().addListener([this] { ++clicks; });
        Engine::Canvas::forceUpdateCanvases();
    }
    // Replaced by each SetUp, so a pointer kept from before a TearDown must not be used.
    Engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(InputWaitTest, HoldsUntilTheButtonTakesAPressThenPlaysOnLater) {
    struct Case {
        const char* name;
        const char* text;
        bool liveAtFirst;
        int turnsAt;   // the run frame the button's state flips at; -1: never
        int held;      // frames the wait holds
        int clicks;
        bool failed;
    };
    // In "lit later" the wait holds frames 0 to 3, so the press due on frame 1 comes on 5 and the
    // release on 6. In "locked later" the tap is played too, on frames 4 and 5, but the button no
    // longer takes it: no click and no failure. The two rows with a limit of 5 give up after 5
    // held frames and never press.
    const Case cases[] = {
        {"already there", "0 wait 360 640\n1 down 360 640\n2 up\n", true, -1, 0, 1, false},
        {"lit later", "0 wait 360 640\n1 down 360 640\n2 up\n", false, 4, 4, 1, false},
        {"locked later", "0 wait-none 360 640\n1 down 360 640\n2 up\n", true, 3, 3, 0, false},
        {"never lit", "0 wait 360 640 5\n1 down 360 640\n2 up\n", false, -1, 5, 0, true},
        {"elsewhere", "0 wait 700 100 5\n1 down 360 640\n2 up\n", true, -1, 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a fresh button and a zero click count. Tearing down first keeps the calls
        // paired with the SetUp and TearDown that gtest runs around the test.
        TearDown();
        SetUp();
        button->setInteractable(c.liveAtFirst);
        std::string error;
        auto script = InputScript::parse(c.text, "w.txt", error);
        ASSERT_TRUE(script) << error;
        InputPlayer player(std::move(*script), InputPlayer::eDelivery::Direct);
        // Twenty frames are enough for the longest row; a failed wait ends the loop early.
        for (int frame = 0; frame < 20 && !player.failed(); ++frame) {
            // The flip comes before deliver, so the wait sees the new state in the same frame and
            // the held count equals turnsAt.
            if (frame == c.turnsAt) button->setInteractable(!c.liveAtFirst);
            player.deliver(frame, Engine::Screen::width(), Engine::Screen::height());
            Engine::Driver::step(1.0f / 60.0f);
            player.writeShots(frame);
        }
        EXPECT_EQ(player.heldFrames(), c.held);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(player.failed(), c.failed);
        // Holds for the failed rows as well: dropping the remaining steps leaves nothing to play,
        // so finished alone does not mean success.
        EXPECT_TRUE(player.finished());
    }
}

}  // namespace
