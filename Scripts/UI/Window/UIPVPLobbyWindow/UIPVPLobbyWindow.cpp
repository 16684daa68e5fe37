/*
 * Shows what the player can do in PVP at the moment the lobby opens, then sends each button to its
 * window. initialize fills the counter, the ranking lock and the panels; onDoneOpenEvent shows
 * either the first-visit guide and gift or a pending high-score notice. Creating and joining a
 * room both pass passNetworkGates first, while the ranking tests connection and rod level itself.
 * Presses read the user's counts and level anew and do not rely on what initialize displayed.
 */
#include "Scripts/UI/Window/UIPVPLobbyWindow/UIPVPLobbyWindow.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/ApplicationHelper.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Analytics/RemoteKeys.h"
#include "Scripts/Constant/GameConstants.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/WindowMsg.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserPVPSettings.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserTicket.h"

namespace {
const Engine::TemplateFields<UIPVPLobbyWindow> kTemplateFields =
    Engine::TemplateFields<UIPVPLobbyWindow>("UIPVPLobbyWindow")
        .base<UIGameWindow>()
        .field("m_textRoomCreateCount", &UIPVPLobbyWindow::m_textRoomCreateCount)
        .field("m_objTicketIcon", &UIPVPLobbyWindow::m_objTicketIcon)
        .field("m_objInvitationEventPanel", &UIPVPLobbyWindow::m_objInvitationEventPanel)
        .field("m_objRandomButton", &UIPVPLobbyWindow::m_objRandomButton)
        .field("m_objRankingLockPanel", &UIPVPLobbyWindow::m_objRankingLockPanel)
        .field("m_objRankingLockMarker", &UIPVPLobbyWindow::m_objRankingLockMarker)
        .method("onCreateRoom", &UIPVPLobbyWindow::onCreateRoom)
        .method("onJoinRoom", &UIPVPLobbyWindow::onJoinRoom)
        .method("onCreateRandomRoom", &UIPVPLobbyWindow::onCreateRandomRoom)
        .method("onOpenRanking", &UIPVPLobbyWindow::onOpenRanking)
        .method("onOpenShop", &UIPVPLobbyWindow::onOpenShop)
        .method("onOpenPVPTipWindow", &UIPVPLobbyWindow::onOpenPVPTipWindow)
        .method("onOpenPVPInvitationEventWindow", &UIPVPLobbyWindow::onOpenPVPInvitationEventWindow)
        .method("onDiscord", &UIPVPLobbyWindow::onDiscord);

// String ids. kCounterString takes two numbers, current and maximum; kNotEnoughString takes the
// name of what is short; the others take no values.
constexpr int kCounterString = 20006;
constexpr int kNoInternetString = 2065;
constexpr int kNotAvailableString = 30046;
constexpr int kUpdateString = 30047;
constexpr int kNotEnoughString = 30007;
constexpr int kTicketNameString = 20082;
constexpr int kGoShopString = 2136;
constexpr int kGiftTitleString = 20081;
constexpr int kHighScoreString = 20049;

void showObject(const Engine::Ref<Engine::Object>& object, bool active) {
    if (Engine::Object* o = object.get()) o->setActive(active);
}
int commonInt(eCommon id) { return GameTableManager::instance().getCommonIntValue(id); }
int pvpTicketCount() { return User::instance().userTicket().getCount(static_cast<int>(eTicket::PVPTicket)); }
long long remotePacketVersion() {
    return GameRemoteConfig::getLong(RemoteKeys::PVPPacketVersionUpdateMessage, 0);
}
}  // namespace

// Reports template fields left unset. The code that uses them skips an empty Ref, so a missing one
// costs only its own part of the lobby.
void UIPVPLobbyWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_textRoomCreateCount.empty(), "UIPVPLobbyWindow m_textRoomCreateCount is null");
    Corvex::Console::check(!m_objTicketIcon.empty(), "UIPVPLobbyWindow m_objTicketIcon is null");
    Corvex::Console::check(!m_objInvitationEventPanel.empty(), "UIPVPLobbyWindow m_objInvitationEventPanel is null");
    Corvex::Console::check(!m_objRandomButton.empty(), "UIPVPLobbyWindow m_objRandomButton is null");
    Corvex::Console::check(!m_objRankingLockPanel.empty(), "UIPVPLobbyWindow m_objRankingLockPanel is null");
    Corvex::Console::check(!m_objRankingLockMarker.empty(), "UIPVPLobbyWindow m_objRankingLockMarker is null");
}

void UIPVPLobbyWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    User& user = User::instance();
    UserPVPSettings& settings = user.userPVPSettings();
    // Runs before any count is read: a pending reset applied later would leave the old count on
    // screen.
    settings.checkThenApplyResetWork();

    const int freeCount = settings.roomCreateableCount();
    std::string counter;
    // Free rooms are shown until used up, then tickets. With 2 free rooms and a limit of 5 the
    // counter gets 2 and 5 and no icon; with 0 free and 3 tickets it gets 3 and the ticket row's
    // maxCount, beside the icon.
    if (freeCount <= 0) {
        const auto* row = GameTableManager::instance().getRow<TicketRow>(eTable::Ticket, static_cast<int>(eTicket::PVPTicket));
        const int tickets = pvpTicketCount();
        // A negative ticket count shows as 0, and a missing row gives a maximum of 0.
        counter = StringHelper::get(kCounterString, {tickets < 0 ? 0 : tickets, row ? row->maxCount : 0});
        showObject(m_objTicketIcon, true);
    } else {
        counter = StringHelper::get(kCounterString, {freeCount, commonInt(eCommon::PVPRoomCreateableLimit)});
        showObject(m_objTicketIcon, false);
    }
    if (Engine::Text* text = m_textRoomCreateCount.get()) text->setText(counter);

    // Reaching the required level is enough: at a requirement of 5, level 4 is locked and level 5
    // is open. onOpenRanking repeats this test, so the two must change together.
    const bool locked = user.userRod().level() < commonInt(eCommon::RankingOpenRodLevel);
    showObject(m_objRankingLockMarker, locked);
    showObject(m_objRankingLockPanel, locked);
    showObject(m_objInvitationEventPanel, !user.userProfile().isRewardedPVPInvitation);
    // Hidden at every opening, whatever the template says.
    showObject(m_objRandomButton, false);
    GameServices::logEvent("Pvp_OpenLobby");
}

void UIPVPLobbyWindow::onDoneOpenEvent() {
    User& user = User::instance();
    // The early return leaves isHighScoreRenewal set, so that notice waits for a later opening.
    // The first-visit flag is raised in the gift's callback, not by the guide, so leaving before
    // the gift is taken brings the guide back.
    if (!user.userInfo().isShowedFirstPVP()) {
        UIGameWindowCreateData data;
        data.closeLastCallback = [] { openFirstTicketGift(); };
        GameUIManager::instance()->openPVPGuideWindow(data);
        return;
    }
    UserProfile& profile = user.userProfile();
    if (profile.isHighScoreRenewal) {
        toast(kHighScoreString);
        profile.isHighScoreRenewal = false;
        // Written at once: a notice shown is never shown again after a restart.
        profile.saveData();
    }
}

// Runs from the guide's close callback without a lobby pointer, so it does not depend on the lobby
// still being open.
void UIPVPLobbyWindow::openFirstTicketGift() {
    UIItemGivementWindowCreateData data;
    data.itemId = commonInt(eCommon::FirstPVPTicketItemId);
    data.itemCount = commonInt(eCommon::FirstPVPTicketCount);
    data.title = StringHelper::get(kGiftTitleString);
    data.getCallback = [] {
        // Saved at once (the flag's setter writes the module): a gift taken is never offered again.
        User::instance().userInfo().setIsShowedFirstPVP(true);
        GameServices::logEvent("Pvp_Play", "Pvp_Tier_1", "Count");
    };
    GameUIManager::instance()->openItemGivementWindow(data);
}

// The order decides which single message appears: no connection first, then the remote switch,
// then the version.
bool UIPVPLobbyWindow::passNetworkGates() {
    if (!Corvex::SystemHelper::isInternetReachable()) {
        toast(kNoInternetString);
        return false;
    }
    if (GameRemoteConfig::getBool(RemoteKeys::PVPNotAvailableMessage, false)) {
        toast(kNotAvailableString);
        return false;
    }
    // Only a higher remote version stops the player: if kPacketVersion were 4, a remote 5 would
    // ask for the update while 4 or lower would pass. A missing remote value reads as 0.
    if (remotePacketVersion() > kPacketVersion) {
        openUpdateMessage();
        return false;
    }
    return true;
}

void UIPVPLobbyWindow::onCreateRoom() {
    if (!passNetworkGates()) return;
    // Either one is enough. The test only opens the way; neither count changes here.
    if (User::instance().userPVPSettings().roomCreateableCount() > 0 || pvpTicketCount() > 0) {
        UIPVPRoomInfoWindowCreateData data;
        data.isMaster = true;
        data.roomType = eRoomType::FriendMatch;
        GameUIManager::instance()->openPVPRoomInfoWindow(data);
        return;
    }
    // The ticket name is put into the not-enough text, and the shop line follows below it.
    const std::string desc =
        StringHelper::get(kNotEnoughString, {StringHelper::get(kTicketNameString)}) + "\n" + StringHelper::get(kGoShopString);
    MsgYesNoMessageWindow(
        desc,
        [] {
            UIShopWindowCreateData data;
            data.tabType = static_cast<int>(eShopTab::Ticket);
            GameUIManager::instance()->openShopWindow(data);
        },
        nullptr, nullptr, false, false, 0, 0.0f);
}

void UIPVPLobbyWindow::onJoinRoom() {
    if (!passNetworkGates()) return;
    UIGameWindowCreateData data;
    GameUIManager::instance()->openPVPInviteCodeWindow(data);
}

// Not behind passNetworkGates: the remote switch and the version hold back rooms, not the ranking.
void UIPVPLobbyWindow::onOpenRanking() {
    if (!Corvex::SystemHelper::isInternetReachable()) {
        toast(kNoInternetString);
        return;
    }
    // The lock panel already says why.
    if (User::instance().userRod().level() < commonInt(eCommon::RankingOpenRodLevel)) return;
    UIGameWindowCreateData data;
    GameUIManager::instance()->openPVPRankingWindow(data);
}

void UIPVPLobbyWindow::onOpenShop() {
    // The PVP shop opens on its first tab, the icons.
    UIGameWindowCreateData data;
    GameUIManager::instance()->openPVPShopWindow(data);
}

void UIPVPLobbyWindow::onOpenPVPTipWindow() {
    UIGameWindowCreateData data;
    GameUIManager::instance()->openPVPTipWindow(data);
}

void UIPVPLobbyWindow::onOpenPVPInvitationEventWindow() {
    UIGameWindowCreateData data;
    GameUIManager::instance()->openPVPInvitationEventWindow(data);
}

void UIPVPLobbyWindow::onDiscord() {
    // Languages other than Kr and Jp share the English address.
    switch (GameSettings::instance().app().language) {
    case eLanguage::Kr: Corvex::ApplicationHelper::openUrl(GameConstants::DiscordUrl_Kr); break;
    case eLanguage::Jp: Corvex::ApplicationHelper::openUrl(GameConstants::DiscordUrl_Jp); break;
    default: Corvex::ApplicationHelper::openUrl(GameConstants::DiscordUrl_En); break;
    }
}

void UIPVPLobbyWindow::toast(int stringId) {
    GameUIManager::instance()->openToastWindow(StringHelper::get(stringId), nullptr, 1.0f, true);
}

void UIPVPLobbyWindow::openUpdateMessage() {
    // The package name is read when the callback runs, not when the message opens.
    MsgUpdateMessageWindow(
        StringHelper::get(kUpdateString),
        [] { Corvex::ApplicationHelper::openMarket(GameSettings::instance().dynamicLink().android.packageName); },
        nullptr, nullptr, false, false, 0, 0.0f);
}
