// The hatchery field: eggs lie still on the nest, babies swim, a finished growth timer puts the grown effect
// on its creature once, entertaining shows one effect on every creature, and pooled creatures hear each event
// once however often they are recycled.
#include <gtest/gtest.h>

#include "Scripts/EventBus/HatcheryEventArgs.h"
#include "Scripts/Fishing/FishCreature.h"
#include "Scripts/Map/HatcheryFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/User/UserModuleSupport.h"
#include "tests/Scripts/Map/FieldMapTestSupport.h"

namespace {

using Engine::Vector3;

// Sample Creature rows: 1 an egg growing for 600 s, 4 a baby growing for 1,800 s.
constexpr int kEgg = 1;
constexpr int kBaby = 4;

int childrenNamed(const FishCreature* c, const std::string& name) {
    int n = 0;
    Engine::Transform* t = c->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::Object* o = t->child(i)->object();
        if (o->activeSelf() && o->name().find(name) != std::string::npos) ++n;
    }
    return n;
}

class HatcheryFieldMapTest : public FieldMapTest::FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        mapMgr = Engine::Object::create("MapManager")->addComponent<MapManager>();
    }
    UserHatchery& hatchery() { return user().userHatchery(); }
    HatcheryFieldMap* field() const { return mapMgr->getFieldMap<HatcheryFieldMap>(); }
    int create(int row) {
        const auto* slot = hatchery().createCreature(row, now(), 0.0);
        return slot ? slot->creatureUID : 0;
    }
    static void raiseGrowthDone(int uid) { UserModuleSupport::raise<CreatureGrowthDoneEventArgs>(eCreatureEvent::GrowthDone, uid); }
    static void raiseEntertain() { UserModuleSupport::raise<CreatureEntertatinEventArgs>(eCreatureEvent::EntertainEffect); }

    MapManager* mapMgr = nullptr;
};

TEST_F(HatcheryFieldMapTest, AnEggGrowsOnItsTimerAndHatchesIntoASwimmingBabyWhereItLay) {
    const int uid = create(kEgg);
    ASSERT_GT(uid, 0);
    play(0.2);
    mapMgr->setHatcheryMap();
    ASSERT_NE(field(), nullptr);
    FishCreature* egg = field()->getCreature(uid);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->creatureType(), eCreatureType::Egg);
    EXPECT_EQ(egg->getCurStateCase(), FishCreature::eState::None);
    EXPECT_FALSE(egg->hasGrowthDoneEffect());
    const Engine::Rect nest = field()->eggFieldArea();
    const Vector3 laid = egg->transform()->position();
    EXPECT_GE(laid.x, nest.x);
    EXPECT_LT(laid.x, nest.x + nest.width);
    EXPECT_GE(laid.y, nest.y);
    EXPECT_LT(laid.y, nest.y + nest.height);

    // 600 s of running app: the growth timer completes and the egg puts on its grown effect, still lying still.
    for (int i = 0; i < 6100; ++i) {
        m_clock->advance(Engine::TimeSpan::fromMilliseconds(100));
        Engine::Driver::step(0.1f);
        mapMgr->frameUpdate();
    }
    EXPECT_EQ(HatcheryScheduleManager::instance()->creatureSchedules().count(uid), 0u);
    ASSERT_TRUE(egg->hasGrowthDoneEffect());
    GameBasePool* worn = egg->growthDoneEffect();
    EXPECT_EQ(childrenNamed(egg, "FX_UI_CircleFlash"), 1);
    raiseGrowthDone(uid);  // again: the same effect stays
    EXPECT_EQ(egg->growthDoneEffect(), worn);
    EXPECT_EQ(childrenNamed(egg, "FX_UI_CircleFlash"), 1);
    EXPECT_EQ(egg->transform()->position(), laid);

    FishCreature* baby = field()->evolveCreature(uid);
    ASSERT_NE(baby, nullptr);
    EXPECT_EQ(field()->creatures().size(), 1u);
    EXPECT_EQ(baby->creatureType(), eCreatureType::Baby);
    EXPECT_EQ(baby->getCurStateCase(), FishCreature::eState::Patrol);
    EXPECT_EQ(baby->transform()->position(), laid);
    EXPECT_FALSE(baby->hasGrowthDoneEffect());  // a new growth timer runs for the baby
    const auto* slot = hatchery().getHatcherySlot(baby->creatureUID());
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->creatureType, eCreatureType::Baby);

    // The baby swims its ring: it leaves the nest and reaches patrol points one after another.
    const int firstTarget = baby->curPatrolPosIndex();
    for (int i = 0; i < 1200; ++i) {
        Engine::Driver::step(1.0f / 60.0f);
        mapMgr->frameUpdate();
    }
    EXPECT_GT((baby->transform()->position() - laid).magnitude(), 0.5f);
    EXPECT_NE(baby->curPatrolPosIndex(), firstTarget);
}

TEST_F(HatcheryFieldMapTest, GrowthEventsReachOnlyTheirCreatureAndEntertainmentReachesAll) {
    const int egg = create(kEgg);
    const int baby = create(kBaby);
    play(0.2);
    mapMgr->setHatcheryMap();
    ASSERT_EQ(field()->creatures().size(), 2u);
    FishCreature* e = field()->getCreature(egg);
    FishCreature* b = field()->getCreature(baby);
    ASSERT_TRUE(e && b);
    EXPECT_EQ(b->getCurStateCase(), FishCreature::eState::Patrol);

    raiseGrowthDone(baby);
    EXPECT_FALSE(e->hasGrowthDoneEffect());
    EXPECT_TRUE(b->hasGrowthDoneEffect());
    raiseGrowthDone(999);
    EXPECT_FALSE(e->hasGrowthDoneEffect());

    raiseEntertain();
    EXPECT_EQ(childrenNamed(e, "EntertainEffect"), 1);
    EXPECT_EQ(childrenNamed(b, "EntertainEffect"), 1);
}

TEST_F(HatcheryFieldMapTest, ARecycledCreatureHearsEachEventOnceAndDropsItsGrownEffect) {
    const int uid = create(kBaby);
    play(0.2);
    mapMgr->setHatcheryMap();
    FishCreature* first = field()->getCreature(uid);
    ASSERT_NE(first, nullptr);
    raiseGrowthDone(uid);
    ASSERT_TRUE(first->hasGrowthDoneEffect());

    for (int round = 0; round < 3; ++round) {
        field()->removeCreature(uid);
        EXPECT_EQ(field()->getCreature(uid), nullptr);
        field()->removeCreature(uid);  // not there any more: nothing
        FishCreature* again = field()->addCreature(*hatchery().getHatcherySlot(uid));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again, first);  // the same pooled object
        EXPECT_FALSE(again->hasGrowthDoneEffect());
        EXPECT_EQ(again->curPatrolPosIndex(), 1);
    }
    // Let earlier entertain effects run out, then one event shows exactly one more.
    frames(200, [] {});
    raiseEntertain();
    EXPECT_EQ(childrenNamed(first, "EntertainEffect"), 1);
}

TEST_F(HatcheryFieldMapTest, EmptyAndUnknownSlotsAddNothing) {
    mapMgr->setHatcheryMap();
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->creatures().empty());
    UserHatchery::HatcherySlot unknown;
    unknown.creatureTypeById = 987;
    unknown.creatureUID = 5;
    unknown.creatureType = eCreatureType::Egg;
    EXPECT_EQ(field()->addCreature(unknown), nullptr);
    UserHatchery::HatcherySlot empty;
    EXPECT_EQ(field()->addCreature(empty), nullptr);
    EXPECT_TRUE(field()->creatures().empty());
    mapMgr->removeHatcheryCreature(5);
}

TEST_F(HatcheryFieldMapTest, DisposingTheMapHandsTheCreaturesBack) {
    const int uid = create(kBaby);
    play(0.2);
    mapMgr->setHatcheryMap();
    FishCreature* c = field()->getCreature(uid);
    ASSERT_NE(c, nullptr);
    mapMgr->Dispose();
    EXPECT_FALSE(c->object()->activeSelf());
    raiseEntertain();  // no handler left on the pooled creature
    EXPECT_EQ(childrenNamed(c, "EntertainEffect"), 0);
}

}  // namespace
