/*
 * Registers each start-up and reload scene under its name together with a builder function. The
 * builders share makeScene, which readies the managers, makes the root canvas and links the
 * scene's UI root to a controller on a separate object; they then add their own extras, such as a
 * background, a title or a button. The logo scene also gives its controller the pool list that
 * gamePools derives from the effect and HUD template paths.
 */
#include "Content/Scenes/StartScene.h"

#include <string>
#include <vector>

#include "Content/Scenes/SceneKit.h"
#include "Content/Templates/Effect/EffectTemplates.h"
#include "Content/Templates/UI/HUD/SingleGameHudTemplates.h"
#include "Corvex/VersionCheck/AndroidVersionChecker.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Scenes/AppTrackerScene.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Scenes/LoadDataScene.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/Scenes/MapEditorScene.h"
#include "Scripts/Scenes/StartScene.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Scene/UIAppTrackerScene.h"
#include "Scripts/UI/Scene/UILoadDataScene.h"
#include "Scripts/UI/Scene/UILogoScene.h"
#include "Scripts/UI/Scene/UIStartScene.h"

namespace {
// The scene's root canvas with its UI root, and the scene controller beside it.
template <class Controller, class UIRoot>
Controller* makeScene(const char* name, UIRoot** uiOut = nullptr) {
    // Both managers are asked for before the scene's own objects are made. The scene manager's
    // return value is dropped: the call is made for its effect alone.
    SceneKit::ensureLoadingManager();
    GameSceneManager::instance();
    Engine::Canvas* canvas = SceneKit::makeCanvas("RootCanvas", GameUIManager::kRootCanvasTag, 0);
    auto* ui = canvas->object()->addComponent<UIRoot>();
    Engine::Object* controllerObject = Engine::Object::create(name);
    auto* controller = controllerObject->addComponent<Controller>();
    // Any pair of types works here as long as the controller has an m_ui that accepts a pointer to
    // the UI root type.
    controller->m_ui = ui;
    // Callers that add nothing under the UI root, such as the map editor, leave uiOut null.
    if (uiOut) *uiOut = ui;
    return controller;
}

// The effects' pools, one per effect template, UI effects keeping their UI placement; then the single-game
// HUD's pooled widgets (floating texts, chest and star fly-ins).
std::vector<GamePoolManager::Pool> gamePools() {
    std::vector<GamePoolManager::Pool> pools;
    for (const std::string& path : effectTemplatePaths()) {
        // The name is what follows the last slash: "Effect/WaterSplashEffect" gives
        // "WaterSplashEffect". A path with no slash is kept whole, because npos + 1 wraps to 0.
        const std::string name = path.substr(path.find_last_of('/') + 1);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        // "WaterSplashEffect" fails both prefixes and gets false; a name such as
        // "UIFishInfoEffect" gets true. Naming a UI effect without either prefix would lose it its
        // UI placement.
        const bool isUi = name.rfind("UI", 0) == 0 || name.rfind("FX_UI", 0) == 0;
        pools.push_back({path, 0, -1, isUi});
    }
    // This list holds UI widgets only, so the flag is set without looking at the name.
    for (const std::string& path : singleGameHudPoolTemplatePaths()) pools.push_back({path, 0, -1, true});
    return pools;
}

// Callers add this before their own text or button, which makes it the earlier sibling.
void background(Engine::Object* canvas, Engine::Color color) {
    Engine::Object* bg = Engine::Object::create("Background", canvas);
    SceneKit::fillParent(bg);
    bg->addComponent<Engine::Image>()->setColor(color);
}
}  // namespace

// Has external linkage, unlike the helpers above, because the header offers it to callers beyond
// the registration below. The version checker goes on the controller's object, so it can be added
// only after makeScene has returned, and the pool list is made afresh on each build.
void buildLogoScene() {
    UILogoScene* ui = nullptr;
    LogoScene* logo = makeScene<LogoScene, UILogoScene>("LogoScene", &ui);
    logo->m_androidVersionChecker = logo->object()->addComponent<Corvex::AndroidVersionChecker>();
    logo->m_gamePools = gamePools();
    background(ui->object(), {0.02f, 0.09f, 0.16f, 1.0f});
    Engine::Object* title = Engine::Object::create("Logo", ui->object());
    SceneKit::fillParent(title);
    auto* text = title->addComponent<Engine::Text>();
    text->setText("TIDECREST");
    text->setFontSize(72);
    text->setAlignment(Engine::TextAnchor::MiddleCenter);
    text->setColor({0.95f, 0.85f, 0.45f, 1.0f});
}

void registerStartScene() {
    Engine::Scenes::registerScene(kStartSceneName, [] {
        UIStartScene* ui = nullptr;
        makeScene<StartScene, UIStartScene>("StartScene", &ui);
        background(ui->object(), {0.02f, 0.09f, 0.16f, 1.0f});
    });
    Engine::Scenes::registerScene(std::string(eScene::Logo), buildLogoScene);
    Engine::Scenes::registerScene(std::string(eScene::LoadData), [] {
        UILoadDataScene* ui = nullptr;
        makeScene<LoadDataScene, UILoadDataScene>("LoadDataScene", &ui);
        background(ui->object(), {0.02f, 0.09f, 0.16f, 1.0f});
    });
    // Borrows the start scene's UI root type and adds no background, so it needs no pointer back
    // from makeScene.
    Engine::Scenes::registerScene(std::string(eScene::MapEditor),
                                  [] { makeScene<MapEditorScene, UIStartScene>("MapEditorScene"); });
    Engine::Scenes::registerScene(std::string(eScene::AppTracker), [] {
        UIAppTrackerScene* ui = nullptr;
        makeScene<AppTrackerScene, UIAppTrackerScene>("AppTrackerScene", &ui);
        background(ui->object(), {0.02f, 0.09f, 0.16f, 1.0f});
        Engine::Object* button = Engine::Object::create("Continue", ui->object());
        Engine::RectTransform* rect = Engine::RectTransform::ensure(button);
        rect->setSizeDelta({360, 96});
        rect->setAnchoredPosition({0, -300});
        auto* image = button->addComponent<Engine::Image>();
        image->setColor({0.95f, 0.7f, 0.2f, 1.0f});
        auto* press = button->addComponent<Engine::Button>();
        ui->m_btnContinue = press;
        // The listener keeps a Ref, not the raw pointer, and tests it on every press, so a press
        // that arrives once the UI root is gone does nothing.
        Engine::Ref<UIAppTrackerScene> root(ui);
        press->onClick().addListener([root] {
            if (UIAppTrackerScene* r = root.get()) r->onOpenAppTrackingAlert();
        });
    });
}
