/*
 * Keeps track of the current game mode, publishes the game-flow services and carries out the app's
 * pause and resume steps. onCreated puts the one shared bridge, s_flow, behind several service
 * slots, and onDestroyed or onQuit takes it out again. The bridge in turn reads the mode that
 * setGame and disposeGame change. The pause steps reach saving, schedulers and notifications
 * through interfaces that can be replaced, with the game's own implementations as fallback.
 */
#include "Scripts/Game/GameManager.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Game/GameFlowBridge.h"
#include "Scripts/Services/IGameNotifications.h"
#include "Scripts/Services/GameServices.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Game/IPauseModules.h"
#include "Scripts/Game/UserPauseModules.h"
#include "Scripts/Notification/GameNotifications.h"
#include "Scripts/Services/ISessionPopups.h"

namespace {
IGameNotifications* s_notifications = nullptr;
// One object serves all four interfaces. It has static storage because the slots hold its address,
// which must stay valid while it is installed.
GameFlowBridge s_flow;
// Never destroyed: the installer may still be asked to go during static destruction.
ScopedService<IGameFlow>& flowInstaller() {
    static auto* installer = new ScopedService<IGameFlow>();
    return *installer;
}
ScopedService<ISingleGameSession>& sessionInstaller() {
    static auto* installer = new ScopedService<ISingleGameSession>();
    return *installer;
}
ScopedService<IPVPRoomKeeper>& roomInstaller() {
    static auto* installer = new ScopedService<IPVPRoomKeeper>();
    return *installer;
}
ScopedService<IGameHud>& hudInstaller() {
    static auto* installer = new ScopedService<IGameHud>();
    return *installer;
}
IPauseModules* s_pauseModules = nullptr;
}  // namespace

void GameManager::onCreated() {
    // The base goes first, since the tests below compare this object with instance(). A second
    // manager fails them and installs nothing.
    MonoSingleton::onCreated();
    // The player model reaches the game flow through this (a flow installed already, a test's, stays).
    if (instance() == this && !GameServices::gameFlow()) flowInstaller().install(&s_flow);
    // Unlike the flow above, this is installed without asking whether a session is already
    // present.
    if (instance() == this) sessionInstaller().install(&s_flow);
    // The windows reach the real game's HUD whatever flow answers the player model.
    if (instance() == this) hudInstaller().install(&s_flow);
    if (instance() == this) roomInstaller().install(&s_flow);
    // The popup chain's owner installs the builder for the whole process; without one the chains stay empty.
    if (ISessionPopups* popups = GameServices::sessionPopups())
        popups->build(*m_playerIdlePopupSequence, *m_eventMapPopupSequence);
}

void GameManager::onDestroyed() {
    // Only the current instance removes the services; a duplicate being destroyed must not take
    // them from the live manager.
    if (initialized() && instance() == this) {
        flowInstaller().uninstall();
        sessionInstaller().uninstall();
        hudInstaller().uninstall();
        roomInstaller().uninstall();
    }
    MonoSingleton::onDestroyed();
}

void GameManager::onQuit() {
    flowInstaller().uninstall();
    sessionInstaller().uninstall();
    hudInstaller().uninstall();
    roomInstaller().uninstall();
    MonoSingleton::onQuit();
}

bool GameManager::playPlayerIdlePopupSequence() {
    ISessionPopups* popups = GameServices::sessionPopups();
    // False covers both cases: no popup service is installed, or the service did not play the
    // chain.
    return popups && popups->play(*m_playerIdlePopupSequence);
}
bool GameManager::playEventMapPopupSequence() {
    ISessionPopups* popups = GameServices::sessionPopups();
    return popups && popups->play(*m_eventMapPopupSequence);
}

eGameType GameManager::gameType() const {
    GameBase* game = currentGame();
    return game ? game->gameType() : eGameType::None;
}

void GameManager::setGame(eGameType gameType, GameBase* game) {
    // Set before initialize, so code that runs during initialisation already finds this game as
    // the current one. gameType() reports the new type only once GameBase::initialize has stored
    // it. A null game clears the current one and logs an error.
    m_currentGame = game;
    if (game) game->initialize(gameType);
    else Corvex::Console::error("Failed setGame(), game is null");
}

void GameManager::disposeGame() {
    GameBase* game = currentGame();
    // Cleared before Dispose, so code that runs during disposal no longer finds the game as
    // current; the local pointer keeps it reachable for the call.
    m_currentGame.reset();
    if (game) game->Dispose();
}

void GameManager::onPause(bool pause) {
    // On resume the clock's session is started before the scheduler catch-ups run further down;
    // keep that order, as they deal with elapsed time.
    if (pause) Engine::TrustedClock::endSession();
    else Engine::TrustedClock::startSession();
    if (isStartScene()) return;
    saveByPause(pause);
    syncSchedulerByPause(pause);
    sendNotifyByPause(pause);
}

void GameManager::saveByPause(bool pause) {
    if (pause) pauseModules().saveAll();
}

void GameManager::syncSchedulerByPause(bool pause) {
    if (pause) return;
    IPauseModules& modules = pauseModules();
    modules.syncAquariumScheduler();
    modules.syncShopFreeGoldScheduler();
    modules.syncAdsSellCarryScheduler();
}

void GameManager::sendNotifyByPause(bool pause) {
    IGameNotifications* notify = notifications();
    // On resume this withdraws the reminders set at the pause; on a repeated pause it keeps them
    // from being scheduled twice.
    notify->cancelAllNotify();
    if (!pause) return;
    IPauseModules& modules = pauseModules();
    // Asked first, all four, then scheduled in the same order.
    const auto dailyReserve = modules.dailyReserveNotifyTime();
    const auto aquarium = modules.aquariumNotifyTime();
    const auto hatchery = modules.hatcheryNotifyTime();
    const auto seasonPass = modules.seasonPassNotifyTime();
    // An empty time means that module has nothing to announce. If only the hatchery has one, a
    // pause schedules two notifications: the hatchery's and the come-back reminder.
    if (dailyReserve) notify->sendDailyReserveNotify(*dailyReserve);
    if (aquarium) notify->sendAquariumGoldNotify(*aquarium);
    if (hatchery) notify->sendHatcheryGrowthNotify(*hatchery);
    if (seasonPass) notify->sendSeasonPass(*seasonPass);
    notify->sendEncourageVisits();
}

void GameManager::installNotifications(IGameNotifications* notifications) { s_notifications = notifications; }
IGameNotifications* GameManager::notifications() {
    return s_notifications ? s_notifications : &GameNotifications::shared();
}
void GameManager::installPauseModules(IPauseModules* modules) { s_pauseModules = modules; }

IPauseModules& GameManager::pauseModules() {
    // The fallback is a local static, kept for the rest of the run even while an installed set is
    // the one returned.
    static UserPauseModules s_user;
    return s_pauseModules ? *s_pauseModules : s_user;
}

bool GameManager::isStartScene() {
    const std::string& scene = Engine::Scenes::activeScene();
    // GameBoot loads the player's records in the start scene, so a pause there can come before
    // there is anything to save. The names are compared exactly; a renamed scene would no longer
    // be skipped.
    return scene == "Start" || scene == "Logo";
}
