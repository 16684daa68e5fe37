/*
 * Ties the current game in GameManager to the life of this scene. The reference is checked when
 * the scene awakes, the game is handed over in initialize, and Dispose ends it before the pool and
 * the base scene are torn down.
 */
#include "Scripts/Scenes/PVPGameScene.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/PVPGame/PVPGame.h"
#include "Scripts/Pool/GamePoolManager.h"

namespace {
const Engine::TemplateFields<PVPGameScene> kTemplateFields =
    Engine::TemplateFields<PVPGameScene>("PVPGameScene").field("m_pvpGame", &PVPGameScene::m_pvpGame);
}  // namespace

void PVPGameScene::awake() {
    GameScene::awake();
    Corvex::Console::check(!m_pvpGame.empty(), "m_pvpGame is null");
}

void PVPGameScene::initialize() {
    GameScene::initialize();
    // The reference is resolved again here, so a missing game ends in a logged error and
    // GameManager is left as it was.
    PVPGame* game = m_pvpGame.get();
    if (!game) {
        Corvex::Console::error(Corvex::FormatArg("PVPGameScene: no match game in the scene"));
        return;
    }
    GameManager::instance()->setGame(eGameType::PVP, game);
}

void PVPGameScene::Dispose(bool disposing) {
    if (disposing) {
        // A manager that is not up is skipped, so the scene can be left without it.
        if (GameManager::initialized()) GameManager::instance()->disposeGame();
        // The display fish and effects still out go back before the scene's objects do.
        if (GamePoolManager::initialized()) GamePoolManager::instance()->Dispose();
    }
    GameScene::Dispose(disposing);
}
