// A single-game frame on the largest fishing map (map 1: twenty fish, a chest, the background layers)
// with every fish active and patrolling: the frame's work without drawing, and its drawing in software at
// 720x1280. Reads the tables and templates from the sources (TIDECREST_SOURCE_DIR, else the folder this
// bench was configured in).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Content/Templates/Effect/EffectTemplates.h"
#include "Content/Templates/Map/MapTemplates.h"
#include "Content/Templates/Player/PlayerTemplates.h"
#include "Corvex/Table/TableSource.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Fishing/FishTarget.h"
#include "Scripts/Game/FishingGameBase.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/IGamePlayer.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/GameTableManager.h"

#ifndef TIDECREST_BENCH_BINARY_DIR
// Without a definition from the build, both folders fall back to the current directory.
#define TIDECREST_BENCH_BINARY_DIR "."
#endif
#ifndef TIDECREST_BENCH_SOURCE_DIR
#define TIDECREST_BENCH_SOURCE_DIR "."
#endif

namespace {

std::string sourceDir() {
    // The environment variable wins over the configured folder, so the bench can read another
    // source tree without a rebuild.
    const char* dir = std::getenv("TIDECREST_SOURCE_DIR");
    return dir ? dir : TIDECREST_BENCH_SOURCE_DIR;
}

// nullopt means the file did not open; an empty file gives an empty string.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The player waits at the boat with the hook out of the water: fish patrol and look, none follows.
class IdleTarget : public Engine::Component, public FishTarget {
public:
    bool isFishingActive() const override { return true; }
    int curBaitHp() const override { return 3; }
    eSizeType curBaitSize() const override { return eSizeType::Small; }
    float rodPower() const override { return 10.0f; }
    bool tryGetBaitGuardValue(float& value) const override {
        // The value is written even though the answer is false, so the caller's variable is set
        // either way.
        value = -1.0f;
        return false;
    }
    Engine::Vector3 hookPosition() const override { return {20.0f, 1.0f, 0.0f}; }
    bool isHookHidden() const override { return false; }
    Engine::Component* hangedFish() const override { return nullptr; }
    // Ignoring the fish agrees with hangedFish(), which stays null, so the target is free for the
    // whole run.
    void hangFish(Engine::Component*) override {}
    void setDamage() override {}
    void setFishingResult(eFishingResult, int) override {}
};

class BenchGame : public FishingGameBase, public IGamePlayer {
public:
    // There is no player here; playerController() hands out the IdleTarget that buildLargestMap
    // stores in controller.
    Player* createPlayer() override { return nullptr; }
    Engine::Component* controller = nullptr;

protected:
    Engine::Component* playerController() override { return controller; }
    Engine::Object* instantiatePlayerController(const std::string&) override { return nullptr; }
};

// Plain pointers to components on engine objects. Nothing here deletes them, and the benchmarks
// are done with them before they reset the driver.
struct Field {
    MapManager* maps = nullptr;
    FishingFieldMap* field = nullptr;
    Engine::Camera* camera = nullptr;
};

Field buildLargestMap(float cameraSize, Engine::Vector3 cameraAt) {
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count, so each call starts from a reset engine and builds the map anew.
    Engine::Driver::reset();
    // A static initialiser runs once per process, so the tables, templates and atlases are read
    // the first time and kept for later calls.
    static const bool loaded = [] {
        // The loader turns a table path into a file below Content/Data and is removed again once
        // the tables are read.
        Corvex::TableSource::setLoader(
            [](const std::string& path) { return readFile(sourceDir() + "/Content/Data/" + path + ".json"); });
        GameTableManager::instance().loadWith(CipherKeyPair{});
        Corvex::TableSource::setLoader({});
        std::map<std::string, std::string> files;
        // A template whose file cannot be read is left out of the map without a message.
        for (const auto* list : {&effectTemplatePaths(), &mapTemplatePaths()})
            for (const std::string& p : *list)
                if (auto text = readFile(sourceDir() + "/Content/Templates/" + p + ".json")) files[p] = *text;
        Engine::TemplateLoader::loadTexts(files);
        // The build's generated pictures, when it has made them.
        const std::string built = std::string(TIDECREST_BENCH_BINARY_DIR) + "/Resources";
        // The index file stands for the whole set of pictures: without it the resource folder is
        // left as it was and no atlas is loaded.
        if (readFile(built + "/Atlas/index.json")) {
            Engine::Paths::setResourceDir(built);
            Engine::SpriteAtlasLoader::loadAll();
        }
        return true;
    }();
    (void)loaded;
    registerFishingLayers();
    GameSchedulerManager::instance()->Initialize();
    Engine::Screen::setSize(720, 1280);
    // Drawing is taken out of the engine's step, so one benchmark can time the step without it and
    // the other can call renderFrame() itself.
    Engine::SoftwareRenderer::setDrawEachFrame(false);

    Field f;
    Engine::Object* camObject = Engine::Object::create("MainCamera");
    camObject->setTag("MainCamera");
    f.camera = camObject->addComponent<Engine::Camera>();
    f.camera->setOrthographic(true);
    f.camera->setOrthographicSize(cameraSize);
    camObject->transform()->setPosition(cameraAt);

    Engine::Object* o = Engine::Object::create("SingleGame");
    // The object stays inactive until the map manager, the camera controller and the player
    // controller are in place, then it is switched on fully wired.
    o->setActive(false);
    f.maps = o->addComponent<MapManager>();
    auto* game = o->addComponent<BenchGame>();
    game->setMapMgr(Engine::Ref<MapManager>(f.maps));
    game->setCameraController(
        Engine::Ref<CameraController>(Engine::Object::create("Camera", o)->addComponent<CameraController>()));
    game->controller = Engine::Object::create("Controller")->addComponent<IdleTarget>();
    o->setActive(true);
    GameManager::instance()->setGame(eGameType::Single, game);
    // The map is set after the game has been registered with GameManager, and the field is fetched
    // after that, since it belongs to the map just set.
    f.maps->setMap(1);
    f.field = f.maps->getFieldMap<FishingFieldMap>();
    for (const auto& [uid, ref] : f.field->fishes()) {
        Fish* fish = ref.get();
        if (fish->isSummonFish()) {
            fish->setSummonTableId(0);  // the bench shows the summoned ones too
            fish->setStateCase(Fish::eState::Patrol);
        }
        // Switches on each fish, the summoned ones included, so that the frame carries the full
        // load.
        fish->object()->setActive(true);
    }
    return f;
}

// The frame's work: the engine's frame (skeletons, routines, scheduler, culling) and the map's.
void fishingFrameWithoutDrawing(benchmark::State& state) {
    // A camera that sees the whole map keeps every fish active.
    Field f = buildLargestMap(60.0f, {30.0f, -6.0f, -10.0f});
    int active = 0;
    for (auto _ : state) {
        Engine::Driver::step(1.0f / 60.0f);
        f.maps->frameUpdate();
        f.maps->frameLateUpdate();
    }
    // Counted after the timing. If "active" is lower than "fish", some were switched off during
    // the run and the time covers less than the full load.
    for (const auto& [uid, ref] : f.field->fishes()) active += ref.get()->object()->activeSelf() ? 1 : 0;
    state.counters["fish"] = static_cast<double>(f.field->fishes().size());
    state.counters["active"] = active;
    GameManager::instance()->disposeGame();
    Engine::Driver::reset();
}

// Drawing that frame as the player sees it (the fishing camera's default size over the fish).
void fishingFrameDrawing(benchmark::State& state) {
    Field f = buildLargestMap(6.5f, {18.0f, -4.5f, -10.0f});
    // Five frames, about 0.08 seconds of game time, move the scene on from its starting state
    // before drawing is timed. The measured loop does not step, so each pass draws the same scene.
    for (int i = 0; i < 5; ++i) {
        Engine::Driver::step(1.0f / 60.0f);
        f.maps->frameUpdate();
        f.maps->frameLateUpdate();
    }
    for (auto _ : state) {
        Engine::SoftwareRenderer::renderFrame();
        // Reading one pixel makes the result count as used.
        benchmark::DoNotOptimize(Engine::SoftwareRenderer::frameBuffer().pixel(0, 0));
    }
    // The game is disposed of while its objects still exist; the reset comes after it.
    GameManager::instance()->disposeGame();
    Engine::Driver::reset();
}

}  // namespace

// The two results are shown in different units, microseconds for the frame's work and milliseconds
// for drawing, so convert before comparing them.
BENCHMARK(fishingFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(fishingFrameDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
