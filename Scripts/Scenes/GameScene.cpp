#include "Scripts/Scenes/GameScene.h"

#include <memory>

#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"

void GameScene::initialize() {
    Corvex::Scene::initialize();
    GameSceneManager* manager = GameSceneManager::instance();
    manager->adoptLaunchScene(Engine::Scenes::activeScene());
    manager->setCurrentScene(this);
    Engine::Time::setTimeScale(1.0f);
    if (auto record = manager->loadDataAs<GameLoadSceneData>(); record && record->loadDoneCallback) {
        // Once: a scene entered again with the same record must not finish a later screen's step.
        auto done = std::move(record->loadDoneCallback);
        record->loadDoneCallback = nullptr;
        done(1.0f);
    }
}
