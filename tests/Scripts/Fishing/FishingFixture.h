/*
 * Gives the fishing tests an engine field they can step by hand: a scene called Field, the fishing
 * layers, the templates and one pool per effect template. A test calls makeRig for a rig with a
 * FakeController attached, sets the controller's public fields to choose what the rig is told,
 * then calls frame to advance the engine and the rig together. Sounds asked for through
 * FishingAssets land in the sounds vector as ids. SetUp and TearDown both clear the event
 * listeners and the game settings, so state held outside the fixture does not pass from one test
 * to the next.
 */
#pragma once
// A field with the rig's and effects' templates, the game tables, the effect pools and a recorder of the
// sounds asked for. Header only: the camera and effect tests share it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/Templates/Effect/EffectTemplates.h"
#include "Content/Templates/Player/PlayerTemplates.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Pattern/ObjectPool.h"
#include "Corvex/Pattern/ObjectPoolManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Resources/TemplateLoader.h"
#include <fstream>
#include <map>
#include <sstream>
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerRigController.h"
#include "Scripts/Settings/GameSettings.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SaveStoreFixture.h"

namespace FishingTest {

// The template files, read from the sources.
inline void loadTemplateFiles(const std::vector<std::string>& paths) {
    std::map<std::string, std::string> files;
    // Paths are relative to Content/Templates and carry no extension; the same string is the key
    // handed to the loader. A file that cannot be opened still gets an entry, with empty text.
    for (const std::string& path : paths) {
        std::ifstream in(TestSupport::sourceDir() + "/Content/Templates/" + path + ".json");
        std::ostringstream text;
        text << in.rdbuf();
        files[path] = text.str();
    }
    const auto report = Engine::TemplateLoader::loadTexts(files);
    // ADD_FAILURE does not stop the test, so the errors of one load are reported together instead
    // of just the first.
    for (const auto& e : report.errors) ADD_FAILURE() << e.message;
}
inline void loadEffectTemplates() { loadTemplateFiles(effectTemplatePaths()); }


// The status a controller gives the rig; the test sets it.
class FakeController : public Engine::Component, public PlayerRigController {
public:
    void attachPlayer(Player* p) override { attached = p; }
    void detachPlayer() override { attached = nullptr; }
    float boatSpeed() const override { return speed; }
    float boatMoveLimit() const override { return boatLimit; }
    float mapMoveLimit() const override { return mapLimit; }
    eSizeType curBaitSize() const override { return baitSize; }
    ePlayer playerType() const override { return type; }
    // BaitGuard counts as equipped and other abilities do not, so rig code that asks sees both
    // answers.
    bool hasEquipItem(eAbilityType t) const override { return t == eAbilityType::BaitGuard; }
    void setActiveEquipItemEffect(bool active, eAbilityType t) override {
        // Keeps switches in call order as the ability's number and a sign, so ability 3 turned on
        // and then off gives "3+", "3-".
        effects.push_back(std::to_string(static_cast<int>(t)) + (active ? "+" : "-"));
    }

    Player* attached = nullptr;
    float speed = 5.0f;
    float boatLimit = 30.0f;
    float mapLimit = 50.0f;
    eSizeType baitSize = eSizeType::Small;
    ePlayer type = ePlayer::Own;
    std::vector<std::string> effects;
};

class FishingFixture : public TestSupport::EngineFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        TestSupport::loadGameTablesOnce();
        GameSettings::unload();
        Corvex::Events::EventManager::RemoveAllListener();
        Engine::Scenes::registerScene("Field", [] {});
        Engine::Scenes::loadScene("Field");
        Engine::Driver::step(kDt);
        registerFishingLayers();
        loadTemplateFiles(playerTemplatePaths());
        loadEffectTemplates();
        // The templates are loaded before this loop because the pools are created from the same
        // paths.
        for (const std::string& path : effectTemplatePaths())
            GamePoolManager::instance()->createPool(path, 2, -1, false, false);
        // The lambda holds this fixture's address, so it must not be called once the test has
        // ended.
        FishingAssets::setSoundPlayer([this](int id) { sounds.push_back(id); });
    }
    void TearDown() override {
        FishingAssets::reset();
        Corvex::Events::EventManager::RemoveAllListener();
        GameSettings::unload();
        EngineFixture::TearDown();
    }

    // A rig built from table ids with a controller attached, at x.
    Player* makeRig(PlayerInitData data = {1, 1, 1}, float x = 10.0f) {
        Engine::Object* o = FishingAssets::instantiate(Player::kResPath);
        // A failed instantiate comes back to the test as null, with no controller made.
        if (!o) return nullptr;
        Player* p = o->getComponent<Player>();
        p->initialize(data);
        // A second call replaces this pointer, so with two rigs the member refers to the
        // controller of the latest one.
        controller = Engine::Object::create("Controller")->addComponent<FakeController>();
        p->attachController(controller);
        p->setPosition({x, 0.0f, 0.0f});
        return p;
    }

    // One frame: the controller's input first, then the rig, as the game mode orders them.
    void frame(Player* p, const std::function<void()>& input = {}, float dt = kDt) {
        // The engine steps before the input and the rig update, so what those two do to physics
        // bodies is taken up by the next call's step.
        Engine::Driver::step(dt);
        if (input) input();
        p->frameUpdate();
    }

    FakeController* controller = nullptr;
    std::vector<int> sounds;
};

}  // namespace FishingTest
