/*
 * Checks the radar button's cycle from None through Limit, where game time is stopped, to Cool and
 * back to None. A click starts Limit, and a second click or the end of the countdown starts Cool.
 * Each phase is a scheduled work under its own key, so the tests can inspect, pause or outlive it.
 * Waits are counted in real-time frames because the time scale is 0 during Limit.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Resources/Resources.h"
#include "Scripts/Game/UISingleGameSceneHelper.h"
#include "tests/Scripts/Fishing/ControllerFixture.h"

namespace {

using ControllerTest::ControllerFixture;
using Radar = UIRadarButton::eState;

class RadarButtonTest : public ControllerFixture {
protected:
    // The order matters: the base fixture comes first, then the scene, then a landed cast, since
    // the radar accepts clicks only while reeling.
    void SetUp() override {
        ControllerFixture::SetUp();
        build();
        castAndLand();
    }
    // Seconds of real time, frame by frame; game time may stand still meanwhile.
    void seconds(float s) { steps(static_cast<int>(s * 60.0f + 0.5f)); }
    // Looked up anew on each call; the tests check the result for null before relying on it.
    ScheduleWork* work(int key) const { return GameSchedulerManager::instance()->GetScheduleWork(eScheduler::Radar, key); }
    int radarTime() const { return UserTimeSupport::commonInt(eCommon::RadarTime); }
    int coolTime() const { return UserTimeSupport::commonInt(eCommon::RadarCoolTime); }
};

TEST_F(RadarButtonTest, AClickStopsGameTimeForTheRadarTimeThenCoolsDown) {
    ASSERT_TRUE(radar->canClick);
    // Both times must exceed one second: the test waits radarTime() - 1 below, and later expects
    // Cool to be still running about half a second in.
    ASSERT_GT(radarTime(), 1);
    ASSERT_GT(coolTime(), 1);
    radar->onClick();
    step();
    EXPECT_EQ(radar->state(), Radar::Limit);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    ASSERT_NE(work(UIRadarButton::kLimitWorkKey), nullptr);
    EXPECT_TRUE(hasSound(UIRadarButton::kRadarSound));
    EXPECT_TRUE(logged("EventClickRadar", ""));

    // The hook stands still while the clock is stopped; the countdown runs on real time.
    const Engine::Vector3 hook = rig->playerHook()->position();
    // Stops about one second short of the end, which is why the label reads 1.
    seconds(static_cast<float>(radarTime()) - 1.0f);
    EXPECT_EQ(radar->state(), Radar::Limit);
    EXPECT_EQ(rig->playerHook()->position(), hook);
    EXPECT_EQ(radar->m_textLimitTime->text(), "1");
    // Passes the end by about half a second, so the cool-down has begun but not finished.
    seconds(1.5f);
    EXPECT_EQ(radar->state(), Radar::Cool);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    ASSERT_NE(work(UIRadarButton::kCoolWorkKey), nullptr);
    EXPECT_TRUE(radar->m_objRemainTimePanel->activeSelf());

    // Clicks while cooling down do nothing.
    radar->onClick();
    step();
    EXPECT_EQ(radar->state(), Radar::Cool);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    seconds(static_cast<float>(coolTime()) + 0.5f);
    EXPECT_EQ(radar->state(), Radar::None);
    EXPECT_FALSE(radar->m_objRemainTimePanel->activeSelf());
}

TEST_F(RadarButtonTest, ASecondClickEndsTheRadarEarlyWithTheFullCoolDown) {
    radar->onClick();
    step();
    // Must be shorter than radarTime(), or the next click would fall in the cool-down and be
    // ignored.
    seconds(2.0f);
    radar->onClick();
    step();
    EXPECT_EQ(radar->state(), Radar::Cool);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    ScheduleWork* cool = work(UIRadarButton::kCoolWorkKey);
    ASSERT_NE(cool, nullptr);
    // The two seconds already spent do not shorten the cool-down; the tolerance covers the frame
    // stepped after the click.
    EXPECT_NEAR(cool->RemainingTime().totalSeconds(), coolTime(), 0.1);
}

TEST_F(RadarButtonTest, WindowsOverTheRadarPauseBothWorks) {
    radar->onClick();
    step();
    ASSERT_EQ(UISingleGameSceneHelper::getRadarState(), UISingleGameSceneHelper::eRadarState::Limit);
    UISingleGameSceneHelper::setActiveRadarTime(false);
    // Longer than the whole radar time, so a countdown that ignored the pause would have reached
    // Cool.
    seconds(static_cast<float>(radarTime()) + 2.0f);
    EXPECT_EQ(radar->state(), Radar::Limit);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    UISingleGameSceneHelper::setActiveRadarTime(true);
    // Nearly all of the time is still left after the pause, so the full length is waited again,
    // plus a margin.
    seconds(static_cast<float>(radarTime()) + 0.5f);
    EXPECT_EQ(radar->state(), Radar::Cool);

    UISingleGameSceneHelper::setActiveRadarTime(false);
    seconds(static_cast<float>(coolTime()) + 1.0f);
    EXPECT_EQ(radar->state(), Radar::Cool);
    UISingleGameSceneHelper::setActiveRadarTime(true);
    seconds(static_cast<float>(coolTime()) + 0.5f);
    EXPECT_EQ(radar->state(), Radar::None);
}

TEST_F(RadarButtonTest, OutsideReelingAClickDoesNothing) {
    reelIn();
    ASSERT_TRUE(stepUntil([this] { return inState(State::Idle); }));
    EXPECT_FALSE(radar->canClick);
    // Called directly, so the handler itself has to refuse the click, whatever canClick says.
    radar->onClick();
    step();
    EXPECT_EQ(radar->state(), Radar::None);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

// A cool-down that outlives its HUD (a scene change) is picked up by the next radar button.
TEST_F(RadarButtonTest, TheNextButtonPicksUpARunningCoolDown) {
    // Enters the cool-down without a radar phase, leaving game time running.
    radar->setCoolState();
    Corvex::DisposableBehaviour::destroy(radar);
    // Lets a frame pass between the old button's destruction and the new one's creation.
    step();
    auto tmpl = Engine::Resources::loadTemplate(kRadarButtonTemplatePath);
    ASSERT_TRUE(tmpl.has_value());
    auto* next = Engine::instantiateAs<UIRadarButton>(*tmpl, canvas);
    next->initialize();
    // Read straight after initialize() with no step between, so the running work must be found
    // during initialization.
    EXPECT_EQ(next->state(), Radar::Cool);
    EXPECT_TRUE(next->m_objRemainTimePanel->activeSelf());
    seconds(static_cast<float>(coolTime()) + 0.5f);
    EXPECT_EQ(next->state(), Radar::None);
}

}  // namespace
