/*
 * Checks the UI tweens by stepping the engine driver by hand and reading the widget between steps.
 * A TweenHelper call writes the start value at once, later frames move it on, and callbacks leave
 * their names in m_calls so that their order can be compared. Frame counts are chosen to land
 * clearly inside or past a tween's delay and duration.
 */
#include <gtest/gtest.h>

#include <vector>
#include <string>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Helper/TweenHelper.h"
#include "tests/support/EngineFixture.h"

namespace {
class TweenHelperTest : public TestSupport::EngineFixture {
protected:
    // A frame is 0.1 s of real time, which game time follows only as far as the time scale lets
    // it.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Driver::step(0.1f);
    }
    std::vector<std::string> m_calls;
};
}  // namespace

TEST_F(TweenHelperTest, AFadeAddsTheCanvasGroupStartsAtOnceAndRunsOnUnscaledTime) {
    Engine::Object* panel = Engine::Object::create("Panel");
    // Game time stands still for the whole test, so any progress must come from unscaled time. Two
    // frames reach 0.2 s of the 0.5 s fade, and five more take it past the end.
    Engine::Time::setTimeScale(0.0f);
    TweenHelper::fadeCanvasGroup(panel, 0.2f, 1.0f, 0.5f, 0.0f, true, Engine::Ease::Linear,
                                 [&] { m_calls.push_back("start"); }, [&] { m_calls.push_back("end"); });
    auto* group = panel->getComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
    frames(2);
    EXPECT_GT(group->alpha(), 0.2f);
    EXPECT_LT(group->alpha(), 1.0f);
    frames(5);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"start", "end"}));
}

TEST_F(TweenHelperTest, AScaledTweenWaitsWhileGameTimeIsStopped) {
    auto* image = Engine::Object::create("Gauge")->addComponent<Engine::Image>();
    Engine::Time::setTimeScale(0.0f);
    TweenHelper::fillAmount(image, 0.0f, 1.0f, 0.5f);
    // A full second of real time passes, twice the tween's length, and the gauge must still be
    // empty.
    frames(10);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    Engine::Time::setTimeScale(1.0f);
    frames(10);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(TweenHelperTest, ANewTweenStopsTheOldOneWithoutCompletingIt) {
    auto* text = Engine::Object::create("Label")->addComponent<Engine::Text>();
    TweenHelper::fadeTextColor(text, Engine::Color(1, 1, 1, 0), Engine::Color(1, 1, 1, 1), 1.0f, false,
                               Engine::Ease::Linear, {}, [&] { m_calls.push_back("first end"); });
    frames(3);
    TweenHelper::fadeTextColor(text, Engine::Color(1, 0, 0, 1), Engine::Color(0, 0, 1, 1), 0.2f, false,
                               Engine::Ease::Linear, {}, [&] { m_calls.push_back("second end"); });
    EXPECT_EQ(text->color(), Engine::Color(1, 0, 0, 1));
    // Two seconds would be enough for the first tween to finish too, so the missing "first end"
    // shows that it was stopped and not just late.
    frames(20);
    EXPECT_EQ(text->color(), Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"second end"}));
}

TEST_F(TweenHelperTest, MoveWithDelayAndAMissingTargetOnlyLogs) {
    Engine::Object* o = Engine::Object::create("Card");
    auto* rect = o->addComponent<Engine::RectTransform>();
    TweenHelper::moveRectTransform(o, {0, 0}, {100, 50}, 0.5f, true);
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{0, 0}));
    frames(6);
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{100, 50}));

    auto* image = Engine::Object::create("Bar")->addComponent<Engine::Image>();
    TweenHelper::fillAmount(image, 0.0f, 1.0f, 0.2f, 0.5f, false, Engine::Ease::Linear, [&] { m_calls.push_back("start"); });
    // The delay is 0.5 s and the tween 0.2 s: after 0.3 s nothing has started, and after 0.8 s
    // both are over. The start callback therefore waits for the delay instead of running at the
    // call.
    frames(3);
    EXPECT_TRUE(m_calls.empty());  // still inside its delay
    frames(5);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"start"}));

    Engine::LogCapture log;
    // The cast picks the CanvasGroup overload, since a bare nullptr would fit the Object one as
    // well. The call logs and returns an invalid handle instead of crashing.
    EXPECT_FALSE(TweenHelper::fadeCanvasGroup(static_cast<Engine::CanvasGroup*>(nullptr), 0, 1, 1).isValid());
    EXPECT_TRUE(log.contains("Assertion failed: fadeCanvasGroup, canvasGroup is null"));
}
