#include "Scripts/Game/GameFlowBridge.h"

#include <string>
#include <utility>

#include "Scripts/Day/DayController.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Pool/GameBasePool.h"
#include "Scripts/Pool/GamePoolManager.h"

namespace {
GameManager* manager() { return GameManager::initialized() ? GameManager::instance() : nullptr; }
}  // namespace

IFishingGame* GameFlowBridge::currentFishingGame() {
    GameManager* m = manager();
    IFishingGame* game = nullptr;
    return m && m->tryGetCurrentGame(game) ? game : nullptr;
}

eGameType GameFlowBridge::gameType() const {
    GameManager* m = manager();
    return m ? m->gameType() : eGameType::None;
}

bool GameFlowBridge::canAddtionalMove() const {
    GameManager* m = manager();
    return m && m->canAddtionalMove;
}

void GameFlowBridge::setCanAddtionalMove(bool value) {
    if (GameManager* m = manager()) m->canAddtionalMove = value;
}

IMainPanelUI* GameFlowBridge::currentSceneUI(std::string_view) { return nullptr; }

IChestNotificator* GameFlowBridge::currentChestNotificator() {
    GameManager* m = manager();
    IChestNotificator* chests = nullptr;
    return m && m->tryGetCurrentUI(chests) ? chests : nullptr;
}

Engine::Object* GameFlowBridge::popPool(std::string_view poolName) {
    GameBasePool* pooled = GamePoolManager::instance()->pop<GameBasePool>(std::string(poolName));
    return pooled ? pooled->object() : nullptr;
}

void GameFlowBridge::pushPool(Engine::Object* object) {
    if (!object) return;
    if (auto* pooled = object->getComponent<GameBasePool>()) GamePoolManager::instance()->push(pooled);
}

std::optional<PVPRoomPlayers> GameFlowBridge::localPVPRoom() {
    if (!GameNetManager::initialized()) return std::nullopt;
    const LocalPVPRoom* room = GameNetManager::instance().localPVPRoom();
    if (!room) return std::nullopt;
    return PVPRoomPlayers{room->ownPlayerData.userId, room->opponenetPlayerData.userId, room->mapId};
}

ISingleGame* GameFlowBridge::currentSingleGame() {
    GameManager* m = manager();
    SingleGame* game = nullptr;
    return m && m->tryGetCurrentGame(game) ? game : nullptr;
}

void GameFlowBridge::keepSingleGamePlace() {
    GameManager* m = manager();
    SingleGame* game = nullptr;
    if (!m || !m->tryGetCurrentGame(game)) return;
    if (Player* rig = game->player()) m->lastPlayerPosX = rig->position().x;
    if (DayController* day = game->dayController()) m->lastDayEvaluate = day->dayEvaluate();
}

void GameFlowBridge::startFlowRoutine(Engine::Routine routine) { GameManager::instance()->startRoutine(std::move(routine)); }

IMainPanelUI* GameFlowBridge::currentGameHud() {
    GameManager* m = manager();
    UIFishingGameBase* hud = nullptr;
    return m && m->tryGetCurrentUI(hud) ? hud : nullptr;
}
