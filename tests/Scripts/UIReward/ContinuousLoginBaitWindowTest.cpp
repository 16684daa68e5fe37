/*
 * Puts the continuous login window next to a hand-built HUD info panel and checks when closing it
 * counts a login and moves the panel's gauge. SetUp builds the panel and its gauge, setDay plants
 * the stored day, and open brings the window up through the manager. The tests then tap one of the
 * window's buttons, let frames pass, and read back the stored day and the gauge's fill.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/Image.h"
#include "Scripts/DataSerialize/Data/UserContinuousLoginBaitData.h"
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"
#include "Scripts/UI/Window/UIContinuousLoginBaitWindow/UIContinuousLoginBaitWindow.h"
#include "Scripts/User/UserContinuousLoginBait.h"
#include "tests/Scripts/UIReward/RewardFixture.h"

namespace {

class ContinuousLoginBaitWindowTest : public RewardTest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        // The HUD's info panel with its login gauge; hidden, as the HUD is while a window is open.
        Engine::Object* panel = Engine::Object::create("Info");
        Engine::Object* gaugeObject = Engine::Object::create("LoginGauge");
        gauge = gaugeObject->addComponent<Engine::Image>();
        info = panel->addComponent<UISingleGameInfo>();
        info->m_loginGauge = Engine::Ref<Engine::Image>(gauge);
        panel->setActive(false);
    }
    void setDay(int day) {
        UserContinuousLoginBaitData::Data record;
        record.day = day;
        user().userContinuousLoginBait().setData(&record);
    }
    UIContinuousLoginBaitWindow* open() {
        UIGameWindowCreateData data;
        manager->openContinuousLoginBaitWindow(data);
        return openedWindow<UIContinuousLoginBaitWindow>(eWindow::ContinuousLoginBaitWindow);
    }
    int day() const { return user().userContinuousLoginBait().day(); }

    UISingleGameInfo* info = nullptr;
    Engine::Image* gauge = nullptr;
};

TEST_F(ContinuousLoginBaitWindowTest, ClosingItOnTheFirstDayFillsTheHudsLoginGauge) {
    setDay(0);
    UIContinuousLoginBaitWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(textOf(Engine::Ref<Engine::Text>(find(window, "Panel/Header/Title")->getComponent<Engine::Text>())),
              "Login Streak");
    shot("reward_continuous_login_bait");
    tap(find(window, "Panel/OkButton"));
    frames(10);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::ContinuousLoginBaitWindow));
    // The first login of the streak is counted and the gauge runs to 1/7.
    EXPECT_EQ(day(), 1);
    // The stored day is already 1 after ten frames, but the fill is compared only after twenty
    // more, when it should rest near 0.1429.
    frames(20);
    EXPECT_NEAR(gauge->fillAmount(), 1.0f / 7.0f, 1e-4f);
}

TEST_F(ContinuousLoginBaitWindowTest, LaterInTheStreakOrOutsideTheSingleGameTheGaugeIsLeftAlone) {
    struct Case {
        int day;
        const char* closer;
        bool singleGame;
    };
    const Case cases[] = {
        {2, "Panel/OkButton", true},
        {0, "Panel/ConfirmButton", false},
    };
    Engine::Scenes::registerScene("PVPLobby", [] {});
    // The order of the cases matters: the scene change is not undone, so a single-game case placed
    // after it would run in PVPLobby.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        if (!c.singleGame) {
            // The canvas and the info panel come along, so only the screen differs.
            for (Engine::Object* kept : {canvas, info->object(), gauge->object()}) Engine::Object::dontDestroyOnLoad(kept);
            Engine::Scenes::loadScene("PVPLobby");
        }
        setDay(c.day);
        // Starting from exactly zero lets the check below compare without a tolerance, since any
        // fill written later would show.
        gauge->setFillAmount(0.0f);
        UIContinuousLoginBaitWindow* window = open();
        ASSERT_NE(window, nullptr);
        tap(find(window, c.closer));
        frames(30);
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::ContinuousLoginBaitWindow));
        // Day 2 must stay 2, and day 0 must stay 0 although the first test counts that same day to
        // 1.
        EXPECT_EQ(day(), c.day);
        EXPECT_EQ(gauge->fillAmount(), 0.0f);
    }
}

}  // namespace
