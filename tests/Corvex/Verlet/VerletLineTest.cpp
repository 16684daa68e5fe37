/*
 * Runs a rope component inside a stepped engine and checks the constraint list it builds and the
 * points it hands to the line renderer. TestLine supplies the points and settings, and the fixture
 * puts it on one object together with a renderer. Each test calls initialize() before it steps
 * frames, since that call builds the rope. Positions are read back from the renderer, constraints
 * from the solver.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "Corvex/Verlet/VerletLine.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Render/LineRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Vector3;

// A line as the game builds one: evenly spaced points from start to end, both ends pinned, stepped each frame
// by its owner.
class TestLine : public Corvex::VerletLine {
public:
    int points = 11;
    float stiffness = 30.0f;
    Vector3 gravity{0, -1, 0};
    Engine::Color color;

    void initLineRenderer(Engine::Color c) override { color = c; }
    void createVerlet(Vector3 from, Vector3 to) override {
        std::vector<Vector3> ps;
        // With 11 points the divisor is 10, so i = 5 lands halfway. A single point takes 0, which
        // avoids dividing 0 by 0.
        for (int i = 0; i < points; ++i)
            ps.push_back(Vector3::lerpUnclamped(from, to, points == 1 ? 0.0f : float(i) / float(points - 1)));
        // The override above hides the base overloads of the same name, so this one has to be
        // called through its class.
        VerletLine::createVerlet(stiffness, gravity, 0.99f, ps);
    }
    void build(const std::vector<Vector3>& ps) { VerletLine::createVerlet(stiffness, gravity, 0.99f, ps); }
};

class VerletLineTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Scenes::registerScene("Sea", [] {});
        Engine::Scenes::loadScene("Sea");
        auto* o = Engine::Object::create("Line");
        renderer = o->addComponent<Engine::LineRenderer>();
        line = o->addComponent<TestLine>();
    }
    // Plays the owner's part: nothing else in these tests calls updateVerlet(), so a rope moves
    // only through here.
    void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Driver::step();
            line->updateVerlet();
        }
    }

    Engine::LineRenderer* renderer = nullptr;
    TestLine* line = nullptr;
};

TEST_F(VerletLineTest, BuildsPinsAroundTheDistanceChainAndDrawsEveryParticle) {
    line->initialize(Engine::Color::red(), {-1, 0, 0}, {1, 0, 0});
    EXPECT_EQ(line->color, Engine::Color::red());
    const auto& cs = line->verlet().constraints;
    // 11 points make 10 distances, and the two pins bring the list to 12. The order counts as
    // well: start pin, distances, end pin.
    ASSERT_EQ(cs.size(), 12u);
    EXPECT_EQ(cs.front().get(), line->start());
    EXPECT_EQ(cs.back().get(), line->end());
    for (size_t i = 1; i + 1 < cs.size(); ++i) EXPECT_EQ(typeid(*cs[i]), typeid(Corvex::DistanceConstraint)) << i;
    EXPECT_EQ(renderer->positionCount(), 11);
    EXPECT_FLOAT_EQ(line->verlet().Gravity().y, -1.0f);
}

TEST_F(VerletLineTest, HangingLineSettlesBetweenItsEndsAndFollowsAMovedPin) {
    line->initialize(Engine::Color::white(), {-1, 0, 0}, {1, 0, 0});
    stepFrames(3000);
    const auto& pts = renderer->positions();
    ASSERT_EQ(pts.size(), 11u);
    EXPECT_EQ(pts.front(), (Vector3{-1, 0, 0}));
    EXPECT_EQ(pts.back(), (Vector3{1, 0, 0}));
    EXPECT_LT(pts[5].y, -0.01f);
    // A copy to compare with, so that the next step cannot change it along with pts.
    const std::vector<Vector3> settled = pts;
    stepFrames(1);
    for (size_t i = 0; i < pts.size(); ++i) EXPECT_NEAR((pts[i] - settled[i]).magnitude(), 0.0f, 1e-5f) << i;

    // The pin's target is read anew in each step, so one frame brings the last point there, and
    // exactly, not just near.
    line->end()->pos = {2, 1, 0};
    stepFrames(1);
    EXPECT_EQ(renderer->positions().back(), (Vector3{2, 1, 0}));
}

TEST_F(VerletLineTest, SinglePointIsPinnedTwiceWithoutDistances) {
    line->points = 1;
    line->initialize(Engine::Color::white(), {3, 4, 0}, {9, 9, 9});
    const auto& cs = line->verlet().constraints;
    ASSERT_EQ(cs.size(), 2u);
    // Both pins hold the one particle. Its fraction is 0, so it sits at the start point and (9, 9,
    // 9) has no effect.
    EXPECT_EQ(line->start()->a, line->end()->a);
    EXPECT_EQ(renderer->positionCount(), 1);
    stepFrames(5);
    EXPECT_EQ(renderer->positions()[0], (Vector3{3, 4, 0}));
}

TEST_F(VerletLineTest, StiffnessGoesToDistanceConstraintsOnly) {
    line->initialize(Engine::Color::white(), {0, 0, 0}, {1, 0, 0});
    line->setStiffness(5.0f);
    for (auto& c : line->verlet().constraints) {
        // Pins fail the cast and are passed over; the count below shows that a new stiffness
        // leaves the list itself alone.
        if (auto* d = dynamic_cast<Corvex::DistanceConstraint*>(c.get())) {
            EXPECT_FLOAT_EQ(d->stiffness, 5.0f);
        }
    }
    EXPECT_EQ(line->verlet().constraints.size(), 12u);
}

TEST_F(VerletLineTest, RemovedEndPinLetsTheEndHangFree) {
    line->initialize(Engine::Color::white(), {0, 0, 0}, {1, 0, 0});
    // Only the pin goes. The particle stays in the rope, tied to its neighbour, so it swings down
    // from the start instead of dropping away.
    line->remove(line->end());
    EXPECT_EQ(line->verlet().constraints.size(), 11u);
    stepFrames(2000);
    EXPECT_LT(renderer->positions().back().y, -0.3f);
    EXPECT_EQ(renderer->positions().front(), (Vector3{0, 0, 0}));
}

TEST_F(VerletLineTest, RebuildDropsTheOldRopeAndAnEmptyListLeavesNone) {
    line->initialize(Engine::Color::white(), {0, 0, 0}, {1, 0, 0});
    line->points = 3;
    line->createVerlet({0, 0, 0}, {1, 0, 0});
    // 3 points make 2 distances and 2 pins. Had the rebuild added to the old rope, there would be
    // 14 particles and 16 constraints.
    EXPECT_EQ(line->verlet().particles.size(), 3u);
    EXPECT_EQ(line->verlet().constraints.size(), 4u);

    Engine::LogCapture log;
    line->build({});
    EXPECT_TRUE(line->verlet().particles.empty());
    // Without points there is nothing to pin, so both accessors return null and a caller has to
    // check before using them.
    EXPECT_EQ(line->start(), nullptr);
    EXPECT_EQ(line->end(), nullptr);
    EXPECT_EQ(renderer->positionCount(), 0);
    stepFrames(2);  // stepping an empty rope is harmless
    EXPECT_TRUE(log.contains("Failed createVerlet(), positions is empty"));
}

TEST_F(VerletLineTest, DisposeEmptiesTheSolver) {
    line->initialize(Engine::Color::white(), {0, 0, 0}, {1, 0, 0});
    line->Dispose();
    EXPECT_TRUE(line->verlet().particles.empty());
    EXPECT_TRUE(line->verlet().constraints.empty());
}

}  // namespace
