// The PVP lobby: its counter, the ranking lock, the gates of create and join in their order, the
// first-visit chain and the high-score notice.
#include <gtest/gtest.h>

#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/Window/UIItemGivementWindow/UIItemGivementWindow.h"
#include "Scripts/UI/Window/UIPVPLobbyWindow/UIPVPLobbyWindow.h"
#include "Scripts/UI/Window/UIPVPRoomInfoWindow/UIPVPRoomInfoWindow.h"
#include "Scripts/UI/Window/UIShopWindow/UIShopWindow.h"
#include "Scripts/Constant/GameConstants.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserPVPSettings.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserTicket.h"
#include "tests/Scripts/UIPVPRoom/PVPRoomFixture.h"

namespace {


// The lobby reads the player's state as it opens, so the tests set counts, tickets and flags first
// and then open it, closing and reopening it to see a change.
class PVPLobbyWindowTest : public PVPRoomTest::PVPRoomFixture {
protected:
    // The result can be null, so each test asserts it before use.
    UIPVPLobbyWindow* open() {
        UIGameWindowCreateData data;
        manager->openPVPLobbyWindow(data, true);
        frames(6);  // the fade-in and the open event
        return window<UIPVPLobbyWindow>(eWindow::PVPLobbyWindow);
    }
    // Null for a null window as well as for a path that is not there.
    Engine::Object* find(UIPVPLobbyWindow* w, const std::string& path) const {
        Engine::Transform* t = w ? w->object()->transform()->find(path) : nullptr;
        return t ? t->object() : nullptr;
    }
    // The due reset is applied before the count is set. Otherwise opening the lobby could run it
    // afterwards and turn a wanted 0 back into the daily five.
    static void setFreeCreations(int n) {
        UserPVPSettings& settings = User::instance().userPVPSettings();
        settings.checkThenApplyResetWork();
        settings.setRoomCreateableCount(n);
    }
    // Takes the toast away too, which lets a test that reopens the lobby tell a new notice from an
    // old one. The frames let the closing finish before the next open.
    void closeTopWindows() {
        manager->closeAllWindows();
        frames(3);
    }
};

TEST_F(PVPLobbyWindowTest, TheCounterShowsFreeCreationsOrTicketsWithTheIcon) {
    // The day's refill gives the common table's five.
    UIPVPLobbyWindow* lobby = open();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(textOf(lobby->m_textRoomCreateCount), "5/5");
    EXPECT_FALSE(activeOf(lobby->m_objTicketIcon));
    EXPECT_FALSE(activeOf(lobby->m_objRandomButton));
    EXPECT_TRUE(activeOf(lobby->m_objInvitationEventPanel));
    EXPECT_TRUE(logged("Pvp_OpenLobby"));
    shot("pvp_lobby");
    closeTopWindows();

    // No free creation left: the tickets against the ticket row's maximum, with the icon.
    setFreeCreations(0);
    user().userTicket().setTicket(1, 3);
    // Goes with the invitation panel, not the counter: the panel is expected in the first opening,
    // where the reward is still open, and gone in the second.
    user().userProfile().isRewardedPVPInvitation = true;
    lobby = open();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(textOf(lobby->m_textRoomCreateCount), "3/10");
    EXPECT_TRUE(activeOf(lobby->m_objTicketIcon));
    EXPECT_FALSE(activeOf(lobby->m_objInvitationEventPanel));
    shot("pvp_lobby_tickets");
}

TEST_F(PVPLobbyWindowTest, TheRankingIsLockedBelowItsRodLevelAndNeedsTheInternet) {
    UIPVPLobbyWindow* lobby = open();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(activeOf(lobby->m_objRankingLockPanel));
    EXPECT_TRUE(activeOf(lobby->m_objRankingLockMarker));
    // Called directly instead of tapped, so that the handler itself has to refuse and not just the
    // panel lying over the button.
    lobby->onOpenRanking();
    frames(3);
    EXPECT_FALSE(isOpen(eWindow::PVPRankingWindow));
    closeTopWindows();

    // Four upgrades from level 1 give 5, the level at which the lock is expected to be gone. The
    // assert catches a different starting level before the lobby is blamed for it.
    for (int i = 0; i < 4; ++i) user().userRod().upgrade();
    ASSERT_EQ(user().userRod().level(), 5);
    lobby = open();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(activeOf(lobby->m_objRankingLockPanel));
    Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
    lobby->onOpenRanking();
    frames(2);
    EXPECT_EQ(toastText(), StringHelper::get(2065));
    EXPECT_FALSE(isOpen(eWindow::PVPRankingWindow));
    manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow)->onCloseImmediate();
    frames(2);
    // The same lobby is used again without reopening: the connection is checked at each press, not
    // once when the window opens.
    Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    tap(find(lobby, "Panel/Ranking"));
    frames(3);
    EXPECT_TRUE(isOpen(eWindow::PVPRankingWindow));
}

// Each row: what holds, then what create and join each end in. The first gate that applies ends the handler.
struct GateCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters and digits.
    const char* name;
    bool internet;
    // Written to the remote config only when true; a false row leaves the key unset.
    bool notAvailable;
    long long packetVersion;  // < 0: no remote value at all
    int freeCreations;
    int tickets;
    // Null means that none of the four windows the test looks for may open.
    const char* createOpens;  // the window create ends in
    const char* joinOpens;
    // A string id, expected for create and join alike.
    int toast;                // 0: none
};

// googletest finds this by argument-dependent lookup, so it has to stay in GateCase's namespace.
// Failures then show the row's name instead of its raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class PVPLobbyGateTest : public PVPLobbyWindowTest, public ::testing::WithParamInterface<GateCase> {};

// The order shows in rows where several gates would apply. NoInternet is also offline and has the
// newer packet 3, yet ends in toast 2065, so the connection comes first. PVPOffline has packet 3
// too and ends in 30046, so that gate comes before the version.
TEST_P(PVPLobbyGateTest, CreateAndJoinPassTheirGatesInOrder) {
    const GateCase& c = GetParam();
    // Set once for both rounds; this works because neither create nor join spends anything at this
    // point.
    setFreeCreations(c.freeCreations);
    user().userTicket().setTicket(1, c.tickets);
    Engine::Network::overrideReachability(c.internet ? Engine::eNetworkReachability::ReachableViaLocalAreaNetwork
                                                     : Engine::eNetworkReachability::NotReachable);
    if (c.notAvailable) GameRemoteConfig::setBool("PVP_Not_Available_Message", true);
    if (c.packetVersion >= 0) GameRemoteConfig::setLong("PVP_Packet_Version_Update_Message", c.packetVersion);
    const int gold = static_cast<int>(user().userCurrency().gold());

    // Each round opens its own lobby and closes everything at its end, so a window opened by
    // create cannot count for join.
    for (bool create : {true, false}) {
        SCOPED_TRACE(create ? "create" : "join");
        UIPVPLobbyWindow* lobby = open();
        ASSERT_NE(lobby, nullptr);
        tap(find(lobby, create ? "Panel/CreateRoom" : "Panel/JoinRoom"));
        frames(4);
        const char* expected = create ? c.createOpens : c.joinOpens;
        if (expected) {
            EXPECT_TRUE(isOpen(expected)) << expected;
        }
        // The other windows must stay shut, so a handler that went on after its gate would be
        // caught. Names are compared as strings, since comparing the pointers would not compare
        // the text.
        for (const char* other : {eWindow::PVPRoomInfoWindow, eWindow::PVPInviteCodeWindow, eWindow::MessageWindow,
                                  eWindow::UpdateMessageWindow})
            if (!expected || std::string(other) != expected) {
                EXPECT_FALSE(isOpen(other)) << other;
            }
        // Create is always checked for its toast; join is too unless create ended in the message
        // window. Null becomes "" first because a std::string must not be built from a null
        // pointer. For NoInternet, "" differs from the message window's name, so both rounds are
        // checked.
        if (c.toast && (create || std::string(c.createOpens ? c.createOpens : "") != eWindow::MessageWindow)) {
            EXPECT_EQ(toastText(), StringHelper::get(c.toast));
        }
        if (expected && std::string(expected) == eWindow::UpdateMessageWindow) {
            EXPECT_EQ(updateMessageText(), StringHelper::get(30047));
        }
        if (expected && std::string(expected) == eWindow::MessageWindow) {
            EXPECT_EQ(messageText(), StringHelper::get(30007, {StringHelper::get(20082)}) + "\n" + StringHelper::get(2136));
        }
        closeTopWindows();
    }
    // A refused gate changes nothing of the player.
    EXPECT_EQ(user().userPVPSettings().roomCreateableCount(), c.freeCreations);
    // Holds for the rows that pass as well: opening the set-up costs nothing yet, so TicketsOnly
    // still ends with its 3 tickets.
    EXPECT_EQ(user().userTicket().getCount(1), c.tickets);
    EXPECT_EQ(user().userCurrency().gold(), gold);
}

// Remote packet 3 is stopped and 2 passes, as does -1, which writes no value at all. With 0 free
// creations, 3 tickets are enough for create. With neither, only create is stopped; join still
// reaches the invite code window, as joining needs no payment here.
INSTANTIATE_TEST_SUITE_P(
    Gates, PVPLobbyGateTest,
    ::testing::Values(
        GateCase{"NoInternet", false, true, 3, 5, 0, nullptr, nullptr, 2065},
        GateCase{"PVPOffline", true, true, 3, 5, 0, nullptr, nullptr, 30046},
        GateCase{"NewerPacket", true, false, 3, 5, 0, eWindow::UpdateMessageWindow, eWindow::UpdateMessageWindow, 0},
        GateCase{"SamePacket", true, false, 2, 5, 0, eWindow::PVPRoomInfoWindow, eWindow::PVPInviteCodeWindow, 0},
        GateCase{"NoRemoteValue", true, false, -1, 5, 0, eWindow::PVPRoomInfoWindow, eWindow::PVPInviteCodeWindow, 0},
        GateCase{"TicketsOnly", true, false, 2, 0, 3, eWindow::PVPRoomInfoWindow, eWindow::PVPInviteCodeWindow, 0},
        GateCase{"NothingToPayWith", true, false, 2, 0, 0, eWindow::MessageWindow, eWindow::PVPInviteCodeWindow, 0}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(PVPLobbyWindowTest, WithNothingToPayWithYesOpensTheShopOnTheTicketTab) {
    setFreeCreations(0);
    user().userTicket().setTicket(1, 0);
    UIPVPLobbyWindow* lobby = open();
    ASSERT_NE(lobby, nullptr);
    lobby->onCreateRoom();
    frames(4);
    auto* message = window<UIMessageWindow>(eWindow::MessageWindow);
    ASSERT_NE(message, nullptr);
    shot("pvp_lobby_no_ticket");
    message->onClickYes();
    frames(6);
    auto* shop = window<UIShopWindow>(eWindow::ShopWindow);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->tab(), nullptr);
    // Checks the tab as well as the shop, since the player was sent here for tickets.
    EXPECT_EQ(shop->tab()->selectTabItemId(), static_cast<int>(eShopTab::Ticket));
    // The shop closes every other window, the lobby too.
    EXPECT_FALSE(isOpen(eWindow::PVPLobbyWindow));
}

TEST_F(PVPLobbyWindowTest, CreateOpensTheSetUpAsMasterOfAFriendRoom) {
    UIPVPLobbyWindow* lobby = open();
    ASSERT_NE(lobby, nullptr);
    tap(find(lobby, "Panel/CreateRoom"));
    frames(4);
    auto* setUp = window<UIPVPRoomInfoWindow>(eWindow::PVPRoomInfoWindow);
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(textOf(setUp->m_textTitle), StringHelper::get(20004));
    EXPECT_TRUE(activeOf(setUp->m_btnCreateRoom));
    EXPECT_FALSE(activeOf(setUp->m_btnJoinRoom));
    // The random handler does nothing.
    lobby->onCreateRandomRoom();
    frames(2);
    // The lobby and the set-up: create leaves the lobby open underneath, and the random handler
    // adds no third window.
    EXPECT_EQ(manager->windowCount(), 2);
}

// Closing the guide brings up the gift, and taking the gift adds the 3 tickets and sets the flag.
// Both flags are prepared together so that the first visit has to choose between the chain and the
// notice.
TEST_F(PVPLobbyWindowTest, TheFirstVisitGivesTheTicketsOnceAndSavesTheFlagAtTheGet) {
    user().userInfo().setIsShowedFirstPVP(false);
    user().userProfile().isHighScoreRenewal = true;
    UIPVPLobbyWindow* lobby = open();
    ASSERT_NE(lobby, nullptr);
    auto* guide = window<UIGameWindow>(eWindow::PVPGuideWindow);
    ASSERT_NE(guide, nullptr);
    // The chain pre-empts the high-score notice.
    EXPECT_EQ(toastText(), "");
    guide->onCloseImmediate();
    frames(4);
    auto* gift = window<UIItemGivementWindow>(eWindow::ItemGivementWindow);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->itemId(), 3);
    EXPECT_EQ(gift->itemCount(), 3);
    EXPECT_EQ(textOf(gift->m_textTitle), StringHelper::get(20081));
    // Still false while the gift is on screen: the guide alone does not count as the visit, so
    // leaving here would not use up the gift.
    EXPECT_FALSE(user().userInfo().isShowedFirstPVP());
    gift->onGetItem();
    frames(6);
    EXPECT_TRUE(user().userInfo().isShowedFirstPVP());
    EXPECT_EQ(user().userTicket().getCount(1), 3);
    // Written at the get, not at some later save.
    auto record = stored<UserInfoData>(eUserDataKey::Info);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isShowedFirstPVP);
    closeTopWindows();

    // The next visit: the notice, once, and the cleared flag written at once.
    lobby = open();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(isOpen(eWindow::PVPGuideWindow));
    EXPECT_EQ(toastText(), StringHelper::get(20049));
    EXPECT_FALSE(user().userProfile().isHighScoreRenewal);
    closeTopWindows();
    // The second visit cleared the flag and its toast was closed with the other windows, so a text
    // here could only come from a repeated notice.
    lobby = open();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(toastText(), "");
}

TEST_F(PVPLobbyWindowTest, TheChatServerLinkFollowsTheAppLanguage) {
    UIPVPLobbyWindow* lobby = open();
    ASSERT_NE(lobby, nullptr);
    // A reference to the shared setting: writing through it changes what the open lobby reads at
    // its next press. German has no link of its own and falls back to the English one.
    auto& language = GameSettings::instance().app().language;
    const eLanguage kept = language;
    struct Case { eLanguage language; const std::string& url; };
    for (const Case& c : {Case{eLanguage::Kr, GameConstants::DiscordUrl_Kr}, Case{eLanguage::Jp, GameConstants::DiscordUrl_Jp},
                          Case{eLanguage::En, GameConstants::DiscordUrl_En}, Case{eLanguage::De, GameConstants::DiscordUrl_En}}) {
        language = c.language;
        // Emptied in each round, so the size of 1 below counts this press alone. That check is an
        // assert because front() on an empty list is undefined.
        Engine::AndroidBridge::clearOpenedUrls();
        lobby->onDiscord();
        ASSERT_EQ(Engine::AndroidBridge::openedUrls().size(), 1u);
        EXPECT_EQ(Engine::AndroidBridge::openedUrls().front().url, c.url);
    }
    language = kept;
}

}  // namespace
