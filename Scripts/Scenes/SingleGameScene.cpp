/*
 * Makes the scene's game current in initialize and has GameManager dispose it when the scene goes.
 * The game type comes from the load record that the scene manager holds.
 */
#include "Scripts/Scenes/SingleGameScene.h"

#include "Corvex/Debug/Console.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"

void SingleGameScene::initialize() {
    GameScene::initialize();
    auto record = GameSceneManager::instance()->loadDataAs<SingleGameLoadSceneData>();
    // Without a record of this type the scene still starts, as a Single game.
    const eGameType type = record ? record->gameType : eGameType::Single;
    SingleGame* game = m_singleGame.get();
    if (!game) {
        Corvex::Console::error(Corvex::FormatArg("SingleGameScene: no single game in the scene"));
        return;
    }
    GameManager::instance()->setGame(type, game);
}

void SingleGameScene::Dispose(bool disposing) {
    if (disposing && GameManager::initialized()) GameManager::instance()->disposeGame();
    GameScene::Dispose(disposing);
}
