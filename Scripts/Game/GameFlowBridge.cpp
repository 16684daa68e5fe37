/*
 * Answers the game's questions about the running mode by looking it up afresh on each call, so the
 * bridge itself holds no state. Most calls go through manager() and then test the current mode or
 * its UI by dynamic type. Without a manager, or with another kind of mode, they return null,
 * false, zero or None, or do nothing. The counters and flags they read and write live in
 * GameManager.
 */
#include "Scripts/Game/GameFlowBridge.h"

#include <string>
#include <utility>

#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Game/FishingGameBase.h"
#include "Scripts/Day/DayController.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Pool/GameBasePool.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Summon/SummonManager.h"

namespace {
// Checks initialized() before touching instance(), so a query can come before the manager exists
// or after it has gone. Callers must handle the null.
GameManager* manager() { return GameManager::initialized() ? GameManager::instance() : nullptr; }
}  // namespace

IFishingGame* GameFlowBridge::currentFishingGame() {
    GameManager* m = manager();
    IFishingGame* game = nullptr;
    // The manager's dynamic_cast goes from GameBase to the interface, so a mode qualifies by
    // implementing IFishingGame, whatever else it derives from.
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

// The aquarium's and the hatchery's scene UI roots show and hide their own main panel; a fishing game's HUD
// is reached through the game instead.
IMainPanelUI* GameFlowBridge::currentSceneUI(std::string_view sceneName) {
    if (!GameSceneManager::initialized()) return nullptr;
    Corvex::Scene* scene = nullptr;
    if (!GameSceneManager::instance()->tryGetCurrentScene(sceneName, scene)) return nullptr;
    // The cast gives null both when the scene has no UI root and when its root does not implement
    // IMainPanelUI; callers cannot tell the two apart.
    return dynamic_cast<IMainPanelUI*>(scene->m_ui.get());
}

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
    // An object without a GameBasePool component is left as it is: neither pooled nor destroyed
    // here.
    if (auto* pooled = object->getComponent<GameBasePool>()) GamePoolManager::instance()->push(pooled);
}

std::optional<PVPRoomPlayers> GameFlowBridge::localPVPRoom() {
    const LocalPVPRoom* room = currentLocalPVPRoom();
    if (!room) return std::nullopt;
    // Only the two user ids and the map id go out here; code that needs the rest of the room uses
    // currentLocalPVPRoom, whose pointer may be null.
    return PVPRoomPlayers{room->ownPlayerData.userId, room->opponenetPlayerData.userId, room->mapId};
}

const LocalPVPRoom* GameFlowBridge::currentLocalPVPRoom() {
    return GameNetManager::initialized() ? GameNetManager::instance().localPVPRoom() : nullptr;
}

void GameFlowBridge::countFishingSuccess() {
    if (GameManager* m = manager()) {
        ++m->fishingSuccessCount;
        // A success clears the failures by power but keeps the total. After two failures by power
        // and one of another kind the counts are 2 and 3; a success then leaves 0 and 3.
        m->fishingFailedCountByPower = 0;
    }
}

void GameFlowBridge::countFishingFailure(bool byPower) {
    GameManager* m = manager();
    if (!m) return;
    ++m->fishingFailedCount;
    // A failure of another kind does not reset the power count, so that count means "since the
    // last success or reset", not "in a row".
    if (byPower) ++m->fishingFailedCountByPower;
}

int GameFlowBridge::fishingFailedCount() const {
    GameManager* m = manager();
    return m ? m->fishingFailedCount : 0;
}

int GameFlowBridge::fishingFailedCountByPower() const {
    GameManager* m = manager();
    return m ? m->fishingFailedCountByPower : 0;
}

void GameFlowBridge::resetFishingFailedCountByPower() {
    if (GameManager* m = manager()) m->fishingFailedCountByPower = 0;
}

bool GameFlowBridge::playPlayerIdlePopupSequence() {
    GameManager* m = manager();
    return m && m->playPlayerIdlePopupSequence();
}

bool GameFlowBridge::playEventMapPopupSequence() {
    GameManager* m = manager();
    return m && m->playEventMapPopupSequence();
}

// The result says whether a fishing mode is current, not whether a field was found: with no map
// manager or no FishingFieldMap the sound plays and the answer is still true.
bool GameFlowBridge::endSummonOnField(int summonTableId) {
    GameManager* m = manager();
    FishingGameBase* game = nullptr;
    if (!m || !m->tryGetCurrentGame(game)) return false;
    MapManager* maps = game->mapMgr().get();
    if (FishingFieldMap* field = maps ? maps->getFieldMap<FishingFieldMap>() : nullptr) field->endSummon(summonTableId);
    else FishingAssets::playSound(SummonManager::kDisappearSound);
    return true;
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
    // Position and time of day are kept independently: if the rig or the day controller is
    // missing, its earlier value stays in the manager.
    if (Player* rig = game->player()) m->lastPlayerPosX = rig->position().x;
    if (DayController* day = game->dayController()) m->lastDayEvaluate = day->dayEvaluate();
}

// The routine runs on the manager, which outlives scene changes, so it is not tied to the object
// that asked for it.
void GameFlowBridge::startFlowRoutine(Engine::Routine routine) { GameManager::instance()->startRoutine(std::move(routine)); }

IMainPanelUI* GameFlowBridge::currentGameHud() {
    GameManager* m = manager();
    UIFishingGameBase* hud = nullptr;
    return m && m->tryGetCurrentUI(hud) ? hud : nullptr;
}
