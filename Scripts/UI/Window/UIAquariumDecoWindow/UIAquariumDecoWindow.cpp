/*
 * Opening the window puts the aquarium field map into Deco mode and hides the immersive board;
 * closing saves the aquarium data, sets the mode back to None and shows the board again. Both ways
 * find the map through the current scene, and outside the aquarium scene they leave map and board
 * alone.
 */
#include "Scripts/UI/Window/UIAquariumDecoWindow/UIAquariumDecoWindow.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Map/AquariumFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Services/IFieldScene.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"

namespace {
const Engine::TemplateFields<UIAquariumDecoWindow> kTemplateFields =
    Engine::TemplateFields<UIAquariumDecoWindow>("UIAquariumDecoWindow").base<UIGameWindow>();

IFieldScene* aquariumScene() {
    IFieldScene* scene = nullptr;
    if (!GameSceneManager::initialized() || !GameSceneManager::instance()->tryGetCurrentScene(eScene::Aquarium, scene))
        return nullptr;
    return scene;
}

void setMode(IFieldScene* scene, AquariumFieldMap::eMode mode) {
    MapManager* maps = scene ? scene->mapMgr() : nullptr;
    // Each step of the chain may be null, and then no mode is set.
    if (auto* field = maps ? maps->getFieldMap<AquariumFieldMap>() : nullptr) field->setMode(mode);
}
}  // namespace

void UIAquariumDecoWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    if (IFieldScene* scene = aquariumScene()) {
        setMode(scene, AquariumFieldMap::eMode::Deco);
        scene->setActiveImmersiveBoard(false);
    }
}

void UIAquariumDecoWindow::onClose(std::function<void()> lastCallback) {
    // A second close while the first one runs must not save and switch the mode again.
    if (isClosing()) return;
    // The field map wrote the dragged places into the module; they are kept from here.
    User::instance().userAquarium().saveData();
    if (IFieldScene* scene = aquariumScene()) {
        setMode(scene, AquariumFieldMap::eMode::None);
        scene->setActiveImmersiveBoard(true);
    }
    // The base close comes last and takes over the callback, which must not be used after the
    // move.
    UIGameWindow::onClose(std::move(lastCallback));
}
