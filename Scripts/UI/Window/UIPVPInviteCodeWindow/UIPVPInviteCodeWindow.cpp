/*
 * Takes a room number through one join attempt and acts on the answer. fillPending or the player's
 * typing fills the field; onJoin parses it, registers the listener, sends the join and puts up the
 * loading screen. The listener forwards to onNetworkResult, which either hands over to the room
 * set-up window or disconnects with a toast, then takes the loading screen down. A joined session
 * outlives the window, so success removes only the listener, while a refusal or a plain close
 * drops the connection.
 */
#include "Scripts/UI/Window/UIPVPInviteCodeWindow/UIPVPInviteCodeWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Resources/TemplateType.h"
#include "Kesh/Network/Tidecrest/NetResultType.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Services/IPVPRoomKeeper.h"
#include "Scripts/Social/DeepLinkManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserOptionItem.h"

using namespace Kesh::Network::Tidecrest;

namespace {
const Engine::TemplateFields<UIPVPInviteCodeWindow> kTemplateFields =
    Engine::TemplateFields<UIPVPInviteCodeWindow>("UIPVPInviteCodeWindow")
        .base<UIGameWindow>()
        .field("m_inputField", &UIPVPInviteCodeWindow::m_inputField)
        .method("onJoin", &UIPVPInviteCodeWindow::onJoin)
        .method("onPaste", &UIPVPInviteCodeWindow::onPaste);

// Text ids for the toasts. kRoomGone also serves every failure without a text of its own.
constexpr int kBadNumber = 20040;
constexpr int kRoomFull = 30001;
constexpr int kTimeOut = 30002;
constexpr int kRoomGone = 30003;

// The pending invitation number into the field, consumed; nothing when none is pending.
void fillPending(Engine::InputField* field) {
    if (!DeepLinkManager::initialized()) return;
    DeepLinkManager* links = DeepLinkManager::instance();
    if (!links || links->roomnumber().empty()) return;
    if (field) field->setText(links->roomnumber());
    // Cleared even when the field is unset, so one invitation fills at most once and does not
    // overwrite what is typed later.
    links->setRoomnumber({});
}
}  // namespace

void UIPVPInviteCodeWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_inputField.empty(), "UIPVPInviteCodeWindow m_inputField is null");
}

void UIPVPInviteCodeWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    m_isSent = false;
    m_roomNumber = 0;
    m_ownPlayerData = PVPPlayerData::createOwnData();
    fillPending(m_inputField.get());
}

void UIPVPInviteCodeWindow::onPaste() { fillPending(m_inputField.get()); }

void UIPVPInviteCodeWindow::onApplicationPause(bool paused) {
    UIGameWindow::onApplicationPause(paused);
    if (!paused) fillPending(m_inputField.get());
}

void UIPVPInviteCodeWindow::onJoin() {
    if (m_isSent || isClosing()) return;
    const Engine::InputField* field = m_inputField.get();
    const std::optional<int> number = DeepLinkManager::parseRoomNumber(field ? field->text() : std::string());
    if (!number) {
        PVPRoomHelper::toast(kBadNumber);
        return;
    }
    // Kept for onNetworkResult, which puts it into the new room.
    m_roomNumber = *number;
    Engine::Ref<UIPVPInviteCodeWindow> self(this);
    // The listener goes on before the send, so an answer cannot arrive with nobody listening.
    m_listener.add([self](const std::shared_ptr<INetResult>& result) {
        if (UIPVPInviteCodeWindow* w = self.get()) w->onNetworkResult(result);
    });
    // The items equipped now, as the player model holds them.
    PVPPlayerData own = m_ownPlayerData;
    own.startEquipItems = User::instance().userOptionItem().equips();
    NetManager::NetStartArgs args = PVPRoomHelper::startArgs(own);
    args.roomNumber = m_roomNumber;
    // Stays set until the next initialize; a press after this returns at the top.
    m_isSent = true;
    if (NetManager* net = NetManager::instance()) net->SendC_JoinFriendRoom(std::move(args));
    LoadingHelper::startLoadingDefault(false);
}

// Ends the session and forgets the pending number, so the next opening does not fill in a room
// that was already given up.
void UIPVPInviteCodeWindow::disconnect() {
    PVPRoomHelper::disconnect(m_listener);
    if (DeepLinkManager::initialized()) DeepLinkManager::instance()->setRoomnumber({});
}

void UIPVPInviteCodeWindow::onNetworkResult(const std::shared_ptr<INetResult>& result) {
    if (!result) return;
    Corvex::Console::trace("[{0}]", std::string(Engine::enumName(result->resultType())));
    // The static casts below carry no check of their own: each rests on the result type of its
    // case.
    switch (result->resultType()) {
    case NetResultType::JoinFriendRoomResult: {
        const auto* joined = static_cast<const JoinFriendRoomResult*>(result.get());
        if (DeepLinkManager::initialized()) DeepLinkManager::instance()->setRoomnumber({});
        // The set-up window listens from here; the session goes on.
        m_listener.remove();
        if (IPVPRoomKeeper* keeper = PVPRoomHelper::keeper()) {
            LocalPVPRoom& room = keeper->createLocalPVPRoom();
            room.isBotRoom = false;
            room.mapId = joined->mapId;
            room.roomType = eRoomType::FriendMatch;
            room.roomNumber = m_roomNumber;
            // A map without a row gives an entry cost of 0.
            const PVPMapRow* row = PVPRoomHelper::mapRow(joined->mapId);
            room.cost = row ? row->pvpEntryCost : 0;
            room.ownPlayerData = m_ownPlayerData;
            room.opponenetPlayerData = PVPRoomHelper::fromNetPlayer(joined->opponet.get());
        }
        // The callback captures nothing from this window, so it does not depend on it after the
        // close. With isMaster false the set-up window opens for the joining side.
        onCloseImmediate([] {
            UIPVPRoomInfoWindowCreateData data;
            data.isMaster = false;
            data.roomType = eRoomType::FriendMatch;
            GameUIManager::instance()->openPVPRoomInfoWindow(data);
        });
        break;
    }
    case NetResultType::ShutDownResult: {
        const ErrorReason reason = static_cast<const ShutDownResult*>(result.get())->errorReason;
        disconnect();
        // GameIsFull gives 30001, ConnectionTimeout gives 30002, and any other reason gives 30003.
        const int text = reason == ErrorReason::GameIsFull          ? kRoomFull
                         : reason == ErrorReason::ConnectionTimeout ? kTimeOut
                                                                    : kRoomGone;
        onCloseImmediate([text] { PVPRoomHelper::toast(text); });
        break;
    }
    case NetResultType::EquipItemResult: break;
    default:
        disconnect();
        onCloseImmediate([] { PVPRoomHelper::toast(kRoomGone); });
        break;
    }
    LoadingHelper::stopLoadingDefault(true, nullptr);
}

void UIPVPInviteCodeWindow::onClose(std::function<void()> lastCallback) {
    // Skipped while already closing, so a repeated close does not disconnect again; the base still
    // gets every callback.
    if (!isClosing()) disconnect();
    UIGameWindow::onClose(std::move(lastCallback));
}

void UIPVPInviteCodeWindow::Dispose(bool disposing) {
    // Only the listener goes: disconnecting here would also end a session that a successful join
    // has handed on.
    if (disposing) m_listener.remove();
    UIGameWindow::Dispose(disposing);
}
