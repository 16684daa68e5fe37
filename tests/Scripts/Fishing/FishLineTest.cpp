/*
 * Builds a fishing line between two transforms and checks the Verlet particles of its rope
 * together with the points drawn by its LineRenderer. Some tests place both ends by hand through
 * makeLine and read the particles at once or after stepping the engine; the last takes the line of
 * a whole player rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Core/Transform.h"
#include "Engine/Render/LineRenderer.h"
#include "Scripts/Fishing/FishLine.h"
#include "tests/Scripts/Fishing/FishingFixture.h"

namespace {

using Engine::Vector3;
using FishingTest::FishingFixture;

class FishLineTest : public FishingFixture {
protected:
    // A line from a rod tip at `from` to a hook at `to`.
    FishLine* makeLine(Vector3 from, Vector3 to) {
        // Both ends are placed before initialize because it lays the particles out between them,
        // and tests read those positions before a frame has run.
        tip = Engine::Object::create("Tip")->transform();
        tip->setPosition(from);
        hookEnd = Engine::Object::create("HookEnd")->transform();
        hookEnd->setPosition(to);
        Engine::Object* o = Engine::Object::create("FishLine");
        o->addComponent<Engine::LineRenderer>();
        FishLine* line = o->addComponent<FishLine>();
        line->initialize(tip, hookEnd);
        return line;
    }

    // Overwritten by each makeLine call: after two lines they point at the ends of the second.
    Engine::Transform* tip = nullptr;
    Engine::Transform* hookEnd = nullptr;
};

TEST_F(FishLineTest, ParticlesStartEvenlyFromTheRodTipOneSpacingShortOfTheHook) {
    FishLine* line = makeLine({0, 0, 0}, {2, 0, 0});
    const auto& particles = line->verlet().particles;
    ASSERT_EQ(particles.size(), 20u);
    // The length is divided by 20, the particle count: 2 / 20 = 0.1, so particle 19 starts at 1.9
    // and not at 2.
    for (size_t i = 0; i < particles.size(); ++i) EXPECT_NEAR(particles[i]->pos.x, 0.1f * static_cast<float>(i), 1e-5f);
    EXPECT_FLOAT_EQ(line->lineRenderer()->startWidth(), 0.02f);
    EXPECT_EQ(line->lineRenderer()->positionCount(), 20);
    // Pins on both ends; the first rope step is on the next frame.
    Engine::Driver::step(kDt);
    EXPECT_NEAR(particles.back()->pos.x, 2.0f, 1e-4f);  // pulled onto the hook
    EXPECT_FLOAT_EQ(line->lineRenderer()->getPosition(0).x, 0.0f);
}

TEST_F(FishLineTest, ALineOfNoLengthPutsEveryParticleOnTheRodTip) {
    FishLine* line = makeLine({1, 1, 0}, {1, 1, 0});
    for (const auto& p : line->verlet().particles) EXPECT_EQ(p->pos, Vector3(1, 1, 0));
}

TEST_F(FishLineTest, BrokenParticlesAreRepairedOntoTheStraightLineWithNoSpeed) {
    FishLine* line = makeLine({0, 0, 0}, {2, 0, 0});
    Engine::Driver::step(kDt);
    auto& particles = const_cast<Corvex::Verlet&>(line->verlet()).particles;
    // 6000 is a finite number, so a check for NaN and infinity alone would miss it.
    particles[5]->pos = {6000, 0, 0};
    particles[0]->pos = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
    particles[19]->pos = {0, std::numeric_limits<float>::infinity(), 0};
    line->updateLinePositions();
    // Repair uses the starting spacing, 5 * 0.1 = 0.5, except that the last particle goes onto the
    // hook itself at 2, not to 1.9.
    EXPECT_EQ(particles[5]->pos, Vector3(0.5f, 0, 0));
    // Verlet speed is the gap between pos and lastPos; an old lastPos would fling the repaired
    // particle away.
    EXPECT_EQ(particles[5]->lastPos, particles[5]->pos);
    EXPECT_EQ(particles[0]->pos, Vector3(0, 0, 0));
    EXPECT_EQ(particles[19]->pos, Vector3(2, 0, 0));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(std::isfinite(line->lineRenderer()->getPosition(i).x));
}

TEST_F(FishLineTest, ATightLineSagsLessThanALooseOneAndLooseRestoresTheSettings) {
    FishLine* loose = makeLine({0, 0, 0}, {3, 0, 0});
    FishLine* tight = makeLine({0, 10, 0}, {3, 10, 0});
    tight->excuteTight();
    EXPECT_FLOAT_EQ(tight->stiffness(), 500.0f);
    EXPECT_FLOAT_EQ(loose->stiffness(), 100.0f);
    for (int i = 0; i < 180; ++i) Engine::Driver::step(kDt);
    const float looseSag = -loose->verlet().particles[10]->pos.y;
    // This line hangs at height 10, so its sag is measured down from there.
    const float tightSag = 10.0f - tight->verlet().particles[10]->pos.y;
    EXPECT_GT(looseSag, 0.0f);
    EXPECT_LT(tightSag, looseSag);
    tight->excuteLoose();
    EXPECT_FLOAT_EQ(tight->stiffness(), 100.0f);
}

TEST_F(FishLineTest, OnTheRigTheLineRunsFromTheRodTipBoneToTheHook) {
    Player* p = makeRig();
    for (int i = 0; i < 5; ++i) frame(p);
    const auto& particles = p->fishLine()->verlet().particles;
    const Vector3 tipBone = p->crew()->rodEndRigidbody()->position();
    EXPECT_NEAR(Vector3::distance(particles.front()->pos, tipBone), 0.0f, 0.02f);
    EXPECT_NEAR(Vector3::distance(particles.back()->pos, p->playerHook()->position()), 0.0f, 1e-3f);
    // Of the 20 drawn points, 18 is the one just before the hook end.
    EXPECT_EQ(p->fishLine()->getEndPrevPosition(), p->fishLine()->lineRenderer()->getPosition(18));
}

}  // namespace
