// The map manager and the fishing field built from the sample maps: what a built map holds, rebuilding it
// with respawn works pending, the seasonal switches, the quest markers, the culling and the parallax.
#include <gtest/gtest.h>

#include <set>

#include "Engine/Render/CullingGroup.h"
#include "Scripts/Fishing/Chest.h"
#include "Scripts/Map/BgMap.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "Scripts/Parallax/ParallaxObject.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/User/UserEventMap.h"
#include "Scripts/User/UserMapQuest.h"
#include "tests/Scripts/Fishing/FishFieldFixture.h"

namespace {

using Engine::Vector3;
using FishFieldTest::FishFieldFixture;
using State = Fish::eState;

class FishingFieldMapTest : public FishFieldFixture {
protected:
    // References whose fish is gone are skipped. A set is used because one table row can be placed
    // several times on a map, and only which fish occur matters here.
    std::set<int> tableIds(const FishingFieldMap& map) {
        std::set<int> ids;
        for (const auto& [uid, ref] : map.fishes())
            if (Fish* f = ref.get()) ids.insert(f->tableId());
        return ids;
    }
    // Returns the first placement in the field's own order, or null if the map has no such fish.
    Fish* firstOf(const FishingFieldMap& map, int tableId) {
        for (const auto& [uid, ref] : map.fishes())
            if (Fish* f = ref.get(); f && f->tableId() == tableId) return f;
        return nullptr;
    }
};

TEST_F(FishingFieldMapTest, AMapBuiltTwiceLeavesOneFieldAndOneBackgroundWithTheMapsFishAndChests) {
    MapManager* maps = startGame(eGameType::Single);
    // Before a map is built the area is an empty rectangle, not an error.
    EXPECT_EQ(maps->getFieldArea(), Engine::Rect(0, 0, 0, 0));
    maps->setMap(1);
    // Built again at once, while the objects of the first build still exist; only the frame below
    // removes them.
    maps->setMap(1);
    frame();  // the first map's objects are gone after the frame's flush
    int fields = 0, backgrounds = 0;
    for (int i = 0; i < maps->object()->childCount(); ++i) {
        // Counts by component on the manager's direct children, so a leftover from the first build
        // would give 2.
        fields += maps->object()->child(i)->getComponent<FishingFieldMap>() ? 1 : 0;
        backgrounds += maps->object()->child(i)->getComponent<BgMap>() ? 1 : 0;
    }
    EXPECT_EQ(fields, 1);
    EXPECT_EQ(backgrounds, 1);
    auto* field = maps->getFieldMap<FishingFieldMap>();
    ASSERT_NE(field, nullptr);
    // The rectangle starts at its lower left corner: x runs from 0 to 60 and y from -12 up to 0.
    EXPECT_EQ(maps->getFieldArea(), Engine::Rect(0, -12, 60, 12));
    // Map 1's fish rows: 1-7, 22, 23, 28 (summon 1), 31 (summon 4), 42.
    EXPECT_EQ(tableIds(*field), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 22, 23, 28, 31, 42}));
    ASSERT_EQ(field->summonFishes().size(), 2u);
    EXPECT_EQ(field->summonFishes().at(1).front().get()->tableId(), 28);
    EXPECT_EQ(field->summonFishes().at(4).front().get()->tableId(), 31);
    // Both numbers have to match: fish 31 exists but belongs to summon 4, so asking summon 1 for
    // it gives null, as does summon 7, which this map lacks.
    EXPECT_EQ(field->getSummonFish(1, 28), field->summonFishes().at(1).front().get());
    EXPECT_EQ(field->getSummonFish(1, 31), nullptr);
    EXPECT_EQ(field->getSummonFish(7, 28), nullptr);
    ASSERT_EQ(field->chests().size(), 1u);
    EXPECT_EQ(field->getChest(1)->chestId(), 1);
    // Every fish starts hidden on patrol (the culling shows them); its target is the game's controller.
    for (const auto& [uid, ref] : field->fishes()) {
        Fish* f = ref.get();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(field->getFish(uid), f);
        EXPECT_EQ(f->target(), target);
        // Summon fish are left out, since they wait for their summon and do not start on patrol.
        if (!f->isSummonFish()) {
            EXPECT_EQ(f->getCurStateCase(), State::Patrol) << uid;
        }
    }
    // Asking for the base type finds the same object as asking for the fishing field.
    EXPECT_EQ(maps->getFieldMap<FieldMap>(), field);
    // The culling list has an entry for each fish; the culling test below relies on its index
    // being the group's index.
    EXPECT_EQ(field->cullFishes().size(), field->fishes().size());
}

TEST_F(FishingFieldMapTest, EveryMapRowHasAFieldWithItsHabitatFish) {
    MapManager* maps = startGame(eGameType::SingleEventMap);
    // The builder is held as a pointer to member, so one loop can run normal, event and PVP maps.
    struct Case {
        void (MapManager::*build)(int);
        int id;
        std::set<int> fish;
        size_t chests;
    };
    const Case cases[] = {
        {&MapManager::setMap, 2, {8, 9, 10, 11, 12, 13, 14, 24, 25, 26, 29}, 2},
        {&MapManager::setMap, 3, {15, 16, 17, 18, 19, 20, 21, 27, 30}, 2},
        {&MapManager::setEventMap, 1, {1, 8, 32, 34, 36}, 1},
        {&MapManager::setEventMap, 7, {12, 21, 32, 35, 36}, 1},
        {&MapManager::setPVPMap, 1, {1, 4, 5, 38, 39}, 0},
        {&MapManager::setPVPMap, 2, {8, 10, 12, 38, 40}, 0},
    };
    // No frame passes between the builds, so the field and background of the map before may still
    // exist; the manager must already hand out the new ones.
    for (const Case& c : cases) {
        (maps->*c.build)(c.id);
        auto* field = maps->getFieldMap<FishingFieldMap>();
        ASSERT_NE(field, nullptr) << c.id;
        EXPECT_EQ(tableIds(*field), c.fish) << c.id;
        EXPECT_EQ(field->chests().size(), c.chests) << c.id;
        EXPECT_NE(maps->bgMap(), nullptr);
        EXPECT_FALSE(maps->bgMap()->parallaxObjs().empty());
    }
}

TEST_F(FishingFieldMapTest, ARebuiltMapKeepsItsCaughtFishAndPickedChestWaitingAndBringsThemBack) {
    MapManager* maps = startGame(eGameType::Single);
    maps->setMap(1);
    auto* field = maps->getFieldMap<FishingFieldMap>();
    Fish* caught = firstOf(*field, 3);
    ASSERT_NE(caught, nullptr);
    // The uid names the placement and survives the rebuild, whereas the Fish object does not.
    const int uid = caught->uid();
    caught->reserveRespawn();
    field->getChest(1)->acquire();
    // Part of the waiting time passes before the rebuild, so the new map has to take over works
    // that are already running.
    play(20.0);

    maps->setMap(1);  // e.g. back from the aquarium
    field = maps->getFieldMap<FishingFieldMap>();
    Fish* again = field->getFish(uid);
    ASSERT_NE(again, nullptr);
    // Only the addresses are compared: the field must have made a new fish rather than handed back
    // the old one.
    ASSERT_NE(again, caught);
    EXPECT_EQ(again->getCurStateCase(), State::None);
    EXPECT_FALSE(again->object()->activeSelf());
    EXPECT_FALSE(field->getChest(1)->object()->activeSelf());
    // The same uid on another map is a different fish: it is not held back.
    EXPECT_EQ(FishingFieldMap::findLiveFish(50002, uid), nullptr);

    // Fish and chest are still hidden 20 seconds after the catch and are back by 61 seconds,
    // although the map was rebuilt in between.
    play(41.0);
    EXPECT_EQ(again->getCurStateCase(), State::Patrol);
    EXPECT_TRUE(again->object()->activeSelf());
    EXPECT_TRUE(field->getChest(1)->object()->activeSelf());
    // The finished respawn must leave no work behind, or it would fire again later.
    EXPECT_EQ(GameSchedulerManager::instance()->GetScheduleWorkCount(eScheduler::RespawnFish), 0);
}

TEST_F(FishingFieldMapTest, TheSeasonalSwitchesKeepTheirFishOffWhileTheyAreOffAndAMalformedValueIsIgnored) {
    MapManager* maps = startGame(eGameType::Single);
    // One row gives the remote text of both switches and whether fish 1 and fish 2 are then
    // expected on the map. In the fourth row both switches are off and list 1 and 2, so both fish
    // are missing.
    struct Case {
        const char* halloween;  // nullptr: no remote value
        const char* christmas;
        bool fish1;
        bool fish2;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, true},
        {R"({"activate": false, "fishIds": [1]})", nullptr, false, true},
        {R"({"activate": true, "fishIds": [1]})", nullptr, true, true},
        {R"({"activate": false, "fishIds": [1]})", R"({"activate": false, "fishIds": [2, 3]})", false, false},
        // Not the record: the shipped default (off, no fish) holds.
        {"not json", nullptr, true, true},
        {R"({"activate": "no", "fishIds": [1]})", nullptr, true, true},
        {R"({"activate": false, "fishIds": ["1"]})", nullptr, true, true},
        {R"({"activate": false})", nullptr, true, true},
        {"[1]", R"({"activate": false, "fishIds": [2]})", true, false},
    };
    for (const Case& c : cases) {
        // Set before the map is built, because the build is where the switches take effect. A null
        // entry is passed on as no value, which differs from a malformed text, though both end in
        // the default.
        SeasonalFishSwitch::setTextSource([&c](std::string_view key) -> std::optional<std::string> {
            const char* v = key == SeasonalFishSwitch::kHalloweenKey ? c.halloween : c.christmas;
            return v ? std::optional<std::string>(v) : std::nullopt;
        });
        maps->setMap(1);
        const auto ids = tableIds(*maps->getFieldMap<FishingFieldMap>());
        // The count is turned into a bool to match the row; the message prints the text of the
        // switch concerned.
        EXPECT_EQ(ids.count(1) == 1, c.fish1) << (c.halloween ? c.halloween : "-");
        EXPECT_EQ(ids.count(2) == 1, c.fish2) << (c.christmas ? c.christmas : "-");
        // No row lists fish 4, so it has to be there each time; otherwise a build that lost all
        // its fish would satisfy the rows that expect none.
        EXPECT_EQ(ids.count(4), 1u);
    }
}

TEST_F(FishingFieldMapTest, OnAnEventMapTheCaughtFishStayHidden) {
    MapManager* maps = startGame(eGameType::SingleEventMap);
    // The catch is recorded before the build. The number is a uid, not a table id: uid 2 is hidden
    // and uid 1 beside it patrols.
    user().userEventMap().addFish(2);
    maps->setEventMap(1);
    auto* field = maps->getFieldMap<FishingFieldMap>();
    ASSERT_NE(field->getFish(2), nullptr);
    EXPECT_EQ(field->getFish(2)->getCurStateCase(), State::None);
    EXPECT_EQ(field->getFish(1)->getCurStateCase(), State::Patrol);
}

TEST_F(FishingFieldMapTest, TheOpenQuestsFishCarryOneMarkerEachAndACompletedChainNone) {
    MapManager* maps = startGame(eGameType::Single);
    maps->setMap(1);  // quest 1 of map 1 asks for fish 1, placed twice
    auto* field = maps->getFieldMap<FishingFieldMap>();
    EXPECT_EQ(maps->fishMarkerCount(), 2);
    // Checking again must not add a second set, so the count stays at 2.
    maps->checkAndShowFishMarkers();
    EXPECT_EQ(maps->fishMarkerCount(), 2);
    for (const auto& [uid, ref] : field->fishes()) {
        Fish* f = ref.get();
        const auto markers = f->object()->getComponentsInChildren<UIFishMarkerEffect>(true);
        // The total above could also come from two markers on one fish, so each fish is looked at:
        // one for either placement of fish 1, none for the others.
        EXPECT_EQ(markers.size(), f->tableId() == 1 ? 1u : 0u) << uid;
    }
    // With the map's chain completed the next build shows none.
    for (int i = 0; i < 20 && !user().userMapQuest().getQuest(1)->completed; ++i) user().userMapQuest().runNextQuest(1);
    ASSERT_TRUE(user().userMapQuest().getQuest(1)->completed);
    maps->setMap(1);
    EXPECT_EQ(maps->fishMarkerCount(), 0);
    maps->Dispose();
    EXPECT_EQ(maps->fishMarkerCount(), 0);
}

TEST_F(FishingFieldMapTest, TheCullingReportsOnlyChangesAndShowsThePatrollingFishInView) {
    // The camera stands over part of the 60 unit wide field, so some fish are in view and others
    // are not.
    makeCamera({10, -4, -10});
    MapManager* maps = startGame(eGameType::Single);
    maps->setMap(1);
    auto* field = maps->getFieldMap<FishingFieldMap>();
    Engine::CullingGroup* group = field->cullingGroup();
    ASSERT_NE(group, nullptr);
    int reports = 0;
    // Counts every report and then hands it to the field itself; without that call the fish would
    // not be shown. It is set before the first frame so that the first reports are counted too.
    group->setOnStateChanged([&](const Engine::CullingGroupEvent& e) {
        ++reports;
        field->cullFish(e);
    });
    frame();
    const int first = reports;
    EXPECT_GT(first, 0);
    for (int i = 0; i < 5; ++i) frame();  // nothing moves: nothing to report
    EXPECT_EQ(reports, first);
    int shown = 0;
    // The index is shared: entry i of the culling list is sphere i of the group, which is what
    // lets visibility be compared fish by fish.
    for (size_t i = 0; i < field->cullFishes().size(); ++i) {
        Fish* f = field->cullFishes()[i].get();
        if (f->isSummonFish()) {
            EXPECT_FALSE(f->object()->activeSelf());  // their summon does not run
            continue;
        }
        EXPECT_EQ(f->object()->activeSelf(), group->isVisible(static_cast<int>(i))) << f->uid();
        shown += f->object()->activeSelf() ? 1 : 0;
    }
    // Some but not all fish must be shown, otherwise the comparison above would hold even if the
    // culling did nothing useful.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, static_cast<int>(field->fishes().size()));

    Engine::Camera::main()->transform()->setPosition({200, -4, -10});  // all out of view
    frame();
    // Each shown fish reports once on leaving the view; those already hidden do not change and add
    // nothing. With 5 shown, the count would rise by exactly 5.
    EXPECT_EQ(reports, first + shown);
    for (const auto& [uid, ref] : field->fishes()) EXPECT_FALSE(ref.get()->object()->activeSelf()) << uid;
}

TEST_F(FishingFieldMapTest, AFishComingIntoViewNextToTheWaitingHookFollowsItUnlessTheBaitIsGuardedAgainstIt) {
    makeCamera({200, -4, -10});
    MapManager* maps = startGame(eGameType::Single);
    // The fish has size 3. A guard of 2 is below that and lets it follow; a guard of 3 reaches it
    // and the fish stays on patrol.
    for (float guard : {2.0f, 3.0f}) {
        maps->setMap(1);
        frame();  // nothing in view
        auto* field = maps->getFieldMap<FishingFieldMap>();
        Fish* big = firstOf(*field, 7);  // Big (3)
        ASSERT_NE(big, nullptr);
        // It has to start hidden, because the case tested is the moment a fish comes into view.
        ASSERT_FALSE(big->object()->activeSelf());
        target->baitGuard = guard;
        const Vector3 p = big->transform()->position();
        // Hook and guard are set before the camera moves, since the fish decides in the frame that
        // shows it. The hook hangs one unit to its right.
        target->hook = {p.x + 1.0f, p.y, 0.0f};
        Engine::Camera::main()->transform()->setPosition({p.x, -4, -10});
        frame();
        EXPECT_TRUE(big->object()->activeSelf());
        EXPECT_EQ(big->getCurStateCase(), guard < 3.0f ? State::Follow : State::Patrol) << guard;
        // Moves the camera away again so that the next round also starts with nothing in view.
        Engine::Camera::main()->transform()->setPosition({200, -4, -10});
    }
}

TEST_F(FishingFieldMapTest, OnlyActiveFishAreRunAndTheirSpheresFollowThem) {
    MapManager* maps = startGame(eGameType::Single);
    maps->setMap(1);
    auto* field = maps->getFieldMap<FishingFieldMap>();
    // The first fish is used because its sphere is at index 0 of the bounds read below.
    Fish* moving = field->fishes().front().second.get();
    Fish* resting = field->fishes().back().second.get();
    // Switched on by hand, which leaves the last fish as the inactive one to compare with.
    moving->object()->setActive(true);
    const Vector3 restAt = resting->transform()->position();
    for (int i = 0; i < 30; ++i) {
        frame();
        maps->frameUpdate();
    }
    EXPECT_EQ(resting->transform()->position(), restAt);
    // Compared exactly: the sphere has to be updated after the fish has moved in the same frame,
    // or it would lag one step behind.
    EXPECT_EQ((*field->bounds())[0].position, moving->transform()->position());
    // Rules out that the two agree only because both still sit at the origin.
    EXPECT_NE((*field->bounds())[0].position, Vector3::zero());
}

TEST_F(FishingFieldMapTest, ParallaxLayersFollowTheCameraByTheirSpeeds) {
    Engine::Camera* cam = makeCamera({0, 0, -10});
    auto layer = [](float sx, float sy, Vector3 at) {
        Engine::Object* o = Engine::Object::create("Layer");
        o->transform()->setPosition(at);
        auto* p = o->addComponent<ParallaxObject>();
        p->m_speedX = sx;
        p->m_speedY = sy;
        return p;
    };
    ParallaxObject* with = layer(1, 1, {2, 3, 5});
    ParallaxObject* fixed = layer(0, 0, {2, 3, 5});
    ParallaxObject* half = layer(0.5f, 0, {2, 3, 5});
    // Initialised while the camera is at the origin, so the later move counts in full as the
    // distance to follow.
    for (ParallaxObject* p : {with, fixed, half}) p->initialize(cam);
    cam->transform()->setPosition({10, -4, -10});
    for (ParallaxObject* p : {with, fixed, half}) p->frameUpdate();
    // The camera moved by (10, -4). Speed 1 gives 2 + 10 = 12 and 3 - 4 = -1, speed 0 leaves the
    // layer in place, and speed 0.5 on x alone gives 2 + 5 = 7 with y still 3. The depth of 5
    // never changes.
    EXPECT_EQ(with->transform()->position(), (Vector3{12, -1, 5}));
    EXPECT_EQ(fixed->transform()->position(), (Vector3{2, 3, 5}));
    EXPECT_EQ(half->transform()->position(), (Vector3{7, 3, 5}));
}

}  // namespace
