/*
 * Checks the component that builds a tween from its own fields. A test sets the fields right after
 * adding the component, and the tween starts in the first driven frame unless automatic play is
 * off. From then on pause and play control it, and a component with nothing suitable to animate
 * reports an error to the log.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/Tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Keeps the shared tween manager empty between tests.
class TweenAnimationTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TweenManager::reset();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The manager is cleared last, so it ends empty whatever the objects do to their tweens
        // while they go down.
        TweenManager::reset();
    }
};

}  // namespace

TEST_F(TweenAnimationTest, ConfiguredTweenStartsByItselfAndPausesAndGoesOn) {
    Object* pin = Object::create("RadarPin");
    auto* anim = pin->addComponent<TweenAnimation>();
    anim->type = TweenAnimation::eType::LocalMove;
    // The fields have to be set before the first frame, which starts the tween from them.
    anim->endValue = {10, 0, 0};
    anim->duration = 1.0f;
    anim->ease = Ease::Linear;
    anim->loops = -1;
    anim->loopType = LoopType::Yoyo;
    Driver::run(26, 0.02f);  // the first frame starts it
    // One frame starts the tween and 25 frames of 0.02 s bring it half way to 10. The tolerance is
    // a little more than one frame's 0.2 units.
    EXPECT_NEAR(pin->transform()->localPosition().x, 5.0f, 0.25f);
    anim->pause();
    float x = pin->transform()->localPosition().x;
    Driver::run(20, 0.02f);
    EXPECT_EQ(pin->transform()->localPosition().x, x);
    EXPECT_FALSE(anim->isPlaying());
    anim->play();
    // 0.6 s more from about 5 would reach 11. The yoyo folds that back to about 9, between the
    // paused position and the end.
    Driver::run(30, 0.02f);  // on to the end and back a little (yoyo)
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_LT(pin->transform()->localPosition().x, 10.0f);
    EXPECT_GT(pin->transform()->localPosition().x, x);
}

TEST_F(TweenAnimationTest, WaitsForPlayWithoutAutoPlayAndReportsNothingToAnimate) {
    Object* o = Object::create("Panel");
    auto* anim = o->addComponent<TweenAnimation>();
    anim->autoPlay = false;
    anim->type = TweenAnimation::eType::Scale;
    anim->endValue = {2, 2, 2};
    anim->duration = 0.5f;
    // 0.6 s is longer than the tween itself, so the unchanged scale shows that it never started.
    Driver::run(30, 0.02f);
    EXPECT_EQ(o->transform()->localScale(), Vector3::one());
    anim->play();
    Driver::run(30, 0.02f);
    EXPECT_EQ(o->transform()->localScale(), Vector3(2, 2, 2));

    LogCapture cap;
    // The object gets no component that can fade, and automatic play is left on, so the first step
    // tries to start the tween and finds nothing.
    auto* fade = Object::create("Bare")->addComponent<TweenAnimation>();
    fade->type = TweenAnimation::eType::Fade;
    Driver::step(0.02f);
    EXPECT_TRUE(cap.contains(LogType::Error, "nothing on the object to animate"));
}
