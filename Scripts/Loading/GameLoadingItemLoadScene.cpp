#include "Scripts/Loading/GameLoadingItemLoadScene.h"

#include <memory>

#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/UI/GameUIManager.h"

void GameLoadingItemLoadScene::run(const ProgressCallback& callback) {
    GameUIManager::instance()->Dispose();
    if (auto record = std::dynamic_pointer_cast<GameLoadSceneData>(m_loadSceneData)) {
        record->loadDoneCallback = callback;
        GameSceneManager::instance()->loadScene(m_sceneName, record);
        return;
    }
    GameSceneManager::instance()->loadScene(m_sceneName, m_loadSceneData);
    if (callback) callback(1.0f);
}

void GameLoadingItemAsyncLoadScene::run(const ProgressCallback& callback) {
    GameUIManager::instance()->Dispose();
    GameSceneManager::instance()->asyncLoadScene(m_sceneName, callback, m_loadSceneData);
}
