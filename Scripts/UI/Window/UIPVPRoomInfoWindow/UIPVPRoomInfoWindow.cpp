/*
 * Drives the room set-up window from opening to the hand-over to the waiting room. initialize
 * gathers the active map ids and picks one of three modes; that mode fills m_playerData, and only
 * then are the profile and the map painted from it. onCreateOrJoin either opens the waiting room
 * itself (random match, joiner) or sends the create command and leaves the rest to
 * onNetworkResult. m_curMapNode may be read only while m_hasCurMapNode is true. Dropping the
 * listener alone passes the session on, while disconnect also ends it and removes the local room.
 */
#include "Scripts/UI/Window/UIPVPRoomInfoWindow/UIPVPRoomInfoWindow.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Kesh/Network/Tidecrest/ErrorReason.h"
#include "Kesh/Network/Tidecrest/NetResultType.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Services/IPVPRoomKeeper.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Profile/UIUserProfile.h"
#include "Scripts/UI/Profile/UIUserStatus.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/UI/Window/UIWindowSpriteHelper.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"

using namespace Kesh::Network::Tidecrest;

namespace {
// Pairs each template name with the member it fills. The last three entries expose the press
// handlers by name, and no direct call to them stands in this code.
const Engine::TemplateFields<UIPVPRoomInfoWindow> kTemplateFields =
    Engine::TemplateFields<UIPVPRoomInfoWindow>("UIPVPRoomInfoWindow")
        .base<UIGameWindow>()
        .field("m_textTitle", &UIPVPRoomInfoWindow::m_textTitle)
        .field("m_textUserName", &UIPVPRoomInfoWindow::m_textUserName)
        .field("m_textWin", &UIPVPRoomInfoWindow::m_textWin)
        .field("m_textLose", &UIPVPRoomInfoWindow::m_textLose)
        .field("m_textMapCost", &UIPVPRoomInfoWindow::m_textMapCost)
        .field("m_textMapRewardGold", &UIPVPRoomInfoWindow::m_textMapRewardGold)
        .field("m_textMapRewardPoint", &UIPVPRoomInfoWindow::m_textMapRewardPoint)
        .field("m_textMapName", &UIPVPRoomInfoWindow::m_textMapName)
        .field("m_imgUserGrade", &UIPVPRoomInfoWindow::m_imgUserGrade)
        .field("m_imgMapIcon", &UIPVPRoomInfoWindow::m_imgMapIcon)
        .field("m_userProfile", &UIPVPRoomInfoWindow::m_userProfile)
        .field("m_rodStatus", &UIPVPRoomInfoWindow::m_rodStatus)
        .field("m_fishLineStatus", &UIPVPRoomInfoWindow::m_fishLineStatus)
        .field("m_reelStatus", &UIPVPRoomInfoWindow::m_reelStatus)
        .field("m_btnCreateRoom", &UIPVPRoomInfoWindow::m_btnCreateRoom)
        .field("m_btnJoinRoom", &UIPVPRoomInfoWindow::m_btnJoinRoom)
        .field("m_btnPrevMap", &UIPVPRoomInfoWindow::m_btnPrevMap)
        .field("m_btnNextMap", &UIPVPRoomInfoWindow::m_btnNextMap)
        .field("m_objFreeText", &UIPVPRoomInfoWindow::m_objFreeText)
        .method("onPrevMap", &UIPVPRoomInfoWindow::onPrevMap)
        .method("onNextMap", &UIPVPRoomInfoWindow::onNextMap)
        .method("onCreateOrJoin", &UIPVPRoomInfoWindow::onCreateOrJoin);

// String ids looked up through StringHelper: the three titles by mode, then the toast texts.
constexpr int kRandomTitle = 20008;
constexpr int kCreateTitle = 20004;
constexpr int kJoinTitle = 20005;
constexpr int kNoInternet = 2065;
constexpr int kNotEnoughGold = 20041;
// Toasted to a joiner who presses after the session ended; kCreateFailed is the creator's
// counterpart when the session shuts down.
constexpr int kRoomGone = 30003;
constexpr int kCreateFailed = 30004;

// These two setters skip an empty Ref, so a missing template object leaves out one element and the
// rest of the window is still filled.
void showObject(const Engine::Ref<Engine::Object>& object, bool active) {
    if (Engine::Object* o = object.get()) o->setActive(active);
}
void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
// The equipment level shown in the status widgets. An id of 0 or less is not looked up, and an id
// without a row counts as level 0 as well.
template <class Row>
int levelOf(eTable table, int id) {
    const Row* row = id > 0 ? GameTableManager::instance().getRow<Row>(table, id) : nullptr;
    return row ? row->level : 0;
}
}  // namespace

void UIPVPRoomInfoWindow::awake() {
    UIGameWindow::awake();
    using Corvex::Console;
    Console::check(!m_textTitle.empty(), "UIPVPRoomInfoWindow m_textTitle is null");
    Console::check(!m_textUserName.empty(), "UIPVPRoomInfoWindow m_textUserName is null");
    Console::check(!m_textWin.empty(), "UIPVPRoomInfoWindow m_textWin is null");
    Console::check(!m_textLose.empty(), "UIPVPRoomInfoWindow m_textLose is null");
    Console::check(!m_textMapCost.empty(), "UIPVPRoomInfoWindow m_textMapCost is null");
    Console::check(!m_textMapRewardGold.empty(), "UIPVPRoomInfoWindow m_textMapRewardGold is null");
    Console::check(!m_textMapRewardPoint.empty(), "UIPVPRoomInfoWindow m_textMapRewardPoint is null");
    Console::check(!m_textMapName.empty(), "UIPVPRoomInfoWindow m_textMapName is null");
    Console::check(!m_imgUserGrade.empty(), "UIPVPRoomInfoWindow m_imgUserGrade is null");
    Console::check(!m_imgMapIcon.empty(), "UIPVPRoomInfoWindow m_imgMapIcon is null");
    Console::check(!m_userProfile.empty(), "UIPVPRoomInfoWindow m_userProfile is null");
    Console::check(!m_rodStatus.empty(), "UIPVPRoomInfoWindow m_rodStatus is null");
    Console::check(!m_fishLineStatus.empty(), "UIPVPRoomInfoWindow m_fishLineStatus is null");
    Console::check(!m_reelStatus.empty(), "UIPVPRoomInfoWindow m_reelStatus is null");
    Console::check(!m_btnCreateRoom.empty(), "UIPVPRoomInfoWindow m_btnCreateRoom is null");
    Console::check(!m_btnJoinRoom.empty(), "UIPVPRoomInfoWindow m_btnJoinRoom is null");
    Console::check(!m_btnPrevMap.empty(), "UIPVPRoomInfoWindow m_btnPrevMap is null");
    Console::check(!m_btnNextMap.empty(), "UIPVPRoomInfoWindow m_btnNextMap is null");
    Console::check(!m_objFreeText.empty(), "UIPVPRoomInfoWindow m_objFreeText is null");
}

// The order matters: the map list comes first, then the mode, which may change the selected map
// and sets the player data, and the painting last.
void UIPVPRoomInfoWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    m_isInvailedRoom = false;
    m_isSent = false;
    m_maps.clear();
    // Clearing the list invalidates m_curMapNode, so the flag must drop with it.
    m_hasCurMapNode = false;
    if (const auto* maps = GameTableManager::instance().getTable<PVPMapTable>(eTable::PVPMap))
        for (const PVPMapRow& row : maps->rows())
            if (row.active) m_maps.push_back(row.id);
    // The default map. If id 1 is not among the active maps there is no current map, and paging
    // and creating do nothing. Join mode replaces this choice with the room's own map.
    selectMap(1);

    // A different create-data type is not fatal: the window falls back to a friend room with the
    // local player as creator.
    if (auto* data = dynamic_cast<UIPVPRoomInfoWindowCreateData*>(&createData)) {
        m_roomType = data->roomType;
        m_isMaster = data->isMaster;
    } else {
        Corvex::Console::error("UIPVPRoomInfoWindow: opened without its create data; a master friend room is set up");
        m_roomType = eRoomType::FriendMatch;
        m_isMaster = true;
    }
    // The room type is tested before the role, so a random match takes its own path whether or not
    // the local player is master.
    if (m_roomType == eRoomType::RandomMatch)
        initializeRandomMatchMode();
    else if (m_isMaster)
        initializeCreateMode();
    else
        iniitializeJoinMode();
    initializePlayerInfo();
    refreshMap();
}

// The flag is cleared before the search, so an id that is not active leaves no current map, not
// the former one. With active ids 1, 2 and 4, selectMap(3) ends with m_hasCurMapNode false.
void UIPVPRoomInfoWindow::selectMap(int mapId) {
    m_hasCurMapNode = false;
    for (auto it = m_maps.begin(); it != m_maps.end(); ++it)
        if (*it == mapId) {
            m_curMapNode = it;
            m_hasCurMapNode = true;
            return;
        }
}

std::optional<int> UIPVPRoomInfoWindow::currentMapId() const {
    if (!m_hasCurMapNode) return std::nullopt;
    return *m_curMapNode;
}

// Shows the local player's own record. No listener is added in this mode, because the bot room is
// prepared locally without a session command.
void UIPVPRoomInfoWindow::initializeRandomMatchMode() {
    setText(m_textTitle, StringHelper::get(kRandomTitle));
    m_playerData = PVPPlayerData::createOwnData();
    showObject(m_btnCreateRoom, m_isMaster);
    showObject(m_btnJoinRoom, !m_isMaster);
}

// The listener is not added here but in onCreateOrJoin, just before the create command goes out.
void UIPVPRoomInfoWindow::initializeCreateMode() {
    setText(m_textTitle, StringHelper::get(kCreateTitle));
    m_playerData = PVPPlayerData::createOwnData();
    showObject(m_btnCreateRoom, true);
    showObject(m_btnJoinRoom, false);
}

void UIPVPRoomInfoWindow::iniitializeJoinMode() {
    setText(m_textTitle, StringHelper::get(kJoinTitle));
    // Listening starts as soon as the window opens, since the creator may leave or the session may
    // end before the joiner presses anything.
    addNetworkResult();
    IPVPRoomKeeper* keeper = PVPRoomHelper::keeper();
    const LocalPVPRoom* room = keeper ? keeper->room() : nullptr;
    if (room) {
        // The joiner sees the other side's profile, not their own, and the map stored in the room.
        // If that map is not in the active list, selectMap leaves none and the join press is
        // ignored.
        m_playerData = room->opponenetPlayerData;
        selectMap(room->mapId);
    } else {
        // Nothing to join: no map, so join does nothing.
        Corvex::Console::error("UIPVPRoomInfoWindow: join mode without a room");
        m_hasCurMapNode = false;
    }
    showObject(m_btnCreateRoom, false);
    showObject(m_btnPrevMap, false);
    showObject(m_btnNextMap, false);
    showObject(m_btnJoinRoom, true);
}

// Paints whichever record the mode stored in m_playerData, so it must run after the mode's set-up.
void UIPVPRoomInfoWindow::initializePlayerInfo() {
    setText(m_textUserName, m_playerData.userName);
    if (UIUserProfile* profile = m_userProfile.get()) profile->setProfile({m_playerData.userIconId, m_playerData.userFrameId});
    setText(m_textWin, std::to_string(m_playerData.win));
    setText(m_textLose, std::to_string(m_playerData.lose));
    // Without a grade id or a matching row the sprite helper gets an empty name.
    const auto* grade = m_playerData.userGradeId > 0
                            ? GameTableManager::instance().getRow<UserGradeRow>(eTable::UserGrade, m_playerData.userGradeId)
                            : nullptr;
    UIWindowSpriteHelper::setSprite(m_imgUserGrade.get(), grade ? grade->iconName : std::string());
    if (UIUserStatus* s = m_rodStatus.get()) s->setCount(levelOf<RodRow>(eTable::Rod, m_playerData.rodId));
    if (UIUserStatus* s = m_reelStatus.get()) s->setCount(levelOf<ReelRow>(eTable::Reel, m_playerData.reelId));
    if (UIUserStatus* s = m_fishLineStatus.get()) s->setCount(levelOf<FishLineRow>(eTable::FishLine, m_playerData.fishLineId));
}

// Without a current map it returns at once and leaves the map texts and arrows as they were.
void UIPVPRoomInfoWindow::refreshMap() {
    if (!m_hasCurMapNode) return;
    // Only the creator may page through the maps; for others both arrows stay hidden.
    if (!m_isMaster) {
        showObject(m_btnPrevMap, false);
        showObject(m_btnNextMap, false);
    } else {
        // With maps 1, 2 and 4: on 1 only next shows, on 2 both, on 4 only previous. A list with a
        // single map still shows next, and onNextMap's end check turns that press into nothing.
        const bool hasPrev = m_curMapNode != m_maps.begin();
        const bool hasNext = std::next(m_curMapNode) != m_maps.end();
        showObject(m_btnPrevMap, hasPrev);
        showObject(m_btnNextMap, hasNext || !hasPrev);
    }
    const PVPMapRow* row = PVPRoomHelper::mapRow(*m_curMapNode);
    if (!row) return;
    setText(m_textMapName, StringHelper::get(row->mapNameId));
    // A cost of 0 or less means free entry: the free label and the cost text are never shown
    // together.
    const bool free = row->pvpEntryCost <= 0;
    showObject(m_objFreeText, free);
    if (Engine::Text* cost = m_textMapCost.get()) {
        cost->object()->setActive(!free);
        if (!free) cost->setText(Engine::TextFormat::format("{0:#,##0}", row->pvpEntryCost));
    }
    // The pattern groups thousands and keeps at least one digit: 12500 gives "12,500" and 0 gives
    // "0".
    setText(m_textMapRewardGold, Engine::TextFormat::format("{0:#,##0}", row->pvpWinRewardGold));
    setText(m_textMapRewardPoint, Engine::TextFormat::format("{0:#,##0}", row->pvpWinRewardPoint));
    UIWindowSpriteHelper::setSprite(m_imgMapIcon.get(), row->iconHalfName);
}

void UIPVPRoomInfoWindow::onPrevMap() {
    // Stepping back from begin() is undefined for a list iterator, so the first map is the stop;
    // the list does not wrap round.
    if (!m_hasCurMapNode || m_curMapNode == m_maps.begin()) return;
    --m_curMapNode;
    refreshMap();
}

void UIPVPRoomInfoWindow::onNextMap() {
    // The test looks one node ahead: stepping off the last map would leave m_curMapNode at end(),
    // which the other methods would then dereference.
    if (!m_hasCurMapNode || std::next(m_curMapNode) == m_maps.end()) return;
    ++m_curMapNode;
    refreshMap();
}

void UIPVPRoomInfoWindow::onCreateOrJoin() {
    // A window without a current map (a room whose map is not active) goes nowhere.
    if (!m_hasCurMapNode || isClosing()) return;
    // Copied out of the list because the close callbacks below capture plain values and not the
    // window, so they need nothing from it when they run.
    const int mapId = *m_curMapNode;
    const PVPMapRow* row = PVPRoomHelper::mapRow(mapId);
    const int cost = row ? row->pvpEntryCost : 0;
    IPVPRoomKeeper* keeper = PVPRoomHelper::keeper();
    if (!keeper) return;

    // The random match needs no answer from a session: both sides of the room are filled here, the
    // opponent with bot data, and the waiting room opens from the close callback.
    if (m_roomType == eRoomType::RandomMatch) {
        LoadingHelper::stopLoadingDefault(true, nullptr);
        LocalPVPRoom& room = keeper->createLocalPVPRoom();
        room.isBotRoom = true;
        room.roomType = m_roomType;
        room.mapId = mapId;
        room.cost = cost;
        room.ownPlayerData = m_playerData;
        room.opponenetPlayerData = PVPPlayerData::createBotData();
        const bool isMaster = m_isMaster;
        const eRoomType roomType = m_roomType;
        onCloseImmediate([isMaster, roomType, mapId] {
            UIPVPRoomWindowCreateData data;
            data.isMaster = isMaster;
            data.roomType = roomType;
            data.pvpMapId = mapId;
            GameUIManager::instance()->openPVPRoomWindow(data);
        });
        return;
    }

    if (m_isMaster) {
        // A second press while the answer is pending must not create another room or send the
        // command again. The flag is cleared by a session shutdown or a new initialize.
        if (m_isSent) return;
        // Both refusals come before the room is created and m_isSent is set, so the creator can
        // simply press again once online or with enough gold.
        if (!Corvex::SystemHelper::isInternetReachable()) {
            PVPRoomHelper::toast(kNoInternet);
            return;
        }
        if (!User::instance().userCurrency().canDecreaseGold(cost)) {
            PVPRoomHelper::toast(kNotEnoughGold);
            return;
        }
        // The opponent and the room number are still unknown; onNetworkResult writes the number
        // when the create result arrives.
        LocalPVPRoom& room = keeper->createLocalPVPRoom();
        room.isBotRoom = false;
        room.roomType = m_roomType;
        room.mapId = mapId;
        room.cost = cost;
        room.ownPlayerData = m_playerData;
        // Subscribed before the command is sent, so the answer cannot arrive unheard.
        addNetworkResult();
        NetManager::NetStartArgs args = PVPRoomHelper::startArgs(m_playerData);
        // startArgs carries only the player's side; the map has to be added here.
        args.mapId = mapId;
        // Set ahead of the send, so a shutdown result raised within that call would clear the flag
        // and not be overwritten afterwards.
        m_isSent = true;
        if (NetManager* net = NetManager::instance()) net->SendC_CreateFriendRoom(std::move(args));
        // Taken down again by the first line of onNetworkResult, whatever the result is.
        LoadingHelper::startLoadingDefault(false);
        return;
    }

    // The joiner.
    if (m_isInvailedRoom) {
        // Checked before the room is read, because disconnect has already removed it from the
        // keeper.
        onCloseImmediate([] { PVPRoomHelper::toast(kRoomGone); });
        return;
    }
    const LocalPVPRoom* room = keeper->room();
    // The gold is compared with the cost recorded in the room, not with the map row's cost read
    // above. Nothing is deducted.
    if (room && User::instance().userCurrency().canDecreaseGold(room->cost)) {
        // The waiting room takes over the session: this window stops listening without ending it.
        removeNetworkResult();
        const eRoomType roomType = m_roomType;
        onCloseImmediate([roomType, mapId] {
            UIPVPRoomWindowCreateData data;
            data.isMaster = false;
            data.roomType = roomType;
            data.pvpMapId = mapId;
            GameUIManager::instance()->openPVPRoomWindow(data);
        });
        return;
    }
    PVPRoomHelper::toast(kNotEnoughGold);
}

void UIPVPRoomInfoWindow::addNetworkResult() {
    // Join mode subscribes on opening and create mode on the press; the check keeps an existing
    // subscription in place.
    if (m_listener.listening()) return;
    // The callback looks the window up through the Ref for each result and drops the result when
    // there is no window to be had.
    Engine::Ref<UIPVPRoomInfoWindow> self(this);
    m_listener.add([self](const std::shared_ptr<INetResult>& result) {
        if (UIPVPRoomInfoWindow* w = self.get()) w->onNetworkResult(result);
    });
}

// For ending the match set-up; use removeNetworkResult alone when the waiting room is to keep the
// session and the room.
void UIPVPRoomInfoWindow::disconnect() { PVPRoomHelper::disconnect(m_listener); }

// Handles three results: the room was created, the other player left, or the session shut down.
// Other types only take the loading display down.
void UIPVPRoomInfoWindow::onNetworkResult(const std::shared_ptr<INetResult>& result) {
    LoadingHelper::stopLoadingDefault(true, nullptr);
    if (!result) return;
    switch (result->resultType()) {
    case NetResultType::CreateFriendRoomResult: {
        // The cast is unchecked and relies on resultType naming the concrete class.
        const auto* created = static_cast<const CreateFriendRoomResult*>(result.get());
        if (!m_hasCurMapNode) return;
        // The waiting room takes the session over from here.
        removeNetworkResult();
        const int roomNumber = created->roomNumber;
        const int mapId = *m_curMapNode;
        // The number is stored in the local room before the waiting room window opens, and it is
        // also passed along in the create data.
        if (IPVPRoomKeeper* keeper = PVPRoomHelper::keeper())
            if (LocalPVPRoom* room = keeper->room()) room->roomNumber = roomNumber;
        const bool isMaster = m_isMaster;
        const eRoomType roomType = m_roomType;
        onCloseImmediate([isMaster, roomType, roomNumber, mapId] {
            UIPVPRoomWindowCreateData data;
            data.isMaster = isMaster;
            data.roomType = roomType;
            data.roomNumber = roomNumber;
            data.pvpMapId = mapId;
            GameUIManager::instance()->openPVPRoomWindow(data);
        });
        break;
    }
    case NetResultType::PlayerLeftResult:
        Corvex::Console::trace("[NetResultType]: {0}", std::string(Engine::enumName(result->resultType())));
        // The window stays open after this. The flag makes the next join press close it with the
        // kRoomGone toast.
        disconnect();
        m_isInvailedRoom = true;
        break;
    case NetResultType::ShutDownResult: {
        const auto* shutDown = static_cast<const ShutDownResult*>(result.get());
        Corvex::Console::trace("[NetResultType]: {0}", std::string(Engine::enumName(result->resultType())));
        Corvex::Console::trace("[NetResultType Error]: {0}", std::string(errorReasonName(shutDown->errorReason)));
        disconnect();
        // Only a friend match reacts further: the creator's window closes with the kCreateFailed
        // toast, while the joiner's stays open until the next press.
        if (m_roomType != eRoomType::FriendMatch) break;
        if (m_isMaster) {
            m_isSent = false;
            onCloseImmediate([] { PVPRoomHelper::toast(kCreateFailed); });
        } else {
            m_isInvailedRoom = true;
        }
        break;
    }
    default: break;
    }
}

void UIPVPRoomInfoWindow::onClose(std::function<void()> lastCallback) {
    // Backing out ends the session and drops the room, including one whose create command is still
    // unanswered. A repeated call during closing goes straight to the base class and does not
    // disconnect again.
    if (!isClosing()) disconnect();
    UIGameWindow::onClose(std::move(lastCallback));
}

void UIPVPRoomInfoWindow::Dispose(bool disposing) {
    // Only the listener is dropped here. Ending the session at this point could cut off a waiting
    // room that has already taken it over.
    if (disposing) removeNetworkResult();
    UIGameWindow::Dispose(disposing);
}
