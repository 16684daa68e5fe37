/*
 * Asks for the start scene as soon as the base initialize is done, with a default-built load
 * record.
 */
#include "Scripts/Scenes/MapEditorScene.h"

#include <memory>
#include <string>

#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"

void MapEditorScene::initialize() {
    GameScene::initialize();
    GameSceneManager::instance()->loadScene(std::string(eScene::Start), std::make_shared<GameLoadSceneData>());
}
