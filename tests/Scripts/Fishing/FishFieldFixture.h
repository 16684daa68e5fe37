#pragma once
// A player model at its defaults with the sample tables, a hand-moved tamper-resistant clock and the game
// scheduler running, plus the fish, chest and map templates read from their files, the effect pools the
// fish and chests take from, and a controller the fish react to whose hook the test moves by hand.
// Header only: the fishing, map and summon tests share it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Content/Templates/Effect/EffectTemplates.h"
#include "Content/Templates/Map/MapTemplates.h"
#include "Content/Templates/Player/PlayerTemplates.h"
#include "Corvex/Helper/SystemRandom.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Fishing/FishTarget.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Game/FishingGameBase.h"
#include "Scripts/Game/GameFlowBridge.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/IGamePlayer.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Map/SeasonalFishSwitch.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Services/IFishingPlay.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Summon/SummonManager.h"
#include "Scripts/User/UserChest.h"
#include "tests/support/UserModuleFixture.h"
#include "tests/support/ServiceRecorder.h"

namespace FishFieldTest {

inline void loadTemplateFiles(const std::vector<std::string>& paths) {
    std::map<std::string, std::string> files;
    for (const std::string& path : paths) {
        std::ifstream in(TestSupport::sourceDir() + "/Content/Templates/" + path + ".json");
        std::ostringstream text;
        text << in.rdbuf();
        files[path] = text.str();
    }
    const auto report = Engine::TemplateLoader::loadTexts(files);
    for (const auto& e : report.errors) ADD_FAILURE() << e.message;
}

// The controller's side of a bite, with a hook the test places. The player model's side is not used here.
class FakeTarget : public Engine::Component, public FishTarget, public IPlayerController {
public:
    void updateEquipItemEffect(eAbilityType) override {}
    void updateEquipItem(eAbilityType, int) override {}
    void updateItem(int, int) override {}
    void updateMoveLimit() override {}
    void changeBoat(int) override {}
    void changeCrew(int) override {}
    void changeCostume(int) override {}
    void setPower(float) override {}
    void setLength(float) override {}
    void setStateCase(int, const std::vector<std::any>&) override {}
    IPlayerHook* playerHook() override { return nullptr; }

    bool isFishingActive() const override { return active; }
    int curBaitHp() const override { return baitHp; }
    eSizeType curBaitSize() const override { return baitSize; }
    float rodPower() const override { return power; }
    bool tryGetBaitGuardValue(float& value) const override {
        value = baitGuard;
        return baitGuard >= 0.0f;
    }
    Engine::Vector3 hookPosition() const override { return hook; }
    bool isHookHidden() const override { return hidden; }
    Engine::Component* hangedFish() const override { return hanged.get(); }
    void hangFish(Engine::Component* fish) override { hanged = Engine::Ref<Engine::Component>(fish); }
    void setDamage() override {
        baitHp = std::max(baitHp - 1, 0);
        ++damage;
    }
    void setFishingResult(eFishingResult r, int fishId) override { results.emplace_back(r, fishId); }

    bool active = true;
    int baitHp = 3;
    eSizeType baitSize = eSizeType::Huge;
    float power = 100.0f;
    float baitGuard = -1.0f;  // below 0: none equipped
    Engine::Vector3 hook{0.0f, 5.0f, 0.0f};
    bool hidden = false;
    Engine::Ref<Engine::Component> hanged;
    int damage = 0;
    std::vector<std::pair<eFishingResult, int>> results;
};

// A fishing game with the fake controller as its own player's and a map manager, made current.
class TestFishingGame : public FishingGameBase, public IGamePlayer, public IFishingGame {
public:
    Player* createPlayer() override { return nullptr; }
    eGameType gameType() const override { return GameBase::gameType(); }
    IPlayerController* getPlayerController() override { return dynamic_cast<IPlayerController*>(controller); }
    bool isNetworkGamePlayer() const override { return false; }
    IPlayerController* getPlayerController(const std::string&) override { return nullptr; }
    bool setSingleGameState(int, const std::vector<std::any>&) override { return false; }
    IMainPanelUI* ui() override { return dynamic_cast<IMainPanelUI*>(GameBase::ui()); }
    void checkAndShowFishMarkers() override {}
    MapManager* fieldMapManager() override { return mapMgr().get(); }
    CameraController* fieldCamera() override { return nullptr; }

    Engine::Component* controller = nullptr;

protected:
    Engine::Component* playerController() override { return controller; }
    Engine::Object* instantiatePlayerController(const std::string&) override { return nullptr; }
};

class FishFieldFixture : public UserModuleFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        UserModuleFixture::SetUp();
        Corvex::SystemRandom::seed(7);
        // The player model outlives a test: no chest of an earlier test stays in the list.
        std::vector<int> held;
        for (const auto& [uid, chest] : user().userChest().getEnumerator()) held.push_back(uid);
        for (int uid : held) user().userChest().removeChest(uid);
        registerFishingLayers();
        static const bool loaded = [] {
            loadTemplateFiles(effectTemplatePaths());
            loadTemplateFiles(mapTemplatePaths());
            return true;
        }();
        (void)loaded;
        for (const std::string& path : effectTemplatePaths())
            GamePoolManager::instance()->createPool(path, 1, -1, false, false);
        FishingAssets::setSoundPlayer([this](int id) { sounds.push_back(id); });
        SeasonalFishSwitch::setTextSource({});
        target = Engine::Object::create("Controller")->addComponent<FakeTarget>();
    }
    void TearDown() override {
        if (GameManager::initialized()) GameManager::instance()->disposeGame();
        m_gameFlowInstalled.uninstall();
        SeasonalFishSwitch::setTextSource({});
        FishingAssets::reset();
        if (SummonManager::initialized()) Engine::Object::destroyImmediate(SummonManager::instance()->object());
        UserModuleFixture::TearDown();
    }

    // A field fish of the table row at the position, alive in the scene and patrolling.
    Fish* makeFish(int tableId, Engine::Vector3 at, int uid = 1) {
        char path[32];
        std::snprintf(path, sizeof path, "Fish/Fish_%04d", tableId);
        // The life area's centre is where the fish is when it awakes: it is made under a holder placed there.
        Engine::Object* holder = Engine::Object::create("Field");
        holder->transform()->setPosition(at);
        Engine::Object* o = FishingAssets::instantiate(path, holder);
        if (!o) return nullptr;
        Fish* fish = o->getComponent<Fish>();
        if (fish) fish->m_uid = uid;
        return fish;
    }

    void frame(float dt = kDt) {
        m_clock->advance(Engine::TimeSpan::fromSeconds(dt));
        Engine::Driver::step(dt);
    }

    Engine::Camera* makeCamera(Engine::Vector3 at, float size = 6.5f) {
        Engine::Object* o = Engine::Object::create("MainCamera");
        o->setTag("MainCamera");
        auto* cam = o->addComponent<Engine::Camera>();
        cam->setOrthographic(true);
        cam->setOrthographicSize(size);
        o->transform()->setPosition(at);
        return cam;
    }

    // A current game of the type with its map manager; the fish react to the fake controller. From here the
    // game flow answers from the game manager, as in the game.
    MapManager* startGame(eGameType type) {
        m_gameFlowInstalled.install(&m_gameFlow);
        Engine::Object* o = Engine::Object::create("Game");
        o->setActive(false);  // the game checks its references when it awakes
        auto* maps = o->addComponent<MapManager>();
        auto* game = o->addComponent<TestFishingGame>();
        game->setMapMgr(Engine::Ref<MapManager>(maps));
        Engine::Object* cam = Engine::Object::create("FishingCamera", o);
        game->setCameraController(Engine::Ref<CameraController>(cam->addComponent<CameraController>()));
        o->setActive(true);
        game->controller = target;
        GameManager::instance()->setGame(type, game);
        return maps;
    }

    FakeTarget* target = nullptr;
    std::vector<int> sounds;
    GameFlowBridge m_gameFlow;
    ScopedService<IGameFlow> m_gameFlowInstalled;
    TestSupport::ServiceRecorder services;
};

}  // namespace FishFieldTest
