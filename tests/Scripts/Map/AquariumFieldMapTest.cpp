// The aquarium field: kept fish swim inside the view, decoration fish get and keep their places in their
// slots, decoration mode hides the swimmers and marks the decoration fish, and dragging stays on screen; a
// touch on a fish opens its info window, or in decoration mode only picks it up.
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Map/AquariumFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "tests/Scripts/Map/FieldMapTestSupport.h"
#include "tests/support/AquariumTouchStandIn.h"

namespace {

using Engine::Vector3;

constexpr int kSwimmer = 1;  // a swimming fish of the sample tables
constexpr int kDeco = 22;    // a decoration fish

// The margin widens the rectangle on all four sides; the small default only absorbs float rounding
// on the border.
bool inside(Vector3 p, const Engine::Rect& r, float margin = 1e-4f) {
    return p.x >= r.x - margin && p.x <= r.x + r.width + margin && p.y >= r.y - margin && p.y <= r.y + r.height + margin;
}

class AquariumFieldMapTest : public FieldMapTest::FieldFixture {
protected:
    // The base set-up loads the scene and the templates and makes the camera, so it has to run
    // before the manager is created and a map is built.
    void SetUp() override {
        FieldFixture::SetUp();
        mapMgr = Engine::Object::create("MapManager")->addComponent<MapManager>();
    }
    UserAquarium& aquarium() { return user().userAquarium(); }
    AquariumFieldMap* field() const { return mapMgr->getFieldMap<AquariumFieldMap>(); }
    // Searches aquarium 1 only, which is the one every test here fills.
    const UserAquarium::Slot* slot(int uid) {
        for (const auto& [id, s] : aquarium().getSlotEnumerator(1))
            if (s.uid == uid) return &s;
        return nullptr;
    }
    // Needs a built aquarium map, because field() is used without a null check. A fish that has
    // been removed gives null.
    Fish* fishOf(int slotUID) const {
        for (Fish* f : field()->fishes())
            if (f->slotUID() == slotUID) return f;
        return nullptr;
    }
    // Each pass steps the engine by 1/60 s and then updates the manager by hand, so input injected
    // before run(1) is handled within that one frame.
    void run(int n) {
        frames(n, [this] { mapMgr->frameUpdate(); });
    }

    MapManager* mapMgr = nullptr;
};

TEST_F(AquariumFieldMapTest, AKeptFishSwimsItsRoundInsideTheAquarium) {
    const auto* kept = aquarium().addFish(1, kSwimmer);
    ASSERT_NE(kept, nullptr);
    // The uid ties the stored slot to the fish on the field, so it is kept for the lookups after
    // the map is built.
    const int uid = kept->uid;
    mapMgr->setAquariumMap(1);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->mode(), AquariumFieldMap::eMode::None);
    ASSERT_EQ(field()->fishes().size(), 1u);
    Fish* fish = fishOf(uid);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->createType(), eFishCreateType::Aquarium);
    EXPECT_EQ(fish->getCurStateCase(), Fish::eState::Patrol);

    // The screen area is the middle 90 % of the 7.3 x 13 view round the origin.
    const Engine::Rect screen = field()->screenWorldArea();
    // Orthographic size 6.5 is half the height, so the view is 13 high and 13 * 720 / 1280 =
    // 7.3125 wide; 90 % of that is about 6.58 by 11.7.
    EXPECT_NEAR(screen.width, 0.9f * 2.0f * 6.5f * 720.0f / 1280.0f, 1e-3f);
    EXPECT_NEAR(screen.height, 0.9f * 13.0f, 1e-3f);
    EXPECT_NEAR(screen.x + screen.width * 0.5f, 0.0f, 1e-3f);

    const Vector3 start = fish->transform()->position();
    const Engine::Rect water = field()->fieldArea();
    // The water rectangle grown by 2 on every side, hence 4 on width and height: a swimmer may
    // overshoot the water a little but not leave it.
    const Engine::Rect roomy(water.x - 2.0f, water.y - 2.0f, water.width + 4.0f, water.height + 4.0f);
    float travelled = 0.0f;
    Vector3 last = start;
    // 1800 frames are 30 seconds of swimming. The ASSERT ends the test at the first frame outside,
    // and the message names it.
    for (int i = 0; i < 1800; ++i) {
        run(1);
        const Vector3 p = fish->transform()->position();
        // Adds up the steps instead of measuring from the start, so a fish that swims a round and
        // comes back still counts as having moved.
        travelled += (p - last).magnitude();
        last = p;
        ASSERT_TRUE(inside(p, roomy)) << "frame " << i << " at " << p.x << ", " << p.y;
    }
    EXPECT_GT(travelled, 5.0f);
    EXPECT_FALSE(slot(uid)->fishPos.has_value());  // a swimmer keeps no place
}

TEST_F(AquariumFieldMapTest, DecorationFishGetAStoredPlaceAndAreKeptInsideTheScreen) {
    const int fresh = aquarium().addFish(1, kDeco)->uid;
    const int wide = aquarium().addFish(1, kDeco)->uid;
    aquarium().setSlotFishPos(1, wide, 40.0f, -30.0f, 0.0f);  // stored on a much wider screen
    mapMgr->setAquariumMap(1);
    ASSERT_EQ(field()->fishes().size(), 2u);
    const Engine::Rect screen = field()->screenWorldArea();

    // This fish was added without a place, so the value found here was written while the map was
    // built.
    ASSERT_TRUE(slot(fresh)->fishPos.has_value());
    const Vector3 stored = *slot(fresh)->fishPos;
    // Compared exactly, since the fish has to stand on the stored number itself.
    EXPECT_EQ(fishOf(fresh)->transform()->position().x, stored.x);
    EXPECT_TRUE(inside(fishOf(fresh)->transform()->position(), screen));

    const Vector3 clamped = fishOf(wide)->transform()->position();
    // Each axis is held separately: 40 becomes the right edge, about 3.29, and -30 the bottom
    // edge, about -5.85.
    EXPECT_FLOAT_EQ(clamped.x, screen.x + screen.width);
    EXPECT_FLOAT_EQ(clamped.y, screen.y);
}

TEST_F(AquariumFieldMapTest, DecorationModeHidesSwimmersAndMarksEachDecorationFishOnce) {
    const int swimmer = aquarium().addFish(1, kSwimmer)->uid;
    const int deco = aquarium().addFish(1, kDeco)->uid;
    mapMgr->setAquariumMap(1);
    field()->setMode(AquariumFieldMap::eMode::Deco);
    EXPECT_FALSE(fishOf(swimmer)->object()->activeSelf());
    EXPECT_TRUE(fishOf(deco)->object()->activeSelf());
    // Only the decoration fish gets a marker; with two fish on the field, a count of 2 would mean
    // the hidden swimmer was marked as well.
    EXPECT_EQ(field()->moveToolCount(), 1);
    field()->setMode(AquariumFieldMap::eMode::None);
    EXPECT_TRUE(fishOf(swimmer)->object()->activeSelf());
    EXPECT_EQ(field()->moveToolCount(), 0);
    // A second round through both modes shows that no marker is left behind when the mode is
    // entered again.
    field()->setMode(AquariumFieldMap::eMode::Deco);
    field()->setMode(AquariumFieldMap::eMode::None);
    EXPECT_EQ(field()->moveToolCount(), 0);
}

TEST_F(AquariumFieldMapTest, DraggingADecorationFishPastTheEdgeStoresThePlaceOnTheBorder) {
    const int deco = aquarium().addFish(1, kDeco)->uid;
    aquarium().setSlotFishPos(1, deco, 0.0f, 0.0f, 0.0f);
    mapMgr->setAquariumMap(1);
    field()->setMode(AquariumFieldMap::eMode::Deco);
    run(2);
    Fish* fish = fishOf(deco);
    // The touch point is taken after the two frames, from where the fish is now, because it may
    // have swum away from its stored place.
    const Engine::Vector2 c = fish->getBounds().center();
    const Vector3 at = camera->worldToScreenPoint({c.x, c.y, 0.0f});
    // Touch down, move and release each get a frame of their own; the field has to see the press
    // before it can drag, and the drag before the release.
    Engine::Input::injectTouchDown(0, {at.x, at.y});
    run(1);
    ASSERT_EQ(field()->touchedFish(), fish);
    // Pixel 2000 would be about 16.7 units right of the centre ((2000 - 360) * 13 / 1280), while
    // the border is near 3.29.
    Engine::Input::injectTouchMove(0, {2000.0f, at.y});  // far beyond the right edge of the 720 px screen
    run(1);
    Engine::Input::injectTouchUp(0, {2000.0f, at.y});
    run(1);
    // Held on the border while dragged; the release stores where it is (it may have swum a frame's step).
    const Engine::Rect screen = field()->screenWorldArea();
    EXPECT_NEAR(fish->transform()->position().x, screen.x + screen.width, 0.05f);
    ASSERT_TRUE(slot(deco)->fishPos.has_value());
    EXPECT_NEAR(slot(deco)->fishPos->x, screen.x + screen.width, 0.05f);
    // The release also lets go of the fish, otherwise a later touch would start with one still
    // held.
    EXPECT_EQ(field()->touchedFish(), nullptr);
}

TEST_F(AquariumFieldMapTest, ATouchedFishOpensItsInfoWindowOutsideDecorationModeAndBuzzesEitherWay) {
    const int deco = aquarium().addFish(1, kDeco)->uid;
    aquarium().setSlotFishPos(1, deco, 0.0f, 0.0f, 0.0f);
    mapMgr->setAquariumMap(1);
    run(2);
    Fish* fish = fishOf(deco);
    ASSERT_NE(fish, nullptr);
    // Works out the centre anew for every touch because the fish may move between them, and ends
    // with a release so that the next touch is a new press.
    auto touch = [&] {
        const Engine::Vector2 c = fish->getBounds().center();
        const Vector3 at = camera->worldToScreenPoint({c.x, c.y, 0.0f});
        Engine::Input::injectTouchDown(0, {at.x, at.y});
        run(1);
        Engine::Input::injectTouchUp(0, {at.x, at.y});
        run(1);
    };

    touch();  // nothing installed: the touch still picks the fish up and asks no one
    // Created only after the first touch, so its counters start with the second one.
    AquariumTouchStandIn asked;
    touch();
    EXPECT_EQ(asked.fishInfoOpened, (std::vector<int>{kDeco}));
    EXPECT_EQ(asked.selectionHaptics, 1);

    field()->setMode(AquariumFieldMap::eMode::Deco);
    run(1);
    touch();
    // The window count stays at 1 from the earlier touch while the haptics rise to 2, which
    // separates the two effects.
    EXPECT_EQ(asked.fishInfoOpened.size(), 1u);  // decoration mode only picks it up
    EXPECT_EQ(asked.selectionHaptics, 2);
}

TEST_F(AquariumFieldMapTest, RemovingAFishHandsItBackAndUnknownUidsDoNothing) {
    const int a = aquarium().addFish(1, kSwimmer)->uid;
    const int b = aquarium().addFish(1, kSwimmer)->uid;
    mapMgr->setAquariumMap(1);
    // Taken before the removal, because fishOf can no longer find the fish afterwards.
    Fish* first = fishOf(a);
    // No slot has uid 999, so both fish must remain.
    mapMgr->removeAquariumFish(999);
    EXPECT_EQ(field()->fishes().size(), 2u);
    mapMgr->removeAquariumFish(a);
    ASSERT_EQ(field()->fishes().size(), 1u);
    EXPECT_EQ(field()->fishes()[0]->slotUID(), b);
    EXPECT_FALSE(first->object()->activeSelf());  // back in its pool
    // A default slot names no fish and the next one names an id without a fish; both have to give
    // null instead of an actor.
    UserAquarium::Slot empty;
    EXPECT_EQ(field()->addFish(empty), nullptr);
    UserAquarium::Slot unknown;
    unknown.fishId = 5000;
    EXPECT_EQ(field()->addFish(unknown), nullptr);
}

}  // namespace
