// The first map as the player sees it, drawn through the software renderer into a PNG (TIDECREST_SHOT_DIR,
// else the temporary folder): its background layers, the fish in view swimming, a chest at the water line
// and the sea floor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Core/Paths.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Scripts/Fishing/Chest.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "tests/Scripts/Fishing/FishFieldFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using FishFieldTest::FishFieldFixture;

// The generated pictures of the build, when the build has made them (else the sprites show their names).
class FishingFieldShotTest : public FishFieldFixture {
protected:
    void SetUp() override {
        FishFieldFixture::SetUp();
        m_before = Engine::Paths::resourceDir();
        const std::string built = TestSupport::binaryDir() + "/Resources";
        if (std::filesystem::exists(built + "/Atlas/index.json")) {
            Engine::Paths::setResourceDir(built);
            m_pictures = Engine::SpriteAtlasLoader::loadAll();
        }
    }
    void TearDown() override {
        Engine::SpriteAtlasLoader::clear();
        Engine::Paths::setResourceDir(m_before);
        FishFieldFixture::TearDown();
    }
    std::string m_before;
    int m_pictures = 0;
};

TEST_F(FishingFieldShotTest, TheFirstMapShowsItsFishInViewAndItsChestAtTheWaterLine) {
    Engine::Screen::setSize(720, 1280);
    Engine::Camera* cam = makeCamera({18, -4.5f, -10}, 9.5f);
    cam->setBackgroundColor({0.1f, 0.1f, 0.1f, 1.0f});
    MapManager* maps = startGame(eGameType::Single);
    maps->setMap(1);
    auto* field = maps->getFieldMap<FishingFieldMap>();
    ASSERT_NE(field, nullptr);
    for (int i = 0; i < 90; ++i) {
        frame();
        maps->frameUpdate();
        maps->frameLateUpdate();
    }
    Engine::SoftwareRenderer::renderFrame();
    const char* dir = std::getenv("TIDECREST_SHOT_DIR");
    const std::string path =
        (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/fishing_field_map1.png";
    ASSERT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path));

    auto inView = [&](Engine::Vector3 p) {
        const Engine::Vector3 v = cam->worldToViewportPoint(p);
        return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
    };
    int shown = 0;
    for (const auto& [uid, ref] : field->fishes()) {
        Fish* f = ref.get();
        if (f->isSummonFish()) continue;
        // What is in view is on; what is not is off (a sphere's radius reaches a little past the edge).
        if (f->object()->activeSelf()) ++shown;
        if (inView(f->transform()->position())) {
            EXPECT_TRUE(f->object()->activeSelf()) << uid;
        }
    }
    EXPECT_GE(shown, 3);
    Chest* chest = field->getChest(1);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(inView(chest->transform()->position()));
    EXPECT_TRUE(chest->object()->activeSelf());
}

}  // namespace
