/*
 * Checks the UI effects: a move between two points, a morph of one element into another, a shake
 * and an alpha pulse. The tests build the objects, set the public fields, start the effect and
 * then count driver frames to pin down when it lands and when it reports. For the move these are
 * separate frames, so a lap takes one step more than its duration suggests. The morph also owns a
 * temporary object that disappears when it is done.
 */
#include <gtest/gtest.h>

#include "Corvex/UI/Effect/UIMoveTransform.h"
#include "Corvex/UI/Effect/UIPingPongAlpha.h"
#include "Corvex/UI/Effect/UIShaker.h"
#include "Corvex/UI/Effect/UITransformObject.h"
#include "Engine/Core/AwakeScope.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "tests/support/EngineFixture.h"

using namespace Corvex;
using Engine::Vector3;

namespace {

class UIEffectsTest : public TestSupport::EngineFixture {
protected:
    // Builds a one second move from the origin to x = 10. The curve is left as the component sets
    // it, and a test that needs steady progress assigns its own.
    UIMoveTransform* makeMove() {
        Engine::Object* root = Engine::Object::create("Move");
        auto* move = root->addComponent<UIMoveTransform>();
        move->m_target = Engine::Object::create("Target", root);
        move->m_from = Engine::Object::create("From", root)->transform();
        move->m_to = Engine::Object::create("To", root)->transform();
        move->m_to->setPosition({10, 0, 0});
        move->m_moveTime = 1.0f;
        return move;
    }
};

}  // namespace

TEST_F(UIEffectsTest, MoveReachesTheEndAfterItsTimeAndLoopsLapByLap) {
    UIMoveTransform* move = makeMove();
    // A straight curve makes progress equal to elapsed time, so positions can be predicted from
    // the frame count.
    move->m_moveCurve = Engine::AnimationCurve::linear(0, 0, 1, 1);
    int ends = 0;
    move->play(false, [&] { ++ends; });
    Engine::Driver::run(10, 0.1f);
    EXPECT_NEAR(move->target()->transform()->position().x, 10.0f, 1e-3f);
    EXPECT_EQ(ends, 0) << "the end is reported on the step after landing";
    // One step reports the end; the other shows that it is not reported again.
    Engine::Driver::run(2, 0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(move->isMoving());
    EXPECT_TRUE(move->isToPosition());

    ends = 0;
    move->play(true, [&] { ++ends; });
    // Ten steps to land and an eleventh to report complete the first lap.
    Engine::Driver::run(11, 0.1f);
    EXPECT_EQ(ends, 1);
    Engine::Driver::run(1, 0.1f);
    EXPECT_LT(move->target()->transform()->position().x, 2.0f) << "back on the start for the next lap";
    // Step 12 began the second lap, so ten more reach step 22, where that lap is reported.
    Engine::Driver::run(10, 0.1f);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(move->isMoving());
}

TEST_F(UIEffectsTest, CurveWithoutKeysHoldsTheStartUntilTheEnd) {
    UIMoveTransform* move = makeMove();
    move->toggle(nullptr);  // a fresh component runs backward first
    EXPECT_TRUE(move->isReverse());
    // A backward run starts at m_to, so the target is placed there by hand. The check after five
    // steps then shows that a curve without keys makes no progress.
    move->m_target->transform()->setPosition({10, 0, 0});
    Engine::Driver::run(5, 0.1f);
    EXPECT_EQ(move->target()->transform()->position().x, 10.0f);
    // 15 steps are 1.5 s in all, past the one second move, so the target has jumped to the other
    // end.
    Engine::Driver::run(10, 0.1f);
    EXPECT_TRUE(move->isFromPosition());

    move->play(false, nullptr);
    Engine::Driver::run(3, 0.1f);
    // Called in the middle of a move: it has to stop the move as well as place the target.
    move->setToPosition();
    EXPECT_FALSE(move->isMoving());
    EXPECT_TRUE(move->isToPosition());
    EXPECT_FALSE(move->isReverse());
}

TEST_F(UIEffectsTest, MorphWithNoTimeOnlyReportsItsEnd) {
    Engine::Object* canvas = Engine::Object::create("Canvas");
    Engine::RectTransform::ensure(canvas)->setSizeDelta({1000, 1000});
    Engine::Object* src = Engine::Object::create("Src", canvas);
    Engine::RectTransform::ensure(src)->setSizeDelta({10, 10});
    Engine::Object* dest = Engine::Object::create("Dest", canvas);
    Engine::RectTransform::ensure(dest)->setSizeDelta({40, 20});
    dest->transform()->setPosition({100, 50, 0});
    dest->transform()->setLocalScale({2, 2, 2});

    auto* morph = UITransformObject::create(canvas);
    EXPECT_EQ(morph->object()->parent(), canvas);
    std::vector<bool> calls;
    morph->start(src, dest, 0.0f, false, [&](bool done) { calls.push_back(done); });
    // No driver step has run: with zero time, start applies the final state itself and calls back
    // once with true, with no progress call before it.
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_EQ(src->transform()->position(), Vector3(100, 50, 0));
    EXPECT_EQ(src->transform()->localScale(), Vector3(2, 2, 2));
    // Size is taken over as well as position and scale: 10x10 has become the destination's 40x20.
    EXPECT_EQ(Engine::RectTransform::of(src)->rect().size(), Engine::Vector2(40, 20));
}

TEST_F(UIEffectsTest, MorphShowsTheStartFirstAndRemovesItselfAtTheEnd) {
    Engine::Object* canvas = Engine::Object::create("Canvas");
    Engine::Object* src = Engine::Object::create("Src", canvas);
    Engine::Object* dest = Engine::Object::create("Dest", canvas);
    dest->transform()->setPosition({10, 0, 0});
    auto* morph = UITransformObject::create(canvas);
    Engine::Ref<Engine::Object> morphObject(morph->object());
    std::vector<bool> calls;
    morph->start(src, dest, 1.0f, true, [&](bool done) { calls.push_back(done); });
    // The source is already at the origin, so this shows that start does not jump ahead before the
    // first frame.
    EXPECT_EQ(src->transform()->position().x, 0.0f) << "the first step shows the start";
    // 30 frames of 0.05 s are 1.5 s, enough for the one second morph and its clean-up.
    Engine::Driver::run(30, 0.05f);
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.back());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), true), 1);
    EXPECT_EQ(src->transform()->position().x, 10.0f);
    EXPECT_FALSE(morphObject) << "the morph's own object is gone";
    EXPECT_TRUE(src->activeSelf());
}

TEST_F(UIEffectsTest, ShakerRestartsFromItsRestPosition) {
    Engine::Object* o = Engine::Object::create("Shaken");
    o->transform()->setLocalPosition({5, 5, 0});
    UIShaker* shaker = nullptr;
    {
        // Awakening waits for the end of the block, so the shake data is filled in before the
        // component wakes.
        Engine::AwakeBatch batch;
        shaker = o->addComponent<UIShaker>();
        shaker->m_data.shakeDir = {1, 1, 0};
        shaker->m_data.shakeTime = 5.0f;
        shaker->m_data.count = 1;
    }
    shaker->run();
    Engine::Driver::run(3);
    EXPECT_NE(o->transform()->localPosition(), Vector3(5, 5, 0));
    shaker->run();
    // Unlike a bare ObjectShaker, whose second run adopts the shaken position, this component
    // keeps its original rest, so repeated runs do not drift.
    EXPECT_EQ(shaker->shaker().oriPosition(), Vector3(5, 5, 0));
    EXPECT_TRUE(shaker->shaker().isShaking());
    shaker->stop();
    EXPECT_EQ(o->transform()->localPosition(), Vector3(5, 5, 0));
}

TEST_F(UIEffectsTest, AlphaPulsesFromOneDownAndBackKeepingTheColour) {
    Engine::Object* o = Engine::Object::create("Pulse");
    auto* image = o->addComponent<Engine::Image>();
    // Alpha starts at 0.3, so the values below show that the pulse sets alpha itself and does not
    // scale what it found.
    image->setColor(Engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
    auto* pulse = o->addComponent<UIPingPongAlpha>();
    pulse->m_graphic = image;
    pulse->m_pingPongTime = 1.0f;
    Engine::Driver::run(6, 0.1f);
    // One way takes 1 s, so a frame changes alpha by 0.1. The tolerance of 0.11 allows the pulse
    // to be one frame off.
    EXPECT_NEAR(image->color().a, 0.5f, 0.11f);
    EXPECT_FLOAT_EQ(image->color().g, 0.4f);
    Engine::Driver::run(5, 0.1f);
    EXPECT_LT(image->color().a, 0.11f);
    Engine::Driver::run(10, 0.1f);
    // 21 frames in all, about 2 s: down to 0 and back up to nearly 1.
    EXPECT_GT(image->color().a, 0.89f);
}
