// The fish actor: the bite rule, its state path round the hook, the summon fish that may not bite, its
// patrol ring and its respawn on the wall-clock work.
#include <gtest/gtest.h>

#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "tests/Scripts/Fishing/FishFieldFixture.h"

namespace {

using Engine::Vector3;
using FishFieldTest::FishFieldFixture;
using State = Fish::eState;

// A bait lands fish up to one grade above its own, and rod power is compared only once the grade
// has passed. The rule takes plain values, so these cases need no scene.
TEST(FishBiteRuleTest, GradeIsTestedBeforePowerAndOnlyAWeakerRodFails) {
    struct Case {
        eSizeType bait;
        float rod;
        eSizeType fish;
        float fishPower;
        eFishingResult expected;
    };
    const Case cases[] = {
        {eSizeType::Small, 100, eSizeType::Big, 1, eFishingResult::FailedByGrade},      // 1 + 1 < 3
        {eSizeType::Small, 100, eSizeType::Large, 1, eFishingResult::Success},          // 1 + 1 = 2
        {eSizeType::Small, 100, eSizeType::Small, 1, eFishingResult::Success},
        {eSizeType::None, 100, eSizeType::Large, 1, eFishingResult::FailedByGrade},     // no bait grade
        {eSizeType::Huge, 100, eSizeType::BigHuge, 1, eFishingResult::Success},         // Huge lands every size
        {eSizeType::Big, 10, eSizeType::Huge, 12, eFishingResult::FailedByPower},
        {eSizeType::Big, 12, eSizeType::Huge, 12, eFishingResult::Success},             // equal power passes
        {eSizeType::Small, 10, eSizeType::Small, 10, eFishingResult::Success},
        {eSizeType::Small, 9.99f, eSizeType::Small, 10, eFishingResult::FailedByPower},
        {eSizeType::Small, 0, eSizeType::Huge, 50, eFishingResult::FailedByGrade},      // both fail: grade wins
    };
    for (const Case& c : cases) {
        // All rows share this assertion, so the message prints the four inputs to show which row
        // failed.
        EXPECT_EQ(Fish::decideBite(c.bait, c.rod, c.fish, c.fishPower), c.expected)
            << "bait " << static_cast<int>(c.bait) << " rod " << c.rod << " fish " << static_cast<int>(c.fish)
            << " power " << c.fishPower;
    }
}

// The state path walked here is Patrol to Follow, then Bite when the fish is landed, ForceReturn
// when the bite fails, or Return when the bait is lost; both returns end in Patrol. The fixture's
// fake controller counts the damage and records the results.
class FishTest : public FishFieldFixture {
protected:
    // Makes the fish and initializes it against the fake controller. It is left in State::None, so
    // a test must set the first state itself. Null means the template gave no fish, hence the
    // ASSERT_NE after the calls.
    Fish* fieldFish(int tableId, Vector3 at, int uid = 1) {
        Fish* fish = makeFish(tableId, at, uid);
        if (!fish) return nullptr;
        FishCreateData data;
        data.target = target;
        data.createType = eFishCreateType::Fishing;
        fish->initialize(data);
        return fish;
    }
    // Runs the fish until its state leaves `state` or the frames run out; the states seen, in order.
    std::vector<State> runWhile(Fish* fish, State state, int frames = 900) {
        // Holds one state at most, because the loop ends at the first change. Empty means the fish
        // kept the state for all the frames, or was not in it to begin with.
        std::vector<State> seen;
        for (int i = 0; i < frames && fish->getCurStateCase() == state; ++i) {
            frame();
            // frame() moves the clock and the engine; the fish's own step is then run by hand, so
            // each pass is one frame for both.
            fish->frameUpdate();
            if (fish->getCurStateCase() != state) seen.push_back(fish->getCurStateCase());
        }
        return seen;
    }
    // The hook a little ahead of the fish's head, under water.
    void hookNear(Fish* fish, float dx = 1.5f) {
        const Vector3 head = fish->getHeadPosition();
        // The head's position is read once, so the hook stays put while the fish swims on. The cap
        // at -0.5 keeps it below the water line at 0 even for a fish near the surface.
        target->hook = {head.x + dx, std::min(head.y, -0.5f), 0.0f};
    }
};

TEST_F(FishTest, TheTemplateGivesTheHeadBoneTheLoopingAnimationAndTheRowsNumbers) {
    Fish* fish = fieldFish(7, {10, -5, 0});
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(fish->m_skeleton.get(), nullptr);
    EXPECT_TRUE(fish->m_skeleton.get()->hasBone("head"));
    EXPECT_EQ(fish->m_skeleton.get()->animationName(), "animation");
    EXPECT_TRUE(fish->m_skeleton.get()->state().current(0)->loop);
    // Other tests lean on row 7 being Big (3): a Small bait (1) cannot land it, as 1 + 1 < 3, and
    // a bait guard of 3 holds it off.
    EXPECT_EQ(fish->sizeType(), eSizeType::Big);
    EXPECT_FLOAT_EQ(fish->power(), 12.5f);
    EXPECT_EQ(fish->getCurStateCase(), State::None);
    // The head is ahead of the body along the way the fish swims.
    EXPECT_GT(fish->getHeadPosition().x, fish->transform()->position().x);
}

TEST_F(FishTest, APatrollingFishFollowsTheBaitBitesAndHangsOnTheHook) {
    Fish* fish = fieldFish(1, {10, -5, 0});
    ASSERT_NE(fish, nullptr);
    fish->setStateCase(State::Patrol);
    // Far from the hook it keeps to its round.
    EXPECT_TRUE(runWhile(fish, State::Patrol, 60).empty());
    hookNear(fish);
    // Two frames are enough for a patrolling fish to notice a bait in reach; the swim to the hook
    // gets the long default limit.
    EXPECT_EQ(runWhile(fish, State::Patrol, 2), (std::vector<State>{State::Follow}));
    EXPECT_EQ(runWhile(fish, State::Follow), (std::vector<State>{State::Bite}));
    EXPECT_EQ(target->damage, 1);
    // The bite costs one bait point even though it succeeds: 3 becomes 2.
    EXPECT_EQ(target->baitHp, 2);
    ASSERT_EQ(target->results.size(), 1u);
    EXPECT_EQ(target->results[0], std::make_pair(eFishingResult::Success, 1));
    EXPECT_EQ(target->hangedFish(), fish);
}

TEST_F(FishTest, AFailedBiteSendsTheFishBackToItsRoundWithoutChasingAgain) {
    target->baitSize = eSizeType::Small;
    Fish* fish = fieldFish(7, {10, -5, 0});  // Big: the Small bait's grade is too low
    ASSERT_NE(fish, nullptr);
    fish->setStateCase(State::Follow);
    hookNear(fish, 1.0f);
    EXPECT_EQ(runWhile(fish, State::Follow), (std::vector<State>{State::ForceReturn}));
    ASSERT_EQ(target->results.size(), 1u);
    // The second value is the table id, 7, and not the uid, which is 1 here.
    EXPECT_EQ(target->results[0], std::make_pair(eFishingResult::FailedByGrade, 7));
    // Back past its patrol point, ignoring the bait still in reach, then patrolling.
    EXPECT_EQ(runWhile(fish, State::ForceReturn), (std::vector<State>{State::Patrol}));
    // The failed bite cost its one bait point, and the count is still 1 after the whole way back,
    // so the fish did not bite again on the return.
    EXPECT_EQ(target->damage, 1);
}

TEST_F(FishTest, AFollowingFishGivesUpWhenTheHookLeavesTheWaterOrCarriesAFish) {
    Fish* fish = fieldFish(1, {10, -5, 0});
    ASSERT_NE(fish, nullptr);
    fish->setStateCase(State::Follow);
    hookNear(fish, 2.5f);
    // Only the height changes: the hook is still 2.5 ahead, but above the water line, which is
    // enough to end the chase.
    target->hook.y = 0.5f;
    EXPECT_EQ(runWhile(fish, State::Follow, 2), (std::vector<State>{State::Return}));
    // The hook above the water ends the return at once.
    EXPECT_EQ(runWhile(fish, State::Return, 2), (std::vector<State>{State::Patrol}));

    fish->setStateCase(State::Follow);
    hookNear(fish, 2.5f);
    target->hanged = Engine::Ref<Engine::Component>(target);  // something already hangs there
    EXPECT_EQ(runWhile(fish, State::Follow, 2), (std::vector<State>{State::Return}));
    // While it carries one, a returning fish does not turn back for the bait.
    EXPECT_TRUE(runWhile(fish, State::Return, 10).empty());
    EXPECT_EQ(target->damage, 0);
}

TEST_F(FishTest, WithNoBaitLeftNoFishBites) {
    Fish* fish = fieldFish(1, {10, -5, 0});
    ASSERT_NE(fish, nullptr);
    target->baitHp = 0;
    fish->setStateCase(State::Patrol);
    // At 0.2 the hook is nearer than the 0.3 at which a fish that keeps its place can bite, so
    // distance is not what holds this one back.
    hookNear(fish, 0.2f);
    EXPECT_TRUE(runWhile(fish, State::Patrol, 30).empty());
    // Patrol would not lead here without bait, so the chase is forced to show that a fish already
    // following gives up too.
    fish->setStateCase(State::Follow);
    EXPECT_EQ(runWhile(fish, State::Follow, 2), (std::vector<State>{State::Return}));
    // The fake's bait points stop at 0, so they would read 0 even after a bite; the damage count
    // is what shows that none happened.
    EXPECT_EQ(target->damage, 0);
    EXPECT_EQ(target->baitHp, 0);
}

TEST_F(FishTest, AHiddenOrGuardedBaitOnlyPuzzlesTheFish) {
    Fish* fish = fieldFish(7, {10, -5, 0});  // Big (3)
    ASSERT_NE(fish, nullptr);
    fish->setStateCase(State::Patrol);
    hookNear(fish);
    // A guard works against fish up to its own value: 3 holds off a Big fish (3), while 2 does
    // not.
    target->baitGuard = 3.0f;
    EXPECT_TRUE(runWhile(fish, State::Patrol, 30).empty());
    target->baitGuard = 2.0f;  // too weak a guard for a Big fish
    EXPECT_EQ(runWhile(fish, State::Patrol, 2), (std::vector<State>{State::Follow}));
    fish->setStateCase(State::Patrol);
    // A negative guard reads as none equipped, which leaves the hidden hook as the one thing
    // keeping the fish on its round.
    target->baitGuard = -1.0f;
    target->hidden = true;
    EXPECT_TRUE(runWhile(fish, State::Patrol, 30).empty());
}

TEST_F(FishTest, AtTheWaterLineAPatrollingFishDoesNotNoticeTheHook) {
    Fish* fish = fieldFish(1, {10, -1, 0});
    ASSERT_NE(fish, nullptr);
    // Height 0 counts as out of the water, while -0.01 is already in it. canFollow is asked
    // directly, with no frame run, so the fish does not move between the checks.
    target->hook = {fish->transform()->position().x + 1.0f, 0.0f, 0.0f};
    EXPECT_FALSE(fish->canFollow());
    target->hook.y = -0.01f;
    EXPECT_TRUE(fish->canFollow());
    // Exactly the search distance away still counts.
    const Vector3 p = fish->transform()->position();
    // The hook is level with the fish, so the distance is the x offset alone. It is measured from
    // the body's position, not from the head.
    target->hook = {p.x + fish->m_searchDistance, p.y, 0.0f};
    EXPECT_TRUE(fish->canFollow());
    target->hook.x += 0.01f;
    EXPECT_FALSE(fish->canFollow());
    target->hook.x -= 0.01f;
    target->active = false;
    EXPECT_FALSE(fish->canFollow());
}

TEST_F(FishTest, ASummonFishWhoseSummonIsOverTakesOneBiteAndLeaves) {
    Fish* fish = fieldFish(28, {10, -5, 0});
    ASSERT_NE(fish, nullptr);
    fish->setSummonTableId(1);
    // The case depends on this: the fish carries a summon id while no summon is running.
    ASSERT_FALSE(SummonManager::instance()->isSummoning());
    fish->setStateCase(State::Follow);
    hookNear(fish, 1.0f);
    EXPECT_EQ(runWhile(fish, State::Follow), (std::vector<State>{State::ForceReturn}));
    // These extra frames give the fish time to bite a second time, which the damage count below
    // would show.
    for (int i = 0; i < 30; ++i) {
        frame();
        fish->frameUpdate();
    }
    EXPECT_EQ(target->damage, 1);
    EXPECT_EQ(target->baitHp, 2);
    // The bite takes a bait point, yet neither a success nor a failure is reported to the
    // controller.
    EXPECT_TRUE(target->results.empty());
}

TEST_F(FishTest, APathFishKeepsItsPlaceYetBitesWhenTheHookReachesItsHead) {
    Fish* fish = fieldFish(1, {10, -5, 0});
    ASSERT_NE(fish, nullptr);
    // A Path fish is not moved by its own patrol or chase, so the hook has to come to it; 0.3 from
    // the head is close enough to bite.
    fish->m_patrolType = Fish::ePatrolType::Path;
    const Vector3 at = fish->transform()->position();
    fish->setStateCase(State::Patrol);
    hookNear(fish, 0.3f);
    EXPECT_EQ(runWhile(fish, State::Patrol, 2), (std::vector<State>{State::Follow}));
    EXPECT_EQ(runWhile(fish, State::Follow, 2), (std::vector<State>{State::Bite}));
    // Compared exactly, since even a small drift would mean that following had moved the fish.
    EXPECT_EQ(fish->transform()->position(), at);
}

TEST_F(FishTest, TheFishFacesTheWayItSwimsAndKeepsItsFacingWhenSwimmingNearlyUpOrDown) {
    Fish* fish = fieldFish(1, {10, -5, 0});
    ASSERT_NE(fish, nullptr);
    Engine::Transform* root = fish->m_root.get();
    ASSERT_NE(root, nullptr);
    struct Case {
        float heading;  // degrees about z
        float scaleY;
    };
    // Left flips, right restores, steep headings keep what was there.
    for (const Case& c : {Case{180, -1}, Case{95, -1}, Case{0, 1}, Case{84.3f, 1}, Case{-84.3f, 1}, Case{200, -1}}) {
        fish->transform()->setRotation(Engine::Quaternion::euler(0, 0, c.heading));
        fish->m_patrolType = Fish::ePatrolType::Path;  // turned by hand; one patrol step faces it
        fish->setStateCase(State::Patrol);
        frame();
        fish->frameUpdate();
        // Turned 180 degrees about z, the picture would be upside down; mirroring the root in y
        // sets it upright again. That is why the facing shows in scale y and not in x.
        EXPECT_EQ(root->localScale().y, c.scaleY) << c.heading;
    }
}

TEST_F(FishTest, AnAquariumFishsShadowDarkensAsItNearsTheSand) {
    Fish* fish = makeFish(1, {0, -3, 0});
    ASSERT_NE(fish, nullptr);
    Engine::Object* shadowObject = Engine::Object::create("Shadow", fish->object());
    auto* shadow = shadowObject->addComponent<Engine::SpriteRenderer>();
    // The shadow is attached by hand, before initialize and before the updateShadow calls that
    // shade it.
    fish->m_shadow = Engine::Ref<Engine::SpriteRenderer>(shadow);
    FishCreateData data;
    data.createType = eFishCreateType::Aquarium;
    fish->initialize(data);
    struct Case {
        float y;
        float alpha;
    };
    const float h = fish->getBounds().height;
    // The shade follows the fish's underside, half its height below its position. An underside at
    // -5 gives no shadow, one at -5.75 gives half of the full 0.2509804, and far below that it
    // stays at the full value.
    for (const Case& c : {Case{-3.0f, 0.0f}, Case{-5.0f + h * 0.5f, 0.0f}, Case{-5.75f + h * 0.5f, 0.2509804f * 0.5f},
                          Case{-9.0f, 0.2509804f}}) {
        fish->transform()->setPosition({0, c.y, 0});
        fish->updateShadow();
        EXPECT_NEAR(shadow->alpha(), c.alpha, 1e-4f) << c.y;
        // The shadow is a child of the fish and would move with it, so each update has to put it
        // back at the height of the sand.
        EXPECT_FLOAT_EQ(shadow->transform()->position().y, -6.8f);
    }
    EXPECT_TRUE(fish->object()->getComponent<Engine::BoxCollider>() != nullptr);
}

// The touch box of an aquarium fish covers its picture wherever the fish was placed when the box was made.
TEST_F(FishTest, AnAquariumFishAwayFromTheOriginIsHitWhereItIsDrawn) {
    // The fish is placed off the origin on purpose: at the origin, a box offset counted twice
    // would still land in the right place.
    Fish* fish = makeFish(1, {2.5f, -3.0f, 0});
    ASSERT_NE(fish, nullptr);
    FishCreateData data;
    data.createType = eFishCreateType::Aquarium;
    fish->initialize(data);
    const Engine::Rect r = fish->getBounds();
    // With an empty rectangle the hit checks below would test nothing.
    ASSERT_GT(r.width, 0.0f);
    auto hitAt = [](float x, float y) {
        // The ray starts in front of the scene at z -10 and runs along z, so it meets whatever is
        // drawn at that x and y.
        auto hit = Engine::Collider::raycast(Engine::Ray({x, y, -10.0f}, {0, 0, 1}));
        Engine::Collider* c = hit ? Engine::Collider::fromHit(*hit) : nullptr;
        return c ? c->object()->getComponent<Fish>() : nullptr;
    };
    const Engine::Vector2 c = r.center();
    EXPECT_EQ(hitAt(c.x, c.y), fish);
    // 0.4 of the width from the centre is still inside the box, whose edge is at 0.5.
    EXPECT_EQ(hitAt(c.x + r.width * 0.4f, c.y), fish);
    // Where a box carried twice as far from the origin would be, nothing.
    EXPECT_EQ(hitAt(2.0f * c.x + r.width, 2.0f * c.y), nullptr);
}

TEST_F(FishTest, PatrolPointsStayUnderWaterWithLegsOfAtLeastNineTenthsOfTheLargerHalfSize) {
    Fish* fish = fieldFish(3, {10, -3, 0});
    ASSERT_NE(fish, nullptr);
    const auto& points = fish->patrolPoses();
    ASSERT_EQ(points.size(), 10u);
    // With half sizes of 4 and 2, for example, each leg between neighbouring points would have to
    // be at least 3.6 long.
    const float half = 0.9f * std::max(fish->m_lifeAreaDisX, fish->m_lifeAreaDisY);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_LE(points[i].y, 0.0f) << i;
        if (i > 0) {
            EXPECT_GE((points[i] - points[i - 1]).magnitude(), half) << i;
        }
    }
    // A new fish starts at point 0 heading for point 1.
    EXPECT_EQ(fish->curPatrolPosIndex(), 1);
    EXPECT_EQ(fish->patrolPos(), points[1]);
}

TEST_F(FishTest, ALifeAreaWhollyAboveTheWaterEndsItsDrawsAndKeepsTheFishUnderTheLine) {
    // The life area is centred where the fish is made, so at height 30 no point drawn inside it
    // can be under water.
    Fish* fish = makeFish(3, {10, 30, 0});
    ASSERT_NE(fish, nullptr);
    FishCreateData data;
    data.target = target;
    data.createType = eFishCreateType::Fishing;
    fish->initialize(data);  // would draw forever without a bound
    for (const Vector3& p : fish->patrolPoses()) EXPECT_LE(p.y, 0.0f);
}

TEST_F(FishTest, ACaughtFishComesBackAfterItsRespawnTime) {
    // The uid, 4, is the key under which the respawn work is looked up below.
    Fish* fish = fieldFish(2, {10, -5, 0}, 4);
    ASSERT_NE(fish, nullptr);
    fish->setStateCase(State::Patrol);
    // Read before reserveRespawn, which moves the fish to this point at once, while it is hidden,
    // rather than when it comes back.
    const Vector3 target0 = fish->patrolPos();
    fish->reserveRespawn();
    EXPECT_FALSE(fish->object()->activeSelf());
    EXPECT_EQ(fish->getCurStateCase(), State::None);
    EXPECT_EQ(fish->transform()->position(), target0);
    ASSERT_NE(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::RespawnFish, 4), nullptr);
    // The two waits bracket the respawn time: still hidden after 59 seconds, back by 60.5.
    play(59.0);
    EXPECT_FALSE(fish->object()->activeSelf());
    play(1.5);
    EXPECT_TRUE(fish->object()->activeSelf());
    // The fish returns to patrolling by itself; the test sets no state after the respawn.
    EXPECT_EQ(fish->getCurStateCase(), State::Patrol);
}

TEST_F(FishTest, SummonFishAreNeverScheduledAndFadeInAndOut) {
    Fish* fish = fieldFish(28, {10, -5, 0}, 9);
    ASSERT_NE(fish, nullptr);
    fish->setSummonTableId(1);
    // With a summon id set this schedules nothing, so the lookup for uid 9 finds no work. A summon
    // fish is shown and hidden through setActiveSummon instead.
    fish->reserveRespawn();
    EXPECT_EQ(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::RespawnFish, 9), nullptr);
    fish->setActiveSummon(true, false);
    EXPECT_TRUE(fish->object()->activeSelf());
    EXPECT_FLOAT_EQ(fish->alpha(), 0.0f);
    play(0.5);
    // Wide limits: half a second in, the fade must be under way but not finished. By 1.2 seconds
    // it is complete.
    EXPECT_GT(fish->alpha(), 0.2f);
    EXPECT_LT(fish->alpha(), 0.8f);
    play(0.7);
    EXPECT_FLOAT_EQ(fish->alpha(), 1.0f);
    fish->setActiveSummon(false, false);
    // Hiding is delayed until the fade ends; switching the object off at once would cut the fade
    // short.
    EXPECT_TRUE(fish->object()->activeSelf());  // still fading out
    play(1.2);
    EXPECT_FALSE(fish->object()->activeSelf());
    EXPECT_EQ(fish->getCurStateCase(), State::None);
}

}  // namespace
