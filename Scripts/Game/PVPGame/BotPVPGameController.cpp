/*
 * Runs a timed match against the bot as a chain of states: Start, Info, Ready, Play and End, with
 * ShutDown as the way out. One timer is reloaded by Info, Ready and Play, and its running out
 * moves the match on. Scores are added to the totals first and then published as events, which
 * this class also listens to in order to update the HUD. A shutdown request only sets a flag and a
 * reason; Start and Play act on it, so one made during Info or Ready waits until Play.
 */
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
#include "Scripts/Game/PVPGame/UIPVPGame.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UIPVPGame/UIPVPCountDown.h"
#include "Scripts/UI/UIPVPGame/UIPVPPlayStateBar.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserPVPSettings.h"
#include "Scripts/User/UserTicket.h"

namespace {
const Engine::TemplateFields<BotPVPGameController> kTemplateFields =
    Engine::TemplateFields<BotPVPGameController>("BotPVPGameController");

using Corvex::Events::EventManager;
using PlayerState = PlayerControllerBase::eState;
constexpr int kTextCostPaid = 20043;
constexpr int kTextDisconnected = 20032;
constexpr int kPVPTicketId = static_cast<int>(eTicket::PVPTicket);
}  // namespace

void BotPVPGameController::activate() {
    PVPGameController::activate();
    m_timer = {};
    m_playingTime = 30.0f;
    if (UIPVPGame* ui = hud()) {
        if (UIPVPPlayStateBar* bar = ui->uiPlayStateBar()) bar->setRemainTime(m_playingTime);
        // The panel is hidden and then locked; onStateReady_End() undoes this in reverse,
        // unlocking before it shows the panel.
        ui->setActiveMainPanel(false, false);
        ui->lockMainPanelActive = true;
    }
    // Old subscriptions go first, or a second activation would handle each event twice and pop two
    // panels for one catch.
    stopListening();
    Engine::Ref<BotPVPGameController> self(this);
    m_subscriptions.push_back(EventManager::subscribe<BotPVPGameCatchFishEventArgs>(
        eBotPVPGameEvent::CatchFish, [self](const BotPVPGameCatchFishEventArgs& e) {
            if (BotPVPGameController* flow = self.get()) flow->onBotGameEvent(0, ePlayer::Opponent, e.fishId, e.score);
        }));
    m_subscriptions.push_back(EventManager::subscribe<BotPVPGameSetScoreEventArgs>(
        eBotPVPGameEvent::SetScore, [self](const BotPVPGameSetScoreEventArgs& e) {
            if (BotPVPGameController* flow = self.get()) flow->onBotGameEvent(1, e.playerType, 0, e.score);
        }));
}

// Kind 0 is a catch, where score is that fish's own score and playerType is not used; the other
// kind carries a player's new total. Without a HUD bar nothing is drawn, but the totals are
// already kept by sendScore().
void BotPVPGameController::onBotGameEvent(int kind, ePlayer playerType, int fishId, int score) {
    UIPVPGame* ui = hud();
    UIPVPPlayStateBar* bar = ui ? ui->uiPlayStateBar() : nullptr;
    if (!bar) return;
    if (kind == 0) {
        bar->popCatchPanel(fishId, score);
        return;
    }
    bar->setScore(playerType, score);
    // Both colours are set again because one score can change who leads; at 300 to 300 neither
    // side is marked as ahead.
    bar->setScoreColor(ePlayer::Own, myScore > opponentScore);
    bar->setScoreColor(ePlayer::Opponent, opponentScore > myScore);
}

void BotPVPGameController::sendScore(ePlayer playerType, int score) {
    // A player type other than these two has no total, so it changes nothing and raises no event.
    int* total = playerType == ePlayer::Own ? &myScore : playerType == ePlayer::Opponent ? &opponentScore : nullptr;
    if (!total) return;
    // Scores are small per catch; a sum past an int's range stays at its top.
    const long long sum = static_cast<long long>(*total) + score;
    *total = sum > 2147483647LL ? 2147483647 : sum < -2147483647LL ? -2147483647 : static_cast<int>(sum);
    // The event carries the total, not the gain: 120 plus a catch of 30 is sent as 150.
    EventManager::Invoke(
        EventManager::Allocate<BotPVPGameSetScoreEventArgs>()->Config(eBotPVPGameEvent::SetScore, playerType, *total));
}

void BotPVPGameController::sendFishCatch(int fishId, int score) {
    EventManager::Invoke(EventManager::Allocate<BotPVPGameCatchFishEventArgs>()->Config(eBotPVPGameEvent::CatchFish, fishId, score));
}

// Changes no state itself, so it can be called from outside the state steps; a later call replaces
// the reason.
void BotPVPGameController::shutDown(eShutDownReason reason) {
    m_isShutDowned = true;
    m_shutDownReason = reason;
}

void BotPVPGameController::update() {
    // Skipped once a shutdown is requested, so a lost connection does not replace an earlier
    // reason. It runs ahead of the base update, which then already sees the flag.
    if (active && m_state && !m_isShutDowned && !Corvex::SystemHelper::isInternetReachable())
        shutDown(eShutDownReason::NoInternetConnected);
    PVPGameController::update();
}

void BotPVPGameController::onApplicationPause(bool paused) {
    if (!active) return;
    if (paused) {
        m_focusOutTime = Engine::TrustedClock::now();
        return;
    }
    // The minimum value means no pause was recorded, so there is no absence to measure.
    if (m_focusOutTime == Engine::DateTime::minValue()) return;
    // An absence of exactly the limit already ends the match.
    if ((Engine::TrustedClock::now() - m_focusOutTime).totalSeconds() >= kFocusTimeOut) shutDown(eShutDownReason::FocusTimeOut);
}

// Uses unscaled time, so slowing or stopping the game's time scale does not stretch a phase.
bool BotPVPGameController::advance() {
    m_timer.update(Engine::Time::unscaledDeltaTime());
    return m_timer.remainTime() <= 0.0f;
}

void BotPVPGameController::onStateStart_Begin(const Corvex::StateArgs&) {
    // A shutdown requested before this point skips Info, and with it the room cost and the ticket.
    setState(m_isShutDowned ? eState::ShutDown : eState::Info);
}

void BotPVPGameController::onStateInfo_Begin(const Corvex::StateArgs&) {
    m_timer.initialize(m_infoTime);
    // The entry price is taken once, on entering Info: the room cost, one ticket and one of the
    // remaining room creations.
    const int cost = payRoomCost();
    User& user = User::instance();
    user.userTicket().useTicket(kPVPTicketId, 1);
    user.userPVPSettings().setRoomCreateableCount(user.userPVPSettings().roomCreateableCount() - 1);
    user.userPVPSettings().saveData();
    GameUIManager::instance()->openToastWindow(StringHelper::get(kTextCostPaid, {std::to_string(cost)}), nullptr,
                                               kCostToastTime, false);
}

void BotPVPGameController::onStateInfo_Update() {
    if (advance()) setState(eState::Ready);
}

// The cost message is closed at once so that it does not stay over the count-down; it may already
// be gone, hence the check.
void BotPVPGameController::onStateInfo_End() {
    GameUIManager* windows = GameUIManager::instance();
    if (auto* toast = windows->getWindowByPath<UIGameWindow>(eWindow::ToastWindow)) toast->onCloseImmediate();
}

void BotPVPGameController::onStateReady_Begin(const Corvex::StateArgs&) {
    m_timer.initialize(m_readyTime);
    UIPVPGame* ui = hud();
    if (UIPVPCountDown* count = ui ? ui->uiPVPCountDown() : nullptr) {
        count->object()->setActive(true);
        count->setCountTime(m_timer.remainTime());
    }
}

void BotPVPGameController::onStateReady_Update() {
    // The timer moves first and the state changes last, so the final value is drawn before Ready
    // hides the count-down.
    const bool done = advance();
    UIPVPGame* ui = hud();
    if (UIPVPCountDown* count = ui ? ui->uiPVPCountDown() : nullptr) count->setCountTime(m_timer.remainTime());
    if (done) setState(eState::Play);
}

void BotPVPGameController::onStateReady_End() {
    UIPVPGame* ui = hud();
    if (!ui) return;
    ui->lockMainPanelActive = false;
    ui->setActiveMainPanel(true, true);
    if (UIPVPCountDown* count = ui->uiPVPCountDown()) count->object()->setActive(false);
}

void BotPVPGameController::onStatePlay_Begin(const Corvex::StateArgs&) {
    m_timer.initialize(m_playingTime);
    UIPVPGame* ui = hud();
    if (UIPVPPlayStateBar* bar = ui ? ui->uiPlayStateBar() : nullptr) bar->setRemainTime(m_timer.remainTime());
    // The players are set to Idle only when the playing time starts; a shutdown sets them to None.
    setPlayersState(static_cast<int>(PlayerState::Idle));
}

void BotPVPGameController::onStatePlay_Update() {
    // Tested before the timer, so a shutdown in the frame where time runs out leads to ShutDown
    // and no result is reported through End.
    if (m_isShutDowned) {
        setState(eState::ShutDown);
        return;
    }
    const bool done = advance();
    UIPVPGame* ui = hud();
    if (UIPVPPlayStateBar* bar = ui ? ui->uiPlayStateBar() : nullptr) bar->setRemainTime(m_timer.remainTime());
    if (done) setState(eState::End);
}

void BotPVPGameController::onStateEnd_Begin(const Corvex::StateArgs&) {
    // A bot match has no session: the local player is never its master.
    endMatch(myScore, opponentScore, false, false);
}

void BotPVPGameController::onStateShutDown_Begin(const Corvex::StateArgs&) {
    setPlayersState(static_cast<int>(PlayerState::None));
    // Other reasons return to the single game directly. A lost connection first shows a message,
    // and the scene is loaded from that window's callback, provided this controller still exists.
    if (m_shutDownReason != eShutDownReason::NoInternetConnected) {
        loadSingleGameScene();
        return;
    }
    Engine::Ref<BotPVPGameController> self(this);
    GameUIManager::instance()->openToastWindow(StringHelper::get(kTextDisconnected), [self] {
        if (BotPVPGameController* flow = self.get()) flow->loadSingleGameScene();
    }, 1.0f, true);
}

void BotPVPGameController::stopListening() { m_subscriptions.clear(); }

void BotPVPGameController::onDestroy() { stopListening(); }

void BotPVPGameController::Dispose(bool disposing) {
    if (disposing) {
        m_timer = {};
        // The totals are zeroed here, not in this class's activate(), so they do not carry over
        // from a disposed match.
        myScore = opponentScore = 0;
        stopListening();
    }
    PVPGameController::Dispose(disposing);
}
