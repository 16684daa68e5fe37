/*
 * Checks how world position, rotation and scale follow from a chain of parents, and how
 * world-space setters turn back into local values. The tests build small object trees, write local
 * or world values on one transform, and read the effect on it or on its descendants. Reads are
 * often repeated after a later change to a parent, so a stale cached value would show up as a
 * failure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class TransformTest : public TestSupport::EngineFixture {};

// Uses EXPECT rather than ASSERT so that a wrong vector reports each bad axis, with `what` naming
// the check.
void expectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

TEST_F(TransformTest, WorldValuesFollowParents) {
    Transform* p = Object::create("p")->transform();
    Transform* c = Object::create("c", p->object())->transform();
    p->setLocalPosition({10, 0, 0});
    p->setLocalEulerAngles({0, 90, 0});  // +z turns to +x
    p->setLocalScale({2, 2, 2});
    c->setLocalPosition({0, 0, 1});
    // The parent's scale comes first, then its turn, then its position: (0,0,1) becomes (0,0,2),
    // then (2,0,0), then (12,0,0).
    expectNear(c->position(), {12, 0, 0}, "scaled and turned");
    expectNear(c->forward(), {1, 0, 0}, "forward turned");
    expectNear(c->lossyScale(), {2, 2, 2}, "scale");
    expectNear(p->inverseTransformPoint(c->position()), c->localPosition(), "inverse point");
    expectNear(p->transformDirection({0, 0, 1}), {1, 0, 0}, "direction ignores scale");
    expectNear(p->transformVector({0, 0, 1}), {2, 0, 0}, "vector keeps scale");

    // Moving the parent again refreshes the cached child.
    p->setPosition({0, 5, 0});
    expectNear(c->position(), {2, 5, 0}, "after parent move");
    // The way back runs in reverse: minus the parent position gives (0,0,4), undoing the turn
    // gives (-4,0,0), and halving gives (-2,0,0).
    c->setPosition({0, 5, 4});
    expectNear(c->localPosition(), {-2, 0, 0}, "world set gives local");
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPlacement) {
    struct Case {
        bool worldPositionStays;
        Vector3 expectPosition;
        Vector3 expectLocal;
    };
    // With the world position kept, the local one becomes 1 - 5 = -4 on x. Otherwise the old local
    // value 1 is read under the parent, giving 5 + 1 = 6.
    const Case cases[] = {
        {true, {1, 2, 3}, {-4, 2, 3}},
        {false, {6, 2, 3}, {1, 2, 3}},
    };
    for (const auto& k : cases) {
        Driver::reset();
        Transform* parent = Object::create("parent")->transform();
        parent->setPosition({5, 0, 0});
        Transform* t = Object::create("t")->transform();
        t->setPosition({1, 2, 3});
        t->setParent(parent, k.worldPositionStays);
        expectNear(t->position(), k.expectPosition, "position after re-parent");
        expectNear(t->localPosition(), k.expectLocal, "local after re-parent");
        EXPECT_EQ(t->parent(), parent);
        Vector3 before = t->position();
        // The one-argument form must keep the world placement, as the check against `before`
        // requires.
        t->setParent(static_cast<Transform*>(nullptr));
        EXPECT_EQ(t->parent(), nullptr);
        expectNear(t->position(), before, "detach keeps world");
    }
}

TEST_F(TransformTest, RotationsEulerAndLookAt) {
    Transform* t = Object::create("t")->transform();
    t->setEulerAngles({30, 45, 10});
    expectNear(t->eulerAngles(), {30, 45, 10}, "euler round trip");
    t->setEulerAngles({-10, 0, 0});
    expectNear(t->localEulerAngles(), {350, 0, 0}, "degrees in 0..360");

    t->setPosition({0, 0, 0});
    t->setRotation(Quaternion::identity());
    t->lookAt(Vector3{0, 0, -5});
    expectNear(t->forward(), {0, 0, -1}, "look back");
    expectNear(t->up(), {0, 1, 0}, "up stays up");
    t->lookAt(Vector3{3, 0, 0});
    expectNear(t->forward(), {1, 0, 0}, "look right");
    // Right is up cross forward, so facing +x with +y up puts it on -z.
    expectNear(t->right(), {0, 0, -1}, "right follows");

    Transform* parent = Object::create("parent")->transform();
    parent->setEulerAngles({0, 90, 0});
    // Both transforms are turned 90 degrees about y at this point, so the local rotation left over
    // is zero.
    t->setParent(parent);
    expectNear(t->forward(), {1, 0, 0}, "world forward kept under a turned parent");
    expectNear(t->localEulerAngles(), {0, 0, 0}, "local rotation absorbs the parent");
}

TEST_F(TransformTest, DeepChainStaysExact) {
    Object* prev = Object::create("0");
    Object* first = prev;
    // Gives 199 descendants one unit of offset each, so the leaf sits at x = 199.
    for (int i = 1; i < 200; ++i) {
        prev = Object::create(std::to_string(i), prev);
        prev->transform()->setLocalPosition({1, 0, 0});
    }
    expectNear(prev->transform()->position(), {199, 0, 0}, "sum of offsets");
    // The leaf's world position was already read once, so this change has to pass through the
    // whole chain to refresh it.
    first->transform()->setLocalPosition({0, 1, 0});
    expectNear(prev->transform()->position(), {199, 1, 0}, "root move reaches the leaf");
    EXPECT_TRUE(prev->transform()->hasChanged());
}
