#pragma once
// The aquarium and hatchery on a player model: the sample tables, the hand-moved clock and timers
// (UserModuleFixture), a loaded scene with an orthographic main camera at the origin (size 6.5, 720 x 1280),
// the field, creature and fish templates with the two creature effects, from their files.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Scripts/Effect/CommonEffect.h"
#include "tests/support/UserModuleFixture.h"

namespace FieldMapTest {

inline std::string fileText(const std::string& path) {
    std::ifstream in(TestSupport::sourceDir() + "/Content/Templates/" + path + ".json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FieldFixture : public UserModuleFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        UserModuleFixture::SetUp();
        Corvex::Events::EventManager::RemoveAllListener();
        Engine::Screen::setSize(720, 1280);
        Engine::Scenes::registerScene("Field", [] {});
        Engine::Scenes::loadScene("Field");
        Engine::Driver::step(kDt);
        Engine::Object* camObject = Engine::Object::create("MainCamera");
        camObject->setTag("MainCamera");
        camera = camObject->addComponent<Engine::Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(6.5f);
        camObject->transform()->setPosition({0, 0, -10});
        loadTemplates();
    }
    void TearDown() override {
        Corvex::Events::EventManager::RemoveAllListener();
        UserModuleFixture::TearDown();
    }

    // The component types the files name live in objects the tests do not otherwise reach.
    static void linkComponentTypes() {
        Engine::Object* o = Engine::Object::create("LinkedTypes");
        o->addComponent<Engine::MeshRenderer>();
        o->addComponent<Engine::SpriteRenderer>();
        o->addComponent<Engine::ParticleSystem>();
        o->addComponent<CommonEffect>();
        Engine::Object::destroy(o);
    }

    void loadTemplates() {
        linkComponentTypes();
        std::map<std::string, std::string> files;
        std::vector<std::string> paths = {"Effect/FX_UI_CircleFlash", "Effect/EntertainEffect"};
        for (const char* p : {"Map/AquariumFieldMap/AquariumFieldMap", "Map/AquariumFieldMap/MoveTool",
                              "Map/HatcheryMap/HatcheryFieldMap"})
            paths.emplace_back(p);
        for (int i = 1; i <= 7; ++i) paths.push_back("Creature/Creature_000" + std::to_string(i));
        // A swimming fish (row 1) and a decoration fish (row 22).
        paths.emplace_back("Fish/Fish_0001");
        paths.emplace_back("Fish/Fish_0022");
        for (const std::string& p : paths) files[p] = fileText(p);
        const auto report = Engine::TemplateLoader::loadTexts(files);
        for (const auto& e : report.errors) ADD_FAILURE() << e.message;
    }

    void frames(int n, const std::function<void()>& each) {
        for (int i = 0; i < n; ++i) {
            Engine::Driver::step(kDt);
            each();
        }
    }

    Engine::Camera* camera = nullptr;
};

}  // namespace FieldMapTest
