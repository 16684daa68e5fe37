// The rig on the water with the hook in flight, drawn through the software renderer into a PNG
// (TIDECREST_SHOT_DIR, else the temporary folder) so the picture can be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "tests/Scripts/Fishing/FishingFixture.h"

namespace {

using Engine::Vector3;
using FishingTest::FishingFixture;

class FishingSceneShotTest : public FishingFixture {};

// Places a coloured box as backdrop. A larger order is drawn later, so the sea floor at -9 covers
// the water at -10, which covers the sky at -11.
void sea(const char* name, Vector3 center, Vector3 size, Engine::Color color, int order) {
    Engine::Object* o = Engine::Object::create(name);
    o->transform()->setPosition(center);
    auto* mesh = o->addComponent<Engine::MeshRenderer>();
    mesh->setLocalSize(size);
    mesh->setSharedMaterial(Engine::Material::create("Standard", name));
    mesh->material()->setColor(color);
    mesh->setSortingOrder(order);
}

TEST_F(FishingSceneShotTest, RigCrewLineAndFlyingHookAreWhereTheCameraPutsThem) {
    // The portrait size is set before the camera exists, so the view is 720 / 1280 = 0.5625 as
    // wide as it is high from the first frame.
    Engine::Screen::setSize(720, 1280);
    // The settings are loaded from the game's own file and just one colour is replaced, so the
    // rest of the scene keeps its usual values.
    GameSettings settings = GameSettings::load("Settings/GameSettings");
    settings.m_fishing.baitGradeColor.grade1 = {1.0f, 0.25f, 0.2f, 1.0f};  // a bait to see
    GameSettings::setInstance(settings);
    // Centred at -10 and 20 high, the water reaches from -20 up to 0, which puts the surface at y
    // = 0, where the sky begins.
    sea("Water", {20, -10, 1}, {80, 20, 1}, {0.10f, 0.35f, 0.60f}, -10);
    sea("Sky", {20, 10, 2}, {80, 20, 1}, {0.62f, 0.82f, 0.95f}, -11);
    sea("SeaFloor", {20, -9.5f, 0.5f}, {80, 1, 1}, {0.55f, 0.48f, 0.30f}, -9);

    Engine::Object* camObject = Engine::Object::create("MainCamera");
    camObject->setTag("MainCamera");
    auto* camera = camObject->addComponent<Engine::Camera>();
    camera->setOrthographic(true);
    camObject->transform()->setPosition({0, 0, -10});
    auto* cameraController = camObject->addComponent<CameraController>();
    // The controller gets its camera before initialize runs.
    cameraController->m_mainCamera = Engine::Ref<Engine::Camera>(camera);
    cameraController->initialize();

    Player* rig = makeRig({2, 2, 2}, 4.0f);
    ASSERT_NE(rig, nullptr);
    cameraController->setStateCase(CameraState::None, rig->defaultCameraDummy());
    cameraController->setStateCase(CameraState::Idle, rig->defaultCameraDummy());
    // Half a second of frames lets the rig and the camera come to rest before the cast is measured
    // from the rod tip.
    for (int i = 0; i < 30; ++i) {
        frame(rig);
        // The camera moves after the rig has been updated, so it follows this frame's position and
        // not the one before.
        cameraController->frameLateUpdate();
    }

    // The cast: charged to 9 units out, thrown, followed by the camera half way through its flight.
    PlayerHook* hook = rig->playerHook();
    const Vector3 tip = rig->crew()->rodEndRigidbody()->position();
    rig->castingStartPointDummy()->setPosition(tip);
    // The end point lies 0.3 below the surface, so the path ends in the water.
    rig->castingEndPointDummy()->setPosition({tip.x + 9.0f, -0.3f, 0.0f});
    // The path has to be set before the Casting state, which flies along it, and before
    // totalFlyTime is read for the camera and for the frame count.
    hook->setFlyPoints(rig->castingStartPointDummy(), rig->castingEndPointDummy());
    rig->fishLine()->excuteLoose();
    rig->crew()->setAnmation("casting");
    hook->setStateCase(PlayerHook::eState::Casting, {PlayerHook::Action(), PlayerHook::Action(), PlayerHook::Action()});
    cameraController->setStateCase(CameraState::Casting, hook->transform(), {hook->totalFlyTime()});
    // Rounded down to whole frames: a flight of 1.2 s would give 0.6 * 60 = 36 frames, with the
    // hook still in the air.
    const int half = static_cast<int>(hook->totalFlyTime() * 0.5f / kDt);
    for (int i = 0; i < half; ++i) {
        frame(rig);
        cameraController->frameLateUpdate();
    }

    Engine::SoftwareRenderer::renderFrame();
    const char* dir = std::getenv("TIDECREST_SHOT_DIR");
    const std::string path =
        (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/fishing_cast.png";
    ASSERT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));

    // In view: the boat, the crew, the hook (in the air, ahead of the boat) and the line between them.
    auto inView = [&](Vector3 p) {
        // Viewport coordinates run from 0 to 1 across the picture; a point exactly on the edge
        // counts as out of view.
        const Vector3 v = camera->worldToViewportPoint(p);
        return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
    };
    EXPECT_TRUE(inView(rig->boat()->transform()->position()));
    EXPECT_TRUE(inView(rig->crew()->costumeModel()->transform()->position()));
    EXPECT_TRUE(inView(hook->position()));
    EXPECT_GT(hook->position().y, 0.0f);
    // Half way through a cast of 9 units the hook should be well clear of the rod; 2 units leaves
    // room for the shape of the arc and the frame steps.
    EXPECT_GT(hook->position().x, tip.x + 2.0f);
    const auto& line = rig->fishLine()->verlet().particles;
    // The middle particle stands for the line as a whole: if the line had come away from the rod
    // and hook, its centre would be the likeliest point to leave the view.
    EXPECT_TRUE(inView(line[line.size() / 2]->pos));
    EXPECT_GT(camera->orthographicSize(), 6.5f);  // zoomed out while the hook flies
}

}  // namespace
