#include "Scripts/Game/PVPGame/BotPVPGameController.h"

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/EventBus/BotPVPGameEventArgs.h"
#include "Scripts/Fishing/PlayerControllerBase.h"
#include "Scripts/Game/GameRankingManager.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/PVPGame/PVPGame.h"

namespace {
const Engine::TemplateFields<BotPVPGameController> kTemplateFields =
    Engine::TemplateFields<BotPVPGameController>("BotPVPGameController");

using Corvex::Events::EventManager;
using PlayerState = PlayerControllerBase::eState;
}  // namespace

void BotPVPGameController::activate() {
    PVPGameController::activate();
    m_timer = {};
    m_playingTime = 30.0f;
}

void BotPVPGameController::sendScore(ePlayer playerType, int score) {
    int* total = playerType == ePlayer::Own ? &myScore : playerType == ePlayer::Opponent ? &opponentScore : nullptr;
    if (!total) return;
    *total += score;
    EventManager::Invoke(
        EventManager::Allocate<BotPVPGameSetScoreEventArgs>()->Config(eBotPVPGameEvent::SetScore, playerType, *total));
}

void BotPVPGameController::sendFishCatch(int fishId, int score) {
    EventManager::Invoke(EventManager::Allocate<BotPVPGameCatchFishEventArgs>()->Config(eBotPVPGameEvent::CatchFish, fishId, score));
}

void BotPVPGameController::shutDown(eShutDownReason reason) {
    m_isShutDowned = true;
    m_shutDownReason = reason;
}

bool BotPVPGameController::advance() {
    m_timer.update(Engine::Time::unscaledDeltaTime());
    return m_timer.remainTime() <= 0.0f;
}

void BotPVPGameController::onStateStart_Begin(const Corvex::StateArgs&) {
    setState(m_isShutDowned ? eState::ShutDown : eState::Info);
}

void BotPVPGameController::onStateInfo_Begin(const Corvex::StateArgs&) { m_timer.initialize(m_infoTime); }
void BotPVPGameController::onStateInfo_Update() {
    if (advance()) setState(eState::Ready);
}

void BotPVPGameController::onStateReady_Begin(const Corvex::StateArgs&) { m_timer.initialize(m_readyTime); }
void BotPVPGameController::onStateReady_Update() {
    if (advance()) setState(eState::Play);
}

void BotPVPGameController::onStatePlay_Begin(const Corvex::StateArgs&) {
    m_timer.initialize(m_playingTime);
    setPlayersState(static_cast<int>(PlayerState::Idle));
}

void BotPVPGameController::onStatePlay_Update() {
    if (m_isShutDowned) {
        setState(eState::ShutDown);
        return;
    }
    if (advance()) setState(eState::End);
}

void BotPVPGameController::onStateEnd_Begin(const Corvex::StateArgs&) {
    // The match total goes to the season ranking with the room's map.
    const LocalPVPRoom* room = GameNetManager::instance().localPVPRoom();
    GameRankingManager::instance()->setScore(myScore, room ? room->mapId : 0);
    setPlayersState(static_cast<int>(PlayerState::None));
}

void BotPVPGameController::onStateShutDown_Begin(const Corvex::StateArgs&) {
    setPlayersState(static_cast<int>(PlayerState::None));
    if (PVPGame* game = pvpGame.get()) game->loadSingleGameScene();
}

void BotPVPGameController::Dispose(bool disposing) {
    if (disposing) {
        m_timer = {};
        myScore = opponentScore = 0;
    }
    PVPGameController::Dispose(disposing);
}
