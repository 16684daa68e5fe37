/*
 * Runs a two-player match from the events of a network session. activate prepares the HUD and
 * hooks one listener to the session manager, and onNetworkResult turns the events into state
 * changes, HUD updates or actions on the opponent's controller. The state handlers do the work of
 * each phase. Until the end of play their updates also poll GameNetManager's queues through
 * checkThenShutDown, which can leave the match early by way of a toast. HUD, session manager and
 * opponent are looked up at the point of use and tested, since they may be absent.
 */
#include "Scripts/Game/PVPGame/RealPVPGameController.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Resources/TemplateType.h"
#include "Kesh/Network/Tidecrest/GameController.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Kesh/Network/Tidecrest/PlayerData.h"
#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Fishing/PVPOpponentPlayerController.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerControllerBase.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/PVPGame/PVPGame.h"
#include "Scripts/Game/PVPGame/UIPVPGame.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/UI/UIPVPGame/UIPVPCountDown.h"
#include "Scripts/UI/UIPVPGame/UIPVPPlayStateBar.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserPVPSettings.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserTicket.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
// The type name is the whole registration: no field, setter or method is added for this class.
const Engine::TemplateFields<RealPVPGameController> kTemplateFields =
    Engine::TemplateFields<RealPVPGameController>("RealPVPGameController");

namespace Net = Kesh::Network::Tidecrest;
using Net::NetManager;
using Net::NetResultType;
using PlayerState = PlayerControllerBase::eState;
constexpr int kTextCostPaid = 20043;
constexpr int kTextOpponentLeft = 20031;
constexpr int kTextDisconnected = 20032;
constexpr int kPVPTicketId = static_cast<int>(eTicket::PVPTicket);

// The event's own record: the kind it reports is the kind it is.
template <class T>
const T& as(const RealPVPGameController::Result& r) {
    // The cast is unchecked, so T must match resultType(). The switch in onNetworkResult settles
    // that before a result gets here, also for the two catch handlers it calls.
    return static_cast<const T&>(*r);
}

// Without a room the id is 0, and that 0 goes on into the map lookup and the log labels, as in
// Pvp_Map_0.
int roomMapId() {
    const LocalPVPRoom* room = GameNetManager::instance().localPVPRoom();
    return room ? room->mapId : 0;
}

// The controller or its player may be missing. Both cases give null, so a caller needs a single
// test.
PlayerHook* hookOf(PlayerControllerBase* c) {
    Player* p = c ? c->player() : nullptr;
    return p ? p->playerHook() : nullptr;
}
}  // namespace

void RealPVPGameController::activate() {
    PVPGameController::activate();
    // Switched on for the match and off again in onStateShutDown_Begin with the same time.
    if (NetManager* net = NetManager::instance()) net->SetAppPauseDisconnectTimeOut(true, kPauseTimeOut);
    if (UIPVPGame* ui = hud()) {
        const PVPMapRow* map = UserTimeSupport::findRow<PVPMapTable>(eTable::PVPMap, roomMapId());
        // Shows the map's full play time until the first GamePlayingResult brings the remaining
        // time. A map without a row shows 0.
        if (UIPVPPlayStateBar* bar = ui->uiPlayStateBar()) bar->setRemainTime(map ? map->pvpTime : 0.0f);
        // Hide first, lock second: once lockMainPanelActive is set, UIPVPGame ignores panel
        // changes, so the reverse order would leave the panels as they were.
        ui->setActiveMainPanel(false, false);
        ui->lockMainPanelActive = true;
    }
    addNetworkResult();
}

void RealPVPGameController::addNetworkResult() {
    // Dropping an earlier listener first keeps a second activation from leaving two of them, which
    // would handle each event twice.
    removeNetworkResult();
    NetManager* net = NetManager::instance();
    if (!net) return;
    // The listener can be called after the controller has gone, so it holds a Ref and tests it on
    // each event instead of capturing this.
    Engine::Ref<RealPVPGameController> self(this);
    m_listener = net->onResult.add([self](const Result& r) {
        if (RealPVPGameController* flow = self.get()) flow->onNetworkResult(r);
    });
    // Kept so that the removal goes to the manager that was subscribed to, not to whatever
    // instance() returns later.
    m_net = Engine::Ref<NetManager>(net);
}

void RealPVPGameController::removeNetworkResult() {
    // An id of 0 means no listener. onDestroy and Dispose can therefore both call this, and the
    // second call does nothing.
    if (m_listener == 0) return;
    // Skipped when the session manager is already gone.
    if (NetManager* net = m_net.get()) net->onResult.remove(m_listener);
    m_net.reset();
    m_listener = 0;
}

// Asked of the game on each call rather than stored. The result may be null, and the callers test
// for it.
PlayerControllerBase* RealPVPGameController::opponentController() const {
    PVPGame* game = pvpGame.get();
    return game ? game->playerControllerOf(ePlayer::Opponent) : nullptr;
}

void RealPVPGameController::onNetworkResult(const Result& result) {
    if (!result || !active) return;
    const NetResultType type = result->resultType();
    // Only a change of type is traced, so events that repeat do not flood the log: Playing,
    // Playing, End writes two lines.
    if (!m_lastResultType || *m_lastResultType != type) {
        m_lastResultType = type;
        Corvex::Console::trace("[NetResultType]: {0}", std::string(Engine::enumName(type)));
    }
    UIPVPGame* ui = hud();
    UIPVPPlayStateBar* bar = ui ? ui->uiPlayStateBar() : nullptr;
    switch (type) {
        case NetResultType::GameInfoResult:
            // The guard matters because onStateInfo_Begin pays the entry cost: a second
            // GameInfoResult during Info must not enter the state again.
            if (!isState(eState::Info)) setState(eState::Info);
            break;
        case NetResultType::GameReadyResult:
            if (!isState(eState::Ready)) setState(eState::Ready);
            // Outside the guard on purpose of the count: each further ready event during Ready
            // still sets the remaining time.
            if (UIPVPCountDown* count = ui ? ui->uiPVPCountDown() : nullptr)
                count->setCountTime(as<Net::GameReadyResult>(result).remainTime);
            break;
        case NetResultType::GamePlayingResult:
            if (!isState(eState::Play)) setState(eState::Play);
            if (bar) bar->setRemainTime(as<Net::GamePlayingResult>(result).remainTime);
            break;
        case NetResultType::GameEndResult: {
            const auto& end = as<Net::GameEndResult>(result);
            // A missing player counts as 0 points. The pair reaches onStateEnd_Begin as arguments
            // 0 and 1, so 120 against 95 arrives there as {120, 95}.
            const int mine = end.me.get() ? end.me->scoreData().totalScore : 0;
            const int theirs = end.opponet.get() ? end.opponet->scoreData().totalScore : 0;
            // The end is counted once, however often the session reports it.
            if (!isState(eState::End) && !isState(eState::ShutDown)) setState(static_cast<int>(eState::End), {mine, theirs});
            break;
        }
        case NetResultType::EquipItemResult: {
            const auto& equip = as<Net::EquipItemResult>(result);
            PlayerControllerBase* other = opponentController();
            // Own equipment events stop here, since the loop below only mirrors the opponent's
            // items.
            if (equip.isMe || !other || !equip.playerData.get()) break;
            for (const auto& [category, itemId] : equip.playerData->equipItemData().equipItems) {
                other->updateEquipItem(static_cast<eAbilityType>(category), itemId);
                other->updateEquipItemEffect(static_cast<eAbilityType>(category));
            }
            break;
        }
        case NetResultType::CastStartResult:
            if (as<Net::CastStartResult>(result).isMe) break;
            MsgResetPVPPlayerHangedFish{ePlayer::Opponent};
            if (PlayerControllerBase* other = opponentController()) other->setStateCase(PlayerState::Casting);
            break;
        case NetResultType::CastEndResult:
            if (as<Net::CastEndResult>(result).isMe) break;
            if (PlayerControllerBase* other = opponentController()) other->setStateCase(PlayerState::ReelRewind);
            break;
        case NetResultType::CatchFishResult:
            // Catches reach the score bar only during play. One that arrives in another state is
            // dropped.
            if (isState(eState::Play)) onCatchFishResult(result);
            break;
        case NetResultType::CatchFishPopupResult:
            if (isState(eState::Play)) onCatchFishPopupResult(result);
            break;
        case NetResultType::ChatResult: {
            const auto& chat = as<Net::ChatResult>(result);
            if (chat.isMe) break;
            using Corvex::Events::EventManager;
            EventManager::Invoke(
                EventManager::Allocate<UIEmoticonEventArgs>()->Config(eUIEmoticonEvent::Show, ePlayer::Opponent, chat.emoId));
            break;
        }
        case NetResultType::PlayerLeftResult:
            // Only the flag is set here. The change on the bar or the notice comes from the queued
            // player-left item in checkThenShutDown.
            opponentLefted = true;
            break;
        default:
            break;
    }
}

void RealPVPGameController::onCatchFishResult(const Result& result) {
    const auto& caught = as<Net::CatchFishResult>(result);
    if (!caught.playerData.get()) return;
    const Net::ScoreData score = caught.playerData->scoreData();
    UIPVPGame* ui = hud();
    UIPVPPlayStateBar* bar = ui ? ui->uiPlayStateBar() : nullptr;
    if (caught.isMe) {
        if (bar) bar->setScore(ePlayer::Own, score.totalScore);
    } else {
        // Only this controller type can mirror a catch. With another type, or with none, the score
        // bar below is still updated.
        if (auto* other = dynamic_cast<PVPOpponentPlayerController*>(opponentController())) other->onOpponentCatchFish(score.fishId);
        if (bar) {
            bar->setScore(ePlayer::Opponent, score.totalScore);
            bar->popCatchPanel(score.fishId, score.fishScore);
        }
    }
    colourScores();
}

// Compares the totals held by the session rather than those of one event, because a catch event
// carries a single player's score. Only a strict lead is marked: 300 to 250 marks the own side,
// 250 to 250 marks neither.
void RealPVPGameController::colourScores() {
    UIPVPGame* ui = hud();
    UIPVPPlayStateBar* bar = ui ? ui->uiPlayStateBar() : nullptr;
    NetManager* net = NetManager::instance();
    Net::GameController* session = net ? net->gameController() : nullptr;
    if (!bar || !session) return;
    const int mine = session->me.get() ? session->me->scoreData().totalScore : 0;
    const int theirs = session->opponet.get() ? session->opponet->scoreData().totalScore : 0;
    bar->setScoreColor(ePlayer::Own, mine > theirs);
    bar->setScoreColor(ePlayer::Opponent, theirs > mine);
}

void RealPVPGameController::onCatchFishPopupResult(const Result& result) {
    const auto& popup = as<Net::CatchFishPopupResult>(result);
    if (popup.isMe) return;
    PlayerControllerBase* other = opponentController();
    PlayerHook* hook = hookOf(other);
    // A choice for a hook that holds no fish (sent twice, or after the fish went) changes nothing.
    if (!hook || !hook->hangedFish()) {
        Corvex::Console::warning(Corvex::FormatArg("Opponent catch popup choice without a fish on its hook; ignored"));
        return;
    }
    if (auto* mirrored = dynamic_cast<PVPOpponentPlayerController*>(other))
        mirrored->onOpponentCatchFishPopup(static_cast<int>(popup.catchFishPopupSelect));
}

void RealPVPGameController::shutDownAfterToast(int stringId, bool sendShutDown) {
    if (m_leaving) return;
    // Nothing resets this flag, so the first reason to leave wins. Set before the routine starts,
    // it also stops checkThenShutDown from taking further items while the notice waits or shows.
    m_leaving = true;
    // A notice still up (the entry cost's, which no touch closes) gives way to this one.
    if (auto* toast = GameUIManager::instance()->getWindowByPath<UIGameWindow>(eWindow::ToastWindow)) toast->onCloseImmediate();
    startRoutine(coShutDownNotice(Engine::Ref<RealPVPGameController>(this), stringId, sendShutDown));
}

// Static with a Ref in place of this, because the controller may go while the routine waits. The
// parameters live in the coroutine's own frame, so self can still be tested after the wait.
Engine::Routine RealPVPGameController::coShutDownNotice(Engine::Ref<RealPVPGameController> self, int stringId,
                                                        bool sendShutDown) {
    // The closed toast leaves the window list at the end of its frame; until then no other opens.
    auto toastGone = [] { return !GameUIManager::instance()->isOpenedByPath(eWindow::ToastWindow); };
    co_await Engine::waitUntil(toastGone);
    RealPVPGameController* flow = self.get();
    if (!flow || !flow->active) co_return;
    // The state changes in the toast's callback, not here, so the notice itself does not move the
    // match on. The callback tests the controller again, as time has passed since the check above.
    GameUIManager::instance()->openToastWindow(StringHelper::get(stringId), [self, sendShutDown] {
        RealPVPGameController* leaving = self.get();
        if (!leaving || !leaving->active) return;
        // True when the opponent left before play, where this side has to tell the session. It is
        // false after a queued shutdown, which came from the session side.
        if (sendShutDown)
            if (NetManager* net = NetManager::instance()) net->SendC_ShutDown();
        leaving->setState(eState::ShutDown);
    }, 1.0f, true);
}

void RealPVPGameController::checkThenShutDown() {
    if (m_leaving) return;
    GameNetManager& keeper = GameNetManager::instance();
    GameNetManager::ShutDownQueueItem shutDown;
    GameNetManager::PlayerLeftQueueItem left;
    // A shutdown is taken first because it leaves the match in whichever state polls. A
    // player-left item waiting behind it stays in its queue.
    if (keeper.shutDownQueue().tryDequeue(shutDown)) {
        if (isState(eState::Play))
            GameServices::logEvent("Pvp_Play", "Play_Friend_Out_Count", "Pvp_Out_Map_" + std::to_string(roomMapId()));
        shutDownAfterToast(kTextDisconnected, false);
        return;
    }
    if (!keeper.playerLeftQueue().tryDequeue(left)) return;
    opponentLefted = true;
    // What a departure does depends on the state. During play the match goes on and only the bar
    // shows it; in Start the notice opens and the match is left; in Info and Ready just the flag
    // changes.
    if (isState(eState::Play)) {
        UIPVPGame* ui = hud();
        if (UIPVPPlayStateBar* bar = ui ? ui->uiPlayStateBar() : nullptr) bar->setInternetConnectable(false);
    } else if (isState(eState::Start)) {
        shutDownAfterToast(kTextOpponentLeft, true);
    }
}

void RealPVPGameController::onStateStart_Begin(const Corvex::StateArgs&) {
    checkThenShutDown();
    if (NetManager* net = NetManager::instance()) net->SendC_MapLoaded();
}

void RealPVPGameController::onStateStart_Update() { checkThenShutDown(); }

// The room cost is paid here on both the master's and the other player's side, while only the
// master also spends a room creation or a ticket.
void RealPVPGameController::onStateInfo_Begin(const Corvex::StateArgs&) {
    const int cost = payRoomCost();
    NetManager* net = NetManager::instance();
    if (net && net->isMaster()) {
        User& user = User::instance();
        UserPVPSettings& settings = user.userPVPSettings();
        // With 2 creations left, 1 is saved and no ticket is used. With 0 left, one ticket is used
        // and the count stays as it is.
        if (settings.roomCreateableCount() <= 0) {
            user.userTicket().useTicket(kPVPTicketId, 1);
            GameServices::logEvent("Pvp_Play", "Pvp_Ticket_Play_Count", "Count");
        } else {
            settings.setRoomCreateableCount(settings.roomCreateableCount() - 1);
            settings.saveData();
        }
    }
    GameServices::logEvent("Pvp_Play", "Play_Friend_Count", "Pvp_Map_" + std::to_string(roomMapId()));
    AnalyticsManager::logUserPVPPlayLevelEvent(User::instance().userRod().level());
    GameUIManager::instance()->openToastWindow(StringHelper::get(kTextCostPaid, {ExtensionHelper::intComma(cost)}), nullptr,
                                               kCostToastTime, false);
}

// A session that ends here gets no further match event: the queue is what moves the match on.
void RealPVPGameController::onStateInfo_Update() { checkThenShutDown(); }

void RealPVPGameController::onStateInfo_End() { GameUIManager::instance()->removeAllNavigation(); }

void RealPVPGameController::onStateReady_Begin(const Corvex::StateArgs&) {
    UIPVPGame* ui = hud();
    // UIPVPGame::initialize left this object switched off. Its number comes from the ready events,
    // not from here.
    if (UIPVPCountDown* count = ui ? ui->uiPVPCountDown() : nullptr) count->object()->setActive(true);
}

void RealPVPGameController::onStateReady_Update() { checkThenShutDown(); }

void RealPVPGameController::onStatePlay_Begin(const Corvex::StateArgs&) {
    if (UIPVPGame* ui = hud()) {
        if (UIPVPCountDown* count = ui->uiPVPCountDown()) count->object()->setActive(false);
        // Unlock before showing: while the lock is set the call below would return without doing
        // anything, and the panels would stay hidden during play.
        ui->lockMainPanelActive = false;
        ui->setActiveMainPanel(true, true);
    }
    setPlayersState(static_cast<int>(PlayerState::Idle));
}

void RealPVPGameController::onStatePlay_Update() { checkThenShutDown(); }

// Takes the scores in the order onNetworkResult passed them, own first. A missing argument counts
// as 0.
void RealPVPGameController::onStateEnd_Begin(const Corvex::StateArgs& args) {
    const int* mine = Corvex::stateArg<int>(args, 0);
    const int* theirs = Corvex::stateArg<int>(args, 1);
    NetManager* net = NetManager::instance();
    endMatch(mine ? *mine : 0, theirs ? *theirs : 0, net && net->isMaster(), true);
}

void RealPVPGameController::onStateShutDown_Begin(const Corvex::StateArgs&) {
    setPlayersState(static_cast<int>(PlayerState::None));
    // Goes through the stored manager, so nothing is sent to one that the shutdown has already
    // destroyed.
    if (NetManager* net = m_net.get()) net->SetAppPauseDisconnectTimeOut(false, kPauseTimeOut);
    loadSingleGameScene();
}

void RealPVPGameController::onDestroy() { removeNetworkResult(); }

// The listener goes before the room, because event handling can still ask for the room's map id.
// Without disposing set, only the base class runs.
void RealPVPGameController::Dispose(bool disposing) {
    if (disposing) {
        removeNetworkResult();
        GameNetManager::instance().removeLocalPVPRoom();
    }
    PVPGameController::Dispose(disposing);
}
