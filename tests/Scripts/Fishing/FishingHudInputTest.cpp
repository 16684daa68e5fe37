/*
 * Drives the fishing HUD's widgets directly and checks what they raise and show. The fixture
 * builds the HUD, sets the controller to None and subscribes to the cast, reel and move button
 * events, turning both kinds of event arguments into one list of Input records. The input tests
 * press, step the engine and release, then compare that list with the expected order of phases.
 * The remaining tests push depth, charge or boat position into the read-outs and look at the
 * resulting text, alpha, fill or active objects.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Scripts/UI/TouchPanel/UITouchBoatMovePanel.h"
#include "tests/Scripts/Fishing/ControllerFixture.h"

namespace {

using ControllerTest::ControllerFixture;

// One recorded event in a form common to both argument types; direction is -1 for the cast and
// reel button, which has none.
struct Input {
    int key;
    ePointer phase;
    int direction;
    float heldTime;
    // Compares the floats exactly, so whole records are compared just for down and up events,
    // whose held time is 0; held events are checked field by field with a tolerance.
    bool operator==(const Input&) const = default;
};

// The HUD's input widgets and read-outs, with the recorded button-input events.
class FishingHudInputTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        // The HUD has to exist before the lines below, which use the controller and the move panel
        // that it brings.
        build();
        // The controller stays out of it: only what the widgets raise is looked at.
        controller->setStateCase(State::None);
        using Corvex::Events::EventManager;
        for (auto key : {eUIButtonInputEvent::Casting, eUIButtonInputEvent::Reeeling})
            subscriptions.push_back(EventManager::subscribe<UIButtonInputEventArgs>(key, [this](const UIButtonInputEventArgs& b) {
                inputs.push_back({static_cast<int>(b.type), b.pointerType, -1, b.heldTime});
            }));
        subscriptions.push_back(EventManager::subscribe<UIBoatMoveButtonInputEventArgs>(
            eUIButtonInputEvent::Move, [this](const UIBoatMoveButtonInputEventArgs& m) {
                inputs.push_back({static_cast<int>(m.type), m.pointerType, static_cast<int>(m.moveDirection), m.heldTime});
            }));
        movePanel = dynamic_cast<UITouchBoatMovePanel*>(hud->uiMoveTouchPanel());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // movePanel without a null check.
        ASSERT_NE(movePanel, nullptr);
    }
    std::vector<Corvex::Events::EventSubscription> subscriptions;
    std::vector<Input> inputs;
    UITouchBoatMovePanel* movePanel = nullptr;
};

TEST_F(FishingHudInputTest, TheFishingButtonRaisesItsModesKeyWithEachPhaseAndNothingInNone) {
    struct Case {
        UIFishingButton::eMode mode;
        int key;  // -1: nothing raised
    };
    // The value 7 stands for a mode outside the three named ones and must behave like None.
    for (Case c : {Case{UIFishingButton::eMode::Casting, 0}, Case{UIFishingButton::eMode::Reeling, 1},
                   Case{UIFishingButton::eMode::None, -1}, Case{static_cast<UIFishingButton::eMode>(7), -1}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The list is emptied per case, so the counts below belong to this press alone.
        inputs.clear();
        button->setMode(c.mode);
        press();
        Engine::Driver::step(kDt);
        Engine::Driver::step(kDt);
        release();
        if (c.key < 0) {
            EXPECT_TRUE(inputs.empty());
            continue;
        }
        // One press over two engine steps gives down, held, held, up. The held times are 1/60 s
        // and then 2/60 s, and the up event goes back to 0 rather than giving the total.
        ASSERT_EQ(inputs.size(), 4u);
        EXPECT_EQ(inputs[0], (Input{c.key, ePointer::PointerDown, -1, 0.0f}));
        EXPECT_EQ(inputs[1].phase, ePointer::PointerHeld);
        EXPECT_NEAR(inputs[1].heldTime, kDt, 1e-5f);
        EXPECT_NEAR(inputs[2].heldTime, 2 * kDt, 1e-5f);
        EXPECT_EQ(inputs[3], (Input{c.key, ePointer::PointerUp, -1, 0.0f}));
    }
}

TEST_F(FishingHudInputTest, AModeChangeDuringAPressChangesTheKeyOfTheFollowingEvents) {
    button->setMode(UIFishingButton::eMode::Casting);
    press();
    using Corvex::Events::EventManager;
    // The mode is changed through the event bus while the button is still down. The down event has
    // already gone out with key 0; the held and up events must read the mode afresh and carry key
    // 1.
    EventManager::Invoke(EventManager::Allocate<UIFishingButtonModeEventArgs>()->Config(
        eUIFishingButtonModeEvent::ChangeMode, {}, UIFishingButton::eMode::Reeling));
    Engine::Driver::step(kDt);
    release();
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_EQ(inputs[0].key, 0);
    EXPECT_EQ(inputs[1].key, 1);
    EXPECT_EQ(inputs[2].key, 1);
}

TEST_F(FishingHudInputTest, RepeatedInitializeLeavesOneModeHandler) {
    // Taken after SetUp has built the HUD, so the button's own handler is already in the count.
    // Two more calls to initialize must replace that handler; adding instead would give before + 2
    // and handle one mode change several times.
    const size_t before = Corvex::Events::EventManager::listenerCount(eUIFishingButtonModeEvent::ChangeMode);
    button->initialize();
    button->initialize();
    EXPECT_EQ(Corvex::Events::EventManager::listenerCount(eUIFishingButtonModeEvent::ChangeMode), before);
}

TEST_F(FishingHudInputTest, TheMovePanelSteersByTheSideOfTheScreenAndHeldTimeStopsWithTheClock) {
    const float middle = static_cast<float>(Engine::Screen::width()) * 0.5f;
    Engine::Input::injectMousePosition({middle + 40.0f, 100.0f});
    // This step runs before the press so the injected position is in place when the down event
    // reads it; the list is then cleared to start from the press.
    Engine::Driver::step(kDt);
    inputs.clear();
    movePanel->OnPointerDown();
    Engine::Driver::step(kDt);
    // Crossing the middle while still pressed must turn the direction from 1 to 2, which shows
    // that the side is read again for held events and not fixed at the press.
    Engine::Input::injectMousePosition({middle - 40.0f, 100.0f});
    Engine::Driver::step(kDt);
    Engine::Input::injectMousePosition({middle, 100.0f});
    // Held time follows the scaled clock, so a step at scale 0 adds nothing to it. The scale is
    // global to the engine and goes back to 1 right after that step.
    Engine::Time::setTimeScale(0.0f);
    Engine::Driver::step(kDt);
    Engine::Time::setTimeScale(1.0f);
    movePanel->OnPointerUp();
    ASSERT_EQ(inputs.size(), 5u);
    EXPECT_EQ(inputs[0], (Input{2, ePointer::PointerDown, 1, 0.0f}));
    EXPECT_EQ(inputs[1].direction, 1);
    EXPECT_EQ(inputs[2].direction, 2);
    // Exactly on the middle: nowhere; the clock stopped: the same held time, still reported.
    EXPECT_EQ(inputs[3].phase, ePointer::PointerHeld);
    EXPECT_EQ(inputs[3].direction, 0);
    EXPECT_FLOAT_EQ(inputs[3].heldTime, inputs[2].heldTime);
    // The up event takes its direction from the last position too, which is the exact middle,
    // hence 0.
    EXPECT_EQ(inputs[4], (Input{2, ePointer::PointerUp, 0, 0.0f}));
}

TEST_F(FishingHudInputTest, TheDepthReadOutShowsWholeUnitsInTheLanguagesUnit) {
    struct Case {
        eLanguage language;
        float depth;
        const char* text;
    };
    // A copy is edited and put back with setInstance for each case, so the read-out has to look up
    // the language when the depth is set.
    GameSettings settings = GameSettings::instance();
    // The fraction is cut off, not rounded: 12.9 shows 12 and 0.9 shows 0. Negative depths and NaN
    // show 0, and the number is not converted for the other unit, so 30.0 in English reads 30y.
    for (Case c : {Case{eLanguage::Kr, -0.5f, "0m"}, Case{eLanguage::Kr, 0.9f, "0m"}, Case{eLanguage::Kr, 12.9f, "12m"},
                   Case{eLanguage::En, 30.0f, "30y"}, Case{eLanguage::Kr, std::numeric_limits<float>::quiet_NaN(), "0m"}}) {
        settings.app().language = c.language;
        GameSettings::setInstance(settings);
        depth->setDepth(c.depth);
        EXPECT_EQ(depth->m_textWaterDepth->text(), c.text) << c.depth;
    }
}

TEST_F(FishingHudInputTest, TheGaugeShowsFillsBlinksAndHidesWithTheCharge) {
    using Corvex::Events::EventManager;
    auto raise = [](eCastingPowerEvent e, float p) {
        EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(e, {}, p));
    };
    EXPECT_FALSE(gauge->object()->activeSelf());
    // The gauge's object is inactive at this point, so its handler has to stay subscribed while
    // the object is hidden or Start could not bring it up.
    raise(eCastingPowerEvent::Start, 0.0f);
    EXPECT_TRUE(gauge->object()->activeSelf());
    EXPECT_FLOAT_EQ(gauge->m_canvasGroup->alpha(), 1.0f);
    raise(eCastingPowerEvent::Fill, 0.4f);
    EXPECT_FLOAT_EQ(gauge->m_imgGauge->fillAmount(), 0.4f);
    raise(eCastingPowerEvent::Full, 1.02f);
    // Ten frames, a sixth of a second, are enough for the blink to have left full alpha; the check
    // asks for less than 1 and not for a certain point of the blink.
    for (int i = 0; i < 10; ++i) Engine::Driver::step(kDt);
    EXPECT_LT(gauge->m_canvasGroup->alpha(), 1.0f);
    raise(eCastingPowerEvent::Stop, 1.02f);
    EXPECT_FALSE(gauge->object()->activeSelf());
}

TEST_F(FishingHudInputTest, TheMoveGuideShowsTheWaysTheBoatCanGo) {
    const float limit = controller->status().boatMoveLimit;
    struct Case {
        float x;
        bool left, right;
    };
    // At 0 the boat can only go right, at the limit only left, and half way both arrows show. The
    // limit comes from the controller's status, so the cases follow the table.
    for (Case c : {Case{0.0f, false, true}, Case{limit, true, false}, Case{limit * 0.5f, true, true}}) {
        // A refresh that sets the arrows also sets this flag, and with the flag set the next
        // refresh hides the guide, so it is cleared before each case.
        User::instance().userInfo().setIsShowedMoveGuide(false);
        rig->setPosition({c.x, 0.0f, 0.0f});
        guide->refresh();
        EXPECT_EQ(guide->m_objLeft->activeSelf(), c.left) << c.x;
        EXPECT_EQ(guide->m_objRight->activeSelf(), c.right) << c.x;
    }
    // With the main tutorial done the arrows were set once; the next idle hides the guide.
    EXPECT_TRUE(User::instance().userInfo().isShowedMoveGuide());
    guide->refresh();
    EXPECT_FALSE(guide->object()->activeSelf());
}

}  // namespace
