/*
 * Fills the room panel and drives its start button through a four-state machine. The window calls
 * initialize first, which writes the map and number texts and registers a begin handler for each
 * state, and then setState, which picks what is shown. A start press is accepted in MasterReady
 * alone and goes on to MasterStart, then either loads the map directly against a bot or sends the
 * start over the network. hasRoomToInvite decides in one place whether the room number may be
 * shown, copied or shared.
 */
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomInvitePanel.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Services/Clipboard.h"
#include "Engine/Time/TextFormat.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Scripts/Helper/QueryStringHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IPVPRoomKeeper.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/PVPRoomHelper.h"
#include "Scripts/UI/Window/UIWindowSpriteHelper.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserProfile.h"

using Kesh::Network::Tidecrest::NetManager;

namespace {
// The strings are the names the template binds by, so a member or handler renamed in C++ must keep
// its string unless the templates change with it.
const Engine::TemplateFields<UIPVPRoomInvitePanel> kTemplateFields =
    Engine::TemplateFields<UIPVPRoomInvitePanel>("UIPVPRoomInvitePanel")
        .field("m_textRoomNumber", &UIPVPRoomInvitePanel::m_textRoomNumber)
        .field("m_textMapRewardGold", &UIPVPRoomInvitePanel::m_textMapRewardGold)
        .field("m_textMapRewardPoint", &UIPVPRoomInvitePanel::m_textMapRewardPoint)
        .field("m_textMapName", &UIPVPRoomInvitePanel::m_textMapName)
        .field("m_imgMapIcon", &UIPVPRoomInvitePanel::m_imgMapIcon)
        .field("m_objGameStartButton", &UIPVPRoomInvitePanel::m_objGameStartButton)
        .field("m_objInviteCodePanel", &UIPVPRoomInvitePanel::m_objInviteCodePanel)
        .field("m_objWaitGamePanel", &UIPVPRoomInvitePanel::m_objWaitGamePanel)
        .field("m_objEventTextBubble", &UIPVPRoomInvitePanel::m_objEventTextBubble)
        .method("onStartGame", &UIPVPRoomInvitePanel::onStartGame)
        .method("onCopyRoomNumber", &UIPVPRoomInvitePanel::onCopyRoomNumber)
        .method("onShareRoomNumber", &UIPVPRoomInvitePanel::onShareRoomNumber);

constexpr int kCopied = 30005;
constexpr float kDisabledAlpha = 0.3f;

// An empty reference is skipped, so a template lacking one object still lets the rest of the panel
// update.
void showObject(const Engine::Ref<Engine::Object>& object, bool active) {
    if (Engine::Object* o = object.get()) o->setActive(active);
}
void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
// The result points into the keeper's room and is null without a keeper or a room. Use it at once
// and don't store it, because the room may be replaced.
const PVPPlayerData* opponentOfRoom() {
    IPVPRoomKeeper* keeper = GameServices::pvpRoomKeeper();
    const LocalPVPRoom* room = keeper ? keeper->room() : nullptr;
    return room ? &room->opponenetPlayerData : nullptr;
}
}  // namespace

// Each check names the field the template left empty. showObject, setText and setStartButton test
// their reference again on use and do not rely on these checks.
void UIPVPRoomInvitePanel::awake() {
    using Corvex::Console;
    Console::check(!m_textRoomNumber.empty(), "UIPVPRoomInvitePanel m_textRoomNumber is null");
    Console::check(!m_textMapRewardGold.empty(), "UIPVPRoomInvitePanel m_textMapRewardGold is null");
    Console::check(!m_textMapRewardPoint.empty(), "UIPVPRoomInvitePanel m_textMapRewardPoint is null");
    Console::check(!m_textMapName.empty(), "UIPVPRoomInvitePanel m_textMapName is null");
    Console::check(!m_imgMapIcon.empty(), "UIPVPRoomInvitePanel m_imgMapIcon is null");
    Console::check(!m_objGameStartButton.empty(), "UIPVPRoomInvitePanel m_objGameStartButton is null");
    Console::check(!m_objInviteCodePanel.empty(), "UIPVPRoomInvitePanel m_objInviteCodePanel is null");
    Console::check(!m_objWaitGamePanel.empty(), "UIPVPRoomInvitePanel m_objWaitGamePanel is null");
    Console::check(!m_objEventTextBubble.empty(), "UIPVPRoomInvitePanel m_objEventTextBubble is null");
}

// Sets no state itself: the window calls setState right after. The shared and copied marks are
// cleared because they belong to one room, and the window reads them when the app comes back to
// the front.
void UIPVPRoomInvitePanel::initialize(eRoomType roomType, bool isMaster, int roomNumber, int pvpMapId) {
    Corvex::UIPanel::initialize();
    m_roomType = roomType;
    m_isMaster = isMaster;
    m_roomNumber = roomNumber;
    m_pvpMapId = pvpMapId;
    m_isShared = false;
    m_isCopied = false;
    // Without a row for this map id the icon, name and rewards stay as they were; the room number
    // below is written in either case.
    if (const PVPMapRow* row = PVPRoomHelper::mapRow(pvpMapId)) {
        UIWindowSpriteHelper::setSprite(m_imgMapIcon.get(), row->iconName);
        setText(m_textMapName, StringHelper::get(row->mapNameId));
        // The pattern groups thousands and keeps a lone zero: 12500 shows as 12,500 and 0 as 0.
        setText(m_textMapRewardGold, Engine::TextFormat::format("{0:#,##0}", row->pvpWinRewardGold));
        setText(m_textMapRewardPoint, Engine::TextFormat::format("{0:#,##0}", row->pvpWinRewardPoint));
    }
    setText(m_textRoomNumber, std::to_string(roomNumber));
    // The cases have to be in place before the first setState. The handlers capture this, which
    // holds because the machine is a member of the panel.
    m_stateMachine.initialize();
    m_stateMachine.addCase(static_cast<int>(eState::MasterWait), {[this](const Corvex::StateArgs&) { onStateMasterWait_Begin(); }});
    m_stateMachine.addCase(static_cast<int>(eState::MasterReady), {[this](const Corvex::StateArgs&) { onStateMasterReady_Begin(); }});
    m_stateMachine.addCase(static_cast<int>(eState::MasterStart), {[this](const Corvex::StateArgs&) { onStateMasterStart_Begin(); }});
    m_stateMachine.addCase(static_cast<int>(eState::OpponentReady), {[this](const Corvex::StateArgs&) { onStateOpponentReady_Begin(); }});
    // The bubble needs a friend room with a number above 0 and a profile not yet marked as
    // rewarded. A friend room with number 0 hides it, as does a random match.
    showObject(m_objEventTextBubble, hasRoomToInvite() && !User::instance().userProfile().isRewardedPVPInvitation);
}

// A bot room has no number anyone could join: it shows no room number to copy or share.
bool UIPVPRoomInvitePanel::hasRoomToInvite() const { return m_roomType == eRoomType::FriendMatch && m_roomNumber > 0; }

// Leads to the begin handler registered under the same number, so MasterReady, value 1, runs
// onStateMasterReady_Begin.
void UIPVPRoomInvitePanel::setState(eState state) { m_stateMachine.setCase(static_cast<int>(state)); }

// Visibility and usability are set apart: (true, false) draws a greyed button at alpha 0.3, (true,
// true) a usable one at 1.0. The button and canvas group components are both optional, and one
// that is absent is skipped.
void UIPVPRoomInvitePanel::setStartButton(bool shown, bool interactable) {
    Engine::Object* button = m_objGameStartButton.get();
    if (!button) return;
    button->setActive(shown);
    if (auto* b = button->getComponent<Engine::Button>()) b->setInteractable(interactable);
    if (auto* group = button->getComponent<Engine::CanvasGroup>()) group->setAlpha(interactable ? 1.0f : kDisabledAlpha);
}

// The master has no opponent yet, so the number stays on view to be passed on and the button is
// visible but greyed.
void UIPVPRoomInvitePanel::onStateMasterWait_Begin() {
    showObject(m_objInviteCodePanel, hasRoomToInvite());
    showObject(m_objWaitGamePanel, false);
    setStartButton(true, false);
}

// The one state with a usable button. It must match the state test in onStartGame, or a lit button
// would do nothing.
void UIPVPRoomInvitePanel::onStateMasterReady_Begin() {
    showObject(m_objInviteCodePanel, hasRoomToInvite());
    showObject(m_objWaitGamePanel, false);
    setStartButton(true, true);
}

// Looks the same as MasterWait but is a separate state, so curState can tell a pressed start from
// a friend still awaited. The window also enters it when the start result arrives.
void UIPVPRoomInvitePanel::onStateMasterStart_Begin() {
    showObject(m_objInviteCodePanel, hasRoomToInvite());
    showObject(m_objWaitGamePanel, false);
    setStartButton(true, false);
}

// The joiner's look: no number to pass on and no start button, just the waiting panel.
void UIPVPRoomInvitePanel::onStateOpponentReady_Begin() {
    showObject(m_objInviteCodePanel, false);
    showObject(m_objWaitGamePanel, true);
    setStartButton(false, false);
}

void UIPVPRoomInvitePanel::onStartGame() {
    // One start per room: the first press greys the button before anything is sent, so a second press
    // (or a press of a button drawn as disabled) sends nothing.
    if (m_stateMachine.curType() != static_cast<int>(eState::MasterReady)) return;
    setState(eState::MasterStart);
    const PVPPlayerData* opponent = opponentOfRoom();
    // A bot has nobody to notify, so the map loads right here without a network message.
    if (opponent && opponent->isBot) {
        LoadingHelper::loadSceneLoadMap(eMapType::PVP, m_pvpMapId, true, false);
        return;
    }
    // Past the bot branch only a friend match has a player on the other side to send a start to.
    if (m_roomType != eRoomType::FriendMatch) return;
    const PVPMapRow* row = PVPRoomHelper::mapRow(m_pvpMapId);
    // No map is loaded here: the window does that on MasterPlayerStartResult. The message carries
    // the match time from the map row, or 0 when the row is missing.
    if (NetManager* net = NetManager::instance()) net->SendC_MasterPlayerStartGame(row ? row->pvpTime : 0.0f);
}

void UIPVPRoomInvitePanel::onCopyRoomNumber() {
    if (!hasRoomToInvite()) {
        Corvex::Console::error("UIPVPRoomInvitePanel: no room number to copy in this room");
        return;
    }
    // Read by the window on return to the app, where it turns the opponent slot from Invite to
    // Wait.
    m_isCopied = true;
    User::instance().userProfile().isFirstInvited = true;
    // Only the digits are copied, with no link or text around them: room 4821 gives "4821".
    Engine::Clipboard::setText(std::to_string(m_roomNumber));
    PVPRoomHelper::toast(kCopied);
    GameServices::logEvent("PvP_CodeCopy");
}

// Room 4821 adds the query pair rn=4821 to the configured deep link.
std::string UIPVPRoomInvitePanel::buildDeepLink(int roomNumber) {
    return QueryStringHelper::buildUrl(GameSettings::instance().dynamicLink().deepLink, {{"rn", std::to_string(roomNumber)}});
}

// The whole deep link travels as the value of the link parameter, one URL inside another. The keys
// starting with a carry the Android package and market address, those starting with i the iOS
// bundle, store id and store address; all of these values come from the settings.
std::string UIPVPRoomInvitePanel::buildLongLink(int roomNumber) {
    const auto& link = GameSettings::instance().dynamicLink();
    return QueryStringHelper::buildUrl(link.urlPrefix, {{"link", buildDeepLink(roomNumber)},
                                                        {"afl", link.android.marketUrl()},
                                                        {"apn", link.android.packageName},
                                                        {"ibi", link.ios.bundleId},
                                                        {"isi", link.ios.appStoreId},
                                                        {"ifl", link.ios.storeUrl()}});
}

// Refuses a room without a number before the loading display starts, so each start below is paired
// with the stop further down.
void UIPVPRoomInvitePanel::onShareRoomNumber() {
    if (!hasRoomToInvite()) {
        Corvex::Console::error("UIPVPRoomInvitePanel: no room number to share in this room");
        return;
    }
    User::instance().userProfile().isFirstInvited = true;
    LoadingHelper::startLoadingDefault(false);
    Corvex::Console::trace("long link: {0}", buildLongLink(m_roomNumber));
    // The link goes to no share sheet here, so no share completes.
    m_isShared = false;
    LoadingHelper::stopLoadingDefault(true, nullptr);
    GameServices::logEvent("PvP_CodeShare");
}

void UIPVPRoomInvitePanel::onApplicationPause(bool paused) {
    if (paused || !m_isShared) return;
    UserProfile& profile = User::instance().userProfile();
    if (profile.isRewardedPVPInvitation) return;
    profile.isRewardedPVPInvitation = true;
    const int icon = GameTableManager::instance().getCommonIntValue(eCommon::PVPInvitationRewardIconId);
    profile.acquireIcon(icon);
    GameServices::logEvent("Pvp_Item", "Pvp_Profile_Icon_Buy_" + std::to_string(icon), "Count");
    showObject(m_objEventTextBubble, false);
    UIGameWindowCreateData data;
    GameUIManager::instance()->openPVPInvitationRewardWindow(data);
}
