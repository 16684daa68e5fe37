/*
 * Runs the waiting room from opening to match start or return to the lobby. initialize sets up
 * both slots and the room panel, then either shows a random match at once or listens for network
 * results. For a friend match the joiner announces itself, the master's window unlocks the start
 * on that result, and the start result loads the map. Each way back to the lobby sets m_isLeaving
 * first, so the room is left only once and later results are ignored.
 */
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Resources/TemplateType.h"
#include "Kesh/Network/Tidecrest/NetResultType.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Services/IPVPRoomKeeper.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomInvitePanel.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomPlayerPanel.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

using namespace Kesh::Network::Tidecrest;
using PlayerState = UIPVPRoomPlayerPanel::eState;
using RoomState = UIPVPRoomInvitePanel::eState;

namespace {
// The base entry brings in the fields UIGameWindow declares, so only the three panels are listed
// here.
const Engine::TemplateFields<UIPVPRoomWindow> kTemplateFields =
    Engine::TemplateFields<UIPVPRoomWindow>("UIPVPRoomWindow")
        .base<UIGameWindow>()
        .field("m_masterPanel", &UIPVPRoomWindow::m_masterPanel)
        .field("m_opponentPanel", &UIPVPRoomWindow::m_opponentPanel)
        .field("m_invitePanel", &UIPVPRoomWindow::m_invitePanel);

// Notice string ids handed to the lobby when the room ends; an id of 0 there means no notice.
constexpr int kOpponentLeft = 20031;
constexpr int kConnectionLost = 20032;
}  // namespace

void UIPVPRoomWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_masterPanel.empty(), "UIPVPRoomWindow m_masterPanel is null");
    Corvex::Console::check(!m_opponentPanel.empty(), "UIPVPRoomWindow m_opponentPanel is null");
    Corvex::Console::check(!m_invitePanel.empty(), "UIPVPRoomWindow m_invitePanel is null");
}

void UIPVPRoomWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    // With any other kind of record the four room values keep what they had, and the error is
    // logged.
    if (auto* data = dynamic_cast<UIPVPRoomWindowCreateData*>(&createData)) {
        m_isMaster = data->isMaster;
        m_roomType = data->roomType;
        m_pvpMapId = data->pvpMapId;
        m_roomNumber = data->roomNumber;
    } else {
        Corvex::Console::error("UIPVPRoomWindow: opened without its create data");
    }
    // Cleared before the first possible leaveToLobby, which does nothing while m_isLeaving is set.
    m_isPlayerJoined = false;
    m_isLeaving = false;
    UIPVPRoomPlayerPanel* master = m_masterPanel.get();
    UIPVPRoomPlayerPanel* opponent = m_opponentPanel.get();
    UIPVPRoomInvitePanel* panel = m_invitePanel.get();
    IPVPRoomKeeper* keeper = PVPRoomHelper::keeper();
    const LocalPVPRoom* room = keeper ? keeper->room() : nullptr;
    if (!master || !opponent || !panel || !room) {
        Corvex::Console::error("UIPVPRoomWindow: no room or no panels; back to the lobby");
        leaveToLobby(kConnectionLost);
        return;
    }
    // The three panels register their states here, so this has to come before any setState below.
    master->initialize();
    opponent->initialize();
    panel->initialize(m_roomType, m_isMaster, m_roomNumber, m_pvpMapId);
    // The room's own and other player by side; copies, since the room may be replaced while they show.
    const PVPPlayerData own = room->ownPlayerData;
    const PVPPlayerData other = room->opponenetPlayerData;
    const std::string ownTitle = StringHelper::get(kOwnTitle);
    const std::string otherTitle = StringHelper::get(kOpponentTitle);

    // Both players are known already, so both slots go straight to Ready. No listener is added and
    // nothing is sent. A master sees its own data in the master slot; otherwise the two records
    // swap places.
    if (m_roomType == eRoomType::RandomMatch) {
        panel->setState(m_isMaster ? RoomState::MasterReady : RoomState::OpponentReady);
        master->setTitle(m_isMaster ? ownTitle : otherTitle);
        master->setState(PlayerState::Ready, m_isMaster ? &own : &other);
        opponent->setTitle(m_isMaster ? otherTitle : ownTitle);
        opponent->setState(PlayerState::Ready, m_isMaster ? &other : &own);
        return;
    }

    // The callback reaches the window through a Ref and tests it for each result, instead of
    // capturing this.
    Engine::Ref<UIPVPRoomWindow> self(this);
    m_listener.add([self](const std::shared_ptr<INetResult>& result) {
        if (UIPVPRoomWindow* w = self.get()) w->onNetworkResult(result);
    });
    if (m_isMaster) {
        // The listener is already in place, so what the keeper recorded earlier is handled here
        // and what comes later goes to onNetworkResult. The check may close the window, so
        // m_isLeaving is tested before the panels are touched.
        checkThenShutDown();
        if (m_isLeaving) return;
        panel->setState(RoomState::MasterWait);
        master->setTitle(ownTitle);
        master->setState(PlayerState::Ready, &own);
        opponent->setState(PlayerState::Invite);
        GameServices::logEvent("PvP_CreateRoom");
    } else {
        panel->setState(RoomState::OpponentReady);
        master->setTitle(otherTitle);
        master->setState(PlayerState::Ready, &other);
        opponent->setTitle(ownTitle);
        opponent->setState(PlayerState::Ready, &own);
        // Sent last, once the joiner's own slots are filled. The master's start stays greyed until
        // the matching JoinPlayerStartResult reaches it.
        if (NetManager* net = NetManager::instance()) net->SendC_JoinPlayerStartGame();
        GameServices::logEvent("PvP_JoinRoom");
    }
}

void UIPVPRoomWindow::checkThenShutDown() {
    IPVPRoomKeeper* keeper = PVPRoomHelper::keeper();
    if (!keeper) return;
    // Both records are taken before either is tested, so neither stays behind in the keeper. A
    // shutdown wins: with both pending the notice is 20032, not 20031.
    const bool shutDown = keeper->takeShutDown().has_value();
    const bool playerLeft = keeper->takePlayerLeft();
    if (shutDown)
        leaveToLobby(kConnectionLost);
    else if (playerLeft && m_isPlayerJoined)
        leaveToLobby(kOpponentLeft);
}

void UIPVPRoomWindow::disconnect() { PVPRoomHelper::disconnect(m_listener); }

// The flag goes up before disconnect, so a result set off by the disconnect is ignored. The lobby
// opens from the close callback, which captures just the string id and so does not depend on the
// window.
void UIPVPRoomWindow::leaveToLobby(int stringId) {
    if (m_isLeaving) return;
    m_isLeaving = true;
    disconnect();
    onCloseImmediate([stringId] { PVPRoomHelper::openLobby(stringId); });
}

// Each static_cast below relies on resultType matching the object's real class; a new case has to
// keep that pairing.
void UIPVPRoomWindow::onNetworkResult(const std::shared_ptr<INetResult>& result) {
    if (!result || m_isLeaving) return;
    switch (result->resultType()) {
    case NetResultType::MasterPlayerStartResult:
        // Results still queued belong to the waiting room and should not reach the match.
        if (IPVPRoomKeeper* keeper = PVPRoomHelper::keeper()) keeper->clearQueues();
        if (m_isMaster)
            if (UIPVPRoomInvitePanel* panel = m_invitePanel.get()) panel->setState(RoomState::MasterStart);
        // The match scene takes the session from here.
        m_listener.remove();
        LoadingHelper::loadSceneLoadMap(eMapType::PVP, m_pvpMapId, true, false);
        break;
    case NetResultType::JoinPlayerStartResult: {
        // Set on both sides, because from here on a PlayerLeftResult counts. The joiner needs
        // nothing more; the rest fills the master's view.
        m_isPlayerJoined = true;
        if (!m_isMaster) break;
        const auto* joined = static_cast<const JoinPlayerStartResult*>(result.get());
        PVPPlayerData other = PVPRoomHelper::fromNetPlayer(joined->opponet.get());
        // The room is updated as well as the slot, because the invite panel reads the opponent
        // from the room when start is pressed.
        if (IPVPRoomKeeper* keeper = PVPRoomHelper::keeper())
            if (LocalPVPRoom* room = keeper->room()) room->opponenetPlayerData = other;
        if (UIPVPRoomPlayerPanel* opponent = m_opponentPanel.get()) {
            opponent->setTitle(StringHelper::get(kOpponentTitle));
            opponent->setState(PlayerState::Ready, &other);
        }
        // From this point the start button is usable and onStartGame accepts a press.
        if (UIPVPRoomInvitePanel* panel = m_invitePanel.get()) panel->setState(RoomState::MasterReady);
        break;
    }
    case NetResultType::PlayerLeftResult:
        // A player leaving before any join was seen does not end the room, so the master can go on
        // waiting.
        if (m_isPlayerJoined) leaveToLobby(kOpponentLeft);
        break;
    case NetResultType::ShutDownResult: {
        // The reason goes to the trace only; the player gets the same notice whatever it was.
        const auto* shutDown = static_cast<const ShutDownResult*>(result.get());
        Corvex::Console::trace("[NetResultType]: {0}", std::string(Engine::enumName(result->resultType())));
        Corvex::Console::trace("[NetResultType Error]: {0}", std::string(errorReasonName(shutDown->errorReason)));
        leaveToLobby(kConnectionLost);
        break;
    }
    default: break;
    }
}

// Shares the m_isLeaving guard with leaveToLobby, so closing by hand while the room is already
// ending does nothing. The 0 opens the lobby without a notice.
void UIPVPRoomWindow::onClose(std::function<void()> lastCallback) {
    if (m_isLeaving || isClosing()) return;
    m_isLeaving = true;
    disconnect();
    (void)lastCallback;
    onCloseImmediate([] { PVPRoomHelper::openLobby(0); });
}

void UIPVPRoomWindow::onApplicationPause(bool paused) {
    UIGameWindow::onApplicationPause(paused);
    if (paused || !m_isMaster) return;
    UIPVPRoomInvitePanel* panel = m_invitePanel.get();
    UIPVPRoomPlayerPanel* opponent = m_opponentPanel.get();
    if (!panel || !opponent) return;
    // After copying or sharing, the master coming back to the app is taken to have invited
    // someone. Only Invite moves to Wait, so an opponent who joined in the meantime stays Ready.
    if ((panel->isShared() || panel->isCopied()) && opponent->getState() == PlayerState::Invite)
        opponent->setState(PlayerState::Wait);
}

void UIPVPRoomWindow::Dispose(bool disposing) {
    // The listener is removed before the base class is torn down, so no result is delivered to a
    // half-disposed window.
    if (disposing) m_listener.remove();
    UIGameWindow::Dispose(disposing);
}
