/*
 * Closes every open window, then gives the scene name and load record to the scene manager, at
 * once or asynchronously.
 */
#include "Scripts/Loading/GameLoadingItemLoadScene.h"

#include <memory>

#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/MessageWindowCreateData.h"

namespace {
// The windows of the scene being left; none are open without a window manager.
void closeWindows() {
    if (IGameUIManager* windows = GameServices::uiManager()) windows->closeAllWindows();
}
}  // namespace

void GameLoadingItemLoadScene::run(const ProgressCallback& callback) {
    closeWindows();
    // A game record carries the callback onward, so this step is not reported done here.
    if (auto record = std::dynamic_pointer_cast<GameLoadSceneData>(m_loadSceneData)) {
        record->loadDoneCallback = callback;
        GameSceneManager::instance()->loadScene(m_sceneName, record);
        return;
    }
    // Reached with no record or one of another type: full progress is reported as soon as
    // loadScene returns.
    GameSceneManager::instance()->loadScene(m_sceneName, m_loadSceneData);
    if (callback) callback(1.0f);
}

void GameLoadingItemAsyncLoadScene::run(const ProgressCallback& callback) {
    closeWindows();
    GameSceneManager::instance()->asyncLoadScene(m_sceneName, callback, m_loadSceneData);
}
