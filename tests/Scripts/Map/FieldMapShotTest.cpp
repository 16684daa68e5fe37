// The aquarium and the hatchery with their actors, drawn at 720 x 1280 through the software renderer into
// PNGs (TIDECREST_SHOT_DIR, else the temporary folder) so the pictures can be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Core/Paths.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Scripts/EventBus/HatcheryEventArgs.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Fishing/FishCreature.h"
#include "Scripts/Map/AquariumFieldMap.h"
#include "Scripts/Map/HatcheryFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/User/UserModuleSupport.h"
#include "tests/Scripts/Map/FieldMapTestSupport.h"

namespace {

class FieldMapShotTest : public FieldMapTest::FieldFixture {
protected:
    // The shots in the built art.
    void SetUp() override {
        FieldFixture::SetUp();
        // The resource folder is set after the base set-up and before the atlases are loaded, so
        // that the loader finds the built art.
        Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
        Engine::SpriteAtlasLoader::loadAll();
    }
    void TearDown() override {
        // The atlases are dropped first and the base is torn down last, the reverse of the set-up.
        Engine::SpriteAtlasLoader::clear();
        FieldFixture::TearDown();
    }
    // Renders a frame before capturing, so the picture shows the current state. The capture result
    // is checked here because a picture left by an earlier run would already satisfy the callers'
    // test that the file exists.
    std::string shot(const char* name) {
        Engine::SoftwareRenderer::renderFrame();
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        const std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name;
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path));
        return path;
    }
    // Viewport coordinates run from 0 to 1 across the screen; a point exactly on an edge counts as
    // outside, and depth is not looked at.
    bool inView(Engine::Vector3 p) const {
        const Engine::Vector3 v = camera->worldToViewportPoint(p);
        return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
    }
};

TEST_F(FieldMapShotTest, AquariumWithSwimmingAndDecorationFish) {
    for (int id : {1, 2, 22, 23}) ASSERT_NE(user().userAquarium().addFish(1, id), nullptr);
    auto* mapMgr = Engine::Object::create("MapManager")->addComponent<MapManager>();
    mapMgr->setAquariumMap(1);
    ASSERT_NE(mapMgr->getFieldMap<AquariumFieldMap>(), nullptr);
    // 240 frames are four seconds, enough for the actors to leave their starting places before the
    // heads are checked and the picture is taken.
    frames(240, [&] { mapMgr->frameUpdate(); });
    for (Fish* f : mapMgr->getFieldMap<AquariumFieldMap>()->fishes()) EXPECT_TRUE(inView(f->getHeadPosition()));
    EXPECT_TRUE(std::filesystem::exists(shot("aquarium_field.png")));
}

TEST_F(FieldMapShotTest, HatcheryWithEggsAndBabies) {
    for (int row : {1, 4}) ASSERT_NE(user().userHatchery().createCreature(row, now(), 0.0), nullptr);
    play(0.2);
    auto* mapMgr = Engine::Object::create("MapManager")->addComponent<MapManager>();
    mapMgr->setHatcheryMap();
    auto* field = mapMgr->getFieldMap<HatcheryFieldMap>();
    ASSERT_NE(field, nullptr);
    // Guards the index 0 used in the next step.
    ASSERT_FALSE(field->creatures().empty());
    // Raised for the first creature only and after the field is built, so the field itself has to
    // react; the frames that follow give it time to do so before the shot.
    UserModuleSupport::raise<CreatureGrowthDoneEventArgs>(eCreatureEvent::GrowthDone, field->creatures()[0]->creatureUID());
    frames(240, [&] { mapMgr->frameUpdate(); });
    for (FishCreature* c : field->creatures()) EXPECT_TRUE(inView(c->getHeadPosition()));
    EXPECT_TRUE(std::filesystem::exists(shot("hatchery_field.png")));
}

}  // namespace
