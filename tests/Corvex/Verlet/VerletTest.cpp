/*
 * Drives the rope solver directly, without engine objects or a renderer. A step moves the
 * particles by their carried motion and gravity, then relaxes the constraints in repeated passes;
 * the tests take these parts singly first and then run whole ropes over many steps. The last part
 * compares the solver with a plainly written version of the same arithmetic and changes the
 * constraints between steps. Particles and constraints are held by shared pointers, so a test can
 * keep its own handle on what the solver moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Corvex/Verlet/Constraint.h"
#include "Corvex/Verlet/Verlet.h"
#include "Engine/Core/Log.h"

namespace {

using Corvex::DistanceConstraint;
using Corvex::PinConstraint;
using Corvex::Verlet;
using Corvex::VerletParticle;
using Engine::Vector3;

std::shared_ptr<VerletParticle> particle(Vector3 p) { return std::make_shared<VerletParticle>(p); }

// A fixed step length keeps the runs repeatable, which the exact comparisons further down depend
// on.
constexpr float kDt = 1.0f / 60.0f;

// A rope of `count` points from `from` to `to`, pinned at both ends, built as the line builds it.
struct Rope {
    Verlet verlet;
    std::shared_ptr<PinConstraint> start;
    std::shared_ptr<PinConstraint> end;

    Rope(Vector3 from, Vector3 to, int count, float stiffness) {
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count - 1);
            auto p = particle(Vector3::lerpUnclamped(from, to, t));
            if (i == 0) {
                start = std::make_shared<PinConstraint>(p, p->pos);
                verlet.constraints.push_back(start);
            } else {
                // particles.back() is still the previous point here, because p is appended only
                // after its constraint is made.
                verlet.constraints.push_back(
                    std::make_shared<DistanceConstraint>(verlet.particles.back(), p, stiffness));
            }
            verlet.particles.push_back(p);
        }
        // Given no position, the pin holds the particle where it stands now, at the end of the
        // rope. It goes in last, behind the distances.
        end = std::make_shared<PinConstraint>(verlet.particles.back());
        verlet.constraints.push_back(end);
    }
};

TEST(VerletTest, StepCarriesMotionWithFrictionAndAddsGravityOncePerStep) {
    Verlet v;
    auto p = particle({0, 0, 0});
    // Moving pos after construction leaves lastPos at the origin, so the particle enters the step
    // with one unit of motion. Friction and gravity are left at the solver's defaults.
    p->pos = {1, 0, 0};
    v.particles.push_back(p);
    v.ForceUpdate(kDt);
    // (1 - 0) * 0.99 / 60 carried over, gravity (0, 0.2, 0) / 60 added.
    EXPECT_NEAR(p->pos.x, 1.0f + 0.0165f, 1e-6f);
    EXPECT_NEAR(p->pos.y, 0.2f / 60.0f, 1e-6f);
    EXPECT_FLOAT_EQ(p->lastPos.x, 1.0f);
}

TEST(VerletTest, DistanceConstraintKeepsTheSquaredRestValueAndPullsTowardItsSquare) {
    auto a = particle({0, 0, 0});
    auto b = particle({0.5f, 0, 0});
    auto c = std::make_shared<DistanceConstraint>(a, b, 1.0f);
    // The constructor stores 0.5 * 0.5 = 0.25, and the pull squares that once more, so the pair
    // comes to rest 0.25 * 0.25 = 0.0625 apart.
    EXPECT_FLOAT_EQ(c->distance, 0.25f);

    Verlet v;
    v.setGravity({0, 0, 0});
    v.particles = {a, b};
    v.constraints = {c};
    for (int i = 0; i < 20000; ++i) v.ForceUpdate(kDt);
    EXPECT_NEAR(Vector3::distance(a->pos, b->pos), 0.0625f, 1e-3f);
    // Symmetric pull: the middle stays where it was.
    EXPECT_NEAR((a->pos.x + b->pos.x) * 0.5f, 0.25f, 1e-4f);
}

TEST(VerletTest, OnlyExactDistanceAndPinClassesAreRelaxedAndStiffened) {
    // Spring and Nail change nothing but the type, so any difference in how they are treated comes
    // from the solver matching the exact class.
    struct Spring : DistanceConstraint {
        using DistanceConstraint::DistanceConstraint;
    };
    struct Nail : PinConstraint {
        using PinConstraint::PinConstraint;
    };
    // Each constraint has particles of its own, so one that is relaxed shows by itself.
    auto sa = particle({0, 0, 0}), sb = particle({1, 0, 0});
    auto na = particle({5, 0, 0});
    auto da = particle({0, 3, 0}), db = particle({1, 3, 0});
    auto pa = particle({0, 6, 0});
    auto spring = std::make_shared<Spring>(sa, sb, 3.0f, 0.0f);
    auto nail = std::make_shared<Nail>(na, Vector3{5, 0, 0});
    auto plain = std::make_shared<DistanceConstraint>(da, db, 3.0f, 0.0f);
    auto pin = std::make_shared<PinConstraint>(pa);
    // The targets are moved away from the particles: a relaxed pin shows as a jump to its target.
    // For the distances the rest length of 0 does the same, drawing a relaxed pair together from 1
    // apart.
    nail->pos = {9, 9, 9};
    pin->pos = {2, 6, 0};

    Verlet v;
    v.setGravity({0, 0, 0});
    v.particles = {sa, sb, na, da, db, pa};
    v.constraints = {spring, nail, plain, pin};
    v.SetStiffness(7.0f);
    EXPECT_FLOAT_EQ(spring->stiffness, 3.0f);
    EXPECT_FLOAT_EQ(plain->stiffness, 7.0f);

    v.ForceUpdate(kDt);
    EXPECT_EQ(sa->pos, (Vector3{0, 0, 0}));
    EXPECT_EQ(sb->pos, (Vector3{1, 0, 0}));
    EXPECT_EQ(na->pos, (Vector3{5, 0, 0}));
    EXPECT_LT(Vector3::distance(da->pos, db->pos), 0.99f);
    EXPECT_EQ(pa->pos, (Vector3{2, 6, 0}));
}

TEST(VerletTest, DegenerateConstraintsLeaveParticlesFinite) {
    Engine::LogCapture log;
    auto a = particle({1, 2, 3});
    auto self = std::make_shared<DistanceConstraint>(a, a, 1.0f);
    EXPECT_TRUE(log.contains("Can't constrain a particle to itself!"));
    // The refused constraint holds no particles, yet it goes into the list below, so the step has
    // to pass over a null one.
    EXPECT_EQ(self->a, nullptr);

    auto b = particle({1, 2, 3});  // coincides with a
    Verlet v;
    v.setGravity({0, 0, 0});
    v.particles = {a, b};
    // The two particles coincide, so there is no direction to push them in although the rest
    // length is 0.5. Dividing by their distance of 0 would put NaN into both positions; instead
    // they stay put.
    v.constraints = {self, std::make_shared<DistanceConstraint>(a, b, 1.0f, 0.5f)};
    v.ForceUpdate(kDt);
    for (auto& p : v.particles) {
        EXPECT_TRUE(std::isfinite(p->pos.x) && std::isfinite(p->pos.y) && std::isfinite(p->pos.z));
        EXPECT_EQ(p->pos, (Vector3{1, 2, 3}));
    }
}

TEST(VerletTest, HangingRopeSettlesBetweenItsEnds) {
    Rope rope({-1, 0, 0}, {1, 0, 0}, 11, 30.0f);
    rope.verlet.setGravity({0, -1, 0});
    std::vector<Vector3> before;
    for (int i = 0; i < 3000; ++i) {
        // Taken just before the last step, so the rest check below compares two neighbouring
        // steps.
        if (i == 2999)
            for (auto& p : rope.verlet.particles) before.push_back(p->pos);
        rope.verlet.ForceUpdate(kDt);
    }
    auto& ps = rope.verlet.particles;
    EXPECT_EQ(ps.front()->pos, (Vector3{-1, 0, 0}));
    EXPECT_EQ(ps.back()->pos, (Vector3{1, 0, 0}));
    // Sags in the middle, symmetric, lowest point in the centre, at rest.
    const float mid = ps[5]->pos.y;
    EXPECT_LT(mid, -0.01f);
    for (size_t i = 1; i + 1 < ps.size(); ++i) {
        EXPECT_LT(ps[i]->pos.y, 0.0f) << i;
        EXPECT_GE(ps[i]->pos.y, mid - 1e-5f) << i;
        // Relaxing in rope order leans the curve a little toward the start.
        EXPECT_NEAR(ps[i]->pos.y, ps[ps.size() - 1 - i]->pos.y, 5e-3f) << i;
        EXPECT_NEAR((ps[i]->pos - before[i]).magnitude(), 0.0f, 1e-6f) << i;
    }
}

TEST(VerletTest, FreedEndFallsUnderGravity) {
    Rope rope({0, 0, 0}, {1, 0, 0}, 5, 30.0f);
    rope.verlet.setGravity({0, -1, 0});
    for (int i = 0; i < 200; ++i) rope.verlet.ForceUpdate(kDt);
    const float pinnedY = rope.verlet.particles.back()->pos.y;
    // Shared pointers compare by identity, so this takes out just the end pin. rope.end keeps the
    // object alive, but the solver no longer sees it.
    std::erase(rope.verlet.constraints, std::shared_ptr<Corvex::Constraint>(rope.end));
    for (int i = 0; i < 2000; ++i) rope.verlet.ForceUpdate(kDt);
    EXPECT_FLOAT_EQ(pinnedY, 0.0f);
    EXPECT_LT(rope.verlet.particles.back()->pos.y, -0.3f);
    EXPECT_LT(rope.verlet.particles.back()->pos.x, 0.5f);  // swung below the pinned start
}

TEST(VerletTest, DisposeEmptiesBothLists) {
    Rope rope({0, 0, 0}, {1, 0, 0}, 4, 1.0f);
    // rope.start and rope.end still own their pins afterwards; what is emptied is the solver's two
    // lists.
    rope.verlet.Dispose();
    EXPECT_TRUE(rope.verlet.particles.empty());
    EXPECT_TRUE(rope.verlet.constraints.empty());
}

}  // namespace

namespace {

// The relaxation written plainly: every distance in list order, then every pin, sixty times.
void referenceStep(std::vector<std::shared_ptr<Corvex::VerletParticle>>& particles,
                   std::vector<std::shared_ptr<Corvex::Constraint>>& constraints, Engine::Vector3 gravity,
                   float friction, float dt) {
    for (auto& p : particles) {
        const Engine::Vector3 v = (p->pos - p->lastPos) * friction * dt;
        // lastPos takes the old position after v is computed and before pos changes. Any other
        // order would lose the motion that this step or the next one carries over.
        p->lastPos = p->pos;
        p->pos = p->pos + gravity * dt + v;
    }
    // Each pass gets an equal share of the step, 1/60 with sixty passes.
    const float stepCoef = 1.0f / static_cast<float>(Corvex::Verlet::kRelaxPasses);
    for (int pass = 0; pass < Corvex::Verlet::kRelaxPasses; ++pass) {
        // Pins come after all distances, so every pass ends with the pinned particles back on
        // their targets. The cast would accept subclasses too, which the solver skips, but the
        // ropes compared here have none.
        for (auto& c : constraints)
            if (auto* d = dynamic_cast<Corvex::DistanceConstraint*>(c.get())) d->Relax(dt, stepCoef);
        for (auto& c : constraints)
            if (auto* p = dynamic_cast<Corvex::PinConstraint*>(c.get())) p->Relax(dt, stepCoef);
    }
}

TEST(VerletTest, RopeStepMatchesThePlainPassByPassRelaxationToTheBit) {
    // A rope (the wavefront path) and the same rope with a brace across it (the general path).
    for (bool braced : {false, true}) {
        Rope fast({0, 2, 0}, {2, -1, 0}, 20, 100.0f);
        Rope plain({0, 2, 0}, {2, -1, 0}, 20, 100.0f);
        if (braced) {
            // The brace lands behind the end pin and ties points 3 and 9, so the list is no longer
            // a plain chain between two pins.
            fast.verlet.constraints.push_back(std::make_shared<Corvex::DistanceConstraint>(
                fast.verlet.particles[3], fast.verlet.particles[9], 50.0f));
            plain.verlet.constraints.push_back(std::make_shared<Corvex::DistanceConstraint>(
                plain.verlet.particles[3], plain.verlet.particles[9], 50.0f));
        }
        // Only the fast rope needs these settings. The plain one never runs ForceUpdate() and gets
        // the same values as arguments to referenceStep().
        fast.verlet.setGravity({0, -0.98f, 0});
        fast.verlet.setFriction(1.0f);
        for (int step = 0; step < 120; ++step) {
            // The end slides from x = 2.00 to 2.58 in 30 steps and then snaps back, so the ropes
            // are compared under steady motion and under jolts.
            fast.end->pos.x = 2.0f + 0.02f * static_cast<float>(step % 30);
            plain.end->pos.x = fast.end->pos.x;
            // Changing the stiffness halfway shows that the solver does not go on with values it
            // read in earlier steps.
            if (step == 60) {
                fast.verlet.SetStiffness(500.0f);
                plain.verlet.SetStiffness(500.0f);
            }
            fast.verlet.ForceUpdate(kDt);
            referenceStep(plain.verlet.particles, plain.verlet.constraints, {0, -0.98f, 0}, 1.0f, kDt);
        }
        for (size_t i = 0; i < fast.verlet.particles.size(); ++i) {
            // Exact equality on purpose: a different order of float operations could already
            // change the last bits, and a tolerance would hide it.
            EXPECT_EQ(fast.verlet.particles[i]->pos.x, plain.verlet.particles[i]->pos.x) << braced << " " << i;
            EXPECT_EQ(fast.verlet.particles[i]->pos.y, plain.verlet.particles[i]->pos.y) << braced << " " << i;
        }
    }
}

TEST(VerletTest, AConstraintListChangedBetweenStepsIsRelaxedAsItIsNow) {
    Rope rope({0, 0, 0}, {1, 0, 0}, 5, 10.0f);
    // A first step with the old list, so that anything the solver keeps between steps would be in
    // place before the change.
    rope.verlet.ForceUpdate(kDt);
    // The end pin taken out and put on another particle: the next step follows the new list.
    rope.verlet.constraints.pop_back();
    // One constraint out and one in leaves the count at 6, so the change cannot be noticed by the
    // list's size alone.
    rope.verlet.constraints.push_back(std::make_shared<Corvex::PinConstraint>(rope.verlet.particles[2], Vector3(5, 5, 0)));
    rope.verlet.ForceUpdate(kDt);
    EXPECT_FLOAT_EQ(rope.verlet.particles[2]->pos.x, 5.0f);
    EXPECT_FLOAT_EQ(rope.verlet.particles[2]->pos.y, 5.0f);
    // A particle swapped under a constraint.
    auto loose = particle({9, 9, 0});
    // This time the list holds the same pointers and only the pin's particle differs. loose is not
    // among the solver's particles, so nothing but the pin can move it from x = 9 to 5.
    static_cast<Corvex::PinConstraint&>(*rope.verlet.constraints.back()).a = loose;
    rope.verlet.ForceUpdate(kDt);
    EXPECT_FLOAT_EQ(loose->pos.x, 5.0f);
}

}  // namespace
