// The room's set-up window: the map carousel from map 1 over the active maps, the cost or the free label,
// the profile shown, the checks before creating, and the random mode's bot room.
#include <gtest/gtest.h>

#include "Scripts/Game/PVPGame/BotManager.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/Profile/UIUserStatus.h"
#include "Scripts/UI/Window/UIPVPRoomInfoWindow/UIPVPRoomInfoWindow.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomInvitePanel.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomPlayerPanel.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomWindow.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserProfile.h"
#include "tests/Scripts/UIPVPRoom/PVPRoomFixture.h"

namespace {

// Runs the set-up window without starting any match server, so whatever a test finds in the room
// keeper was put there by the client alone.
class PVPRoomInfoWindowTest : public PVPRoomTest::PVPRoomFixture {
protected:
    void SetUp() override {
        PVPRoomFixture::SetUp();
        // A fixed name and id let the tests tell this player's panel from the other side's.
        user().userProfile().userName = "Ari";
        user().userProfile().userId = "player-ari";
    }
    // The rows belong to the shared tables and outlive the test, so their flags are put back
    // before the rest is taken down.
    void TearDown() override {
        for (auto& [row, active] : m_kept) row->active = active;
        PVPRoomFixture::TearDown();
    }
    // Goes through the manager as the game does and gives the window half a second of clock time
    // (5 frames of 0.1 s). The result is checked for null by the callers.
    UIPVPRoomInfoWindow* open(bool isMaster, eRoomType type) {
        UIPVPRoomInfoWindowCreateData data;
        data.isMaster = isMaster;
        data.roomType = type;
        manager->openPVPRoomInfoWindow(data);
        frames(5);
        return window<UIPVPRoomInfoWindow>(eWindow::PVPRoomInfoWindow);
    }
    // Switches a map row on or off for this test.
    void setActive(int mapId, bool active) {
        // The table hands out const rows; the cast writes into the shared row itself, which is why
        // its old flag is kept before the change. The tests call this before open(), so the window
        // is built from the changed table.
        auto* row = const_cast<PVPMapRow*>(GameTableManager::instance().getRow<PVPMapRow>(eTable::PVPMap, mapId));
        ASSERT_NE(row, nullptr);
        m_kept.emplace_back(row, row->active);
        row->active = active;
    }
    // The label is a component, so its object is asked whether it is visible; a missing label
    // counts as not shown.
    static bool costShown(UIPVPRoomInfoWindow* w) { return w->m_textMapCost && w->m_textMapCost->object()->activeInHierarchy(); }

    // Each changed row with the flag it had before, for TearDown.
    std::vector<std::pair<PVPMapRow*, bool>> m_kept;
};

// With two maps to browse, each end hides one arrow: map 1 has no previous button and map 2 no
// next one. The free label and the cost exclude each other, and stepping back returns to map 1.
TEST_F(PVPRoomInfoWindowTest, TheMasterBrowsesTheActiveMapsFromMapOneWithTheFreeLabelOrTheCost) {
    UIPVPRoomInfoWindow* w = open(true, eRoomType::FriendMatch);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textOf(w->m_textTitle), StringHelper::get(20004));
    EXPECT_EQ(textOf(w->m_textUserName), "Ari");
    EXPECT_EQ(w->currentMapId(), 1);
    // Map 1 is free; its rewards grouped.
    EXPECT_EQ(textOf(w->m_textMapName), StringHelper::get(122001));
    EXPECT_TRUE(activeOf(w->m_objFreeText));
    EXPECT_FALSE(costShown(w));
    EXPECT_EQ(textOf(w->m_textMapRewardGold), "500");
    EXPECT_EQ(textOf(w->m_textMapRewardPoint), "20");
    EXPECT_FALSE(activeOf(w->m_btnPrevMap));
    EXPECT_TRUE(activeOf(w->m_btnNextMap));
    EXPECT_EQ(w->m_rodStatus->m_textCount->text(), "Lv.1");
    shot("pvp_room_info_create");

    tap(w->m_btnNextMap.get());
    EXPECT_EQ(w->currentMapId(), 2);
    EXPECT_FALSE(activeOf(w->m_objFreeText));
    EXPECT_TRUE(costShown(w));
    EXPECT_EQ(textOf(w->m_textMapCost), "300");
    // The comma shows the digit grouping, which map 1's 500 is too short to prove.
    EXPECT_EQ(textOf(w->m_textMapRewardGold), "1,500");
    EXPECT_TRUE(activeOf(w->m_btnPrevMap));
    EXPECT_FALSE(activeOf(w->m_btnNextMap));
    shot("pvp_room_info_create_cost");
    tap(w->m_btnPrevMap.get());
    EXPECT_EQ(w->currentMapId(), 1);
}

// On map 1 the next button is visible even with no other active row, so its handler has to cope
// with having no target: the press leaves the id at 1.
TEST_F(PVPRoomInfoWindowTest, WithOnlyMapOneActiveTheNextButtonShowsButGoesNowhere) {
    setActive(2, false);
    UIPVPRoomInfoWindow* w = open(true, eRoomType::FriendMatch);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(activeOf(w->m_btnPrevMap));
    EXPECT_TRUE(activeOf(w->m_btnNextMap));
    tap(w->m_btnNextMap.get());
    EXPECT_EQ(w->currentMapId(), 1);
}

// The carousel starts from map 1 and doesn't fall back to map 2 when that row is off, so the
// current id is an empty optional. Create then returns silently, with no room, no toast and the
// window still open.
TEST_F(PVPRoomInfoWindowTest, WithoutMapOneThereIsNoMapAndCreateDoesNothing) {
    setActive(1, false);
    UIPVPRoomInfoWindow* w = open(true, eRoomType::FriendMatch);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->currentMapId().has_value());
    tap(w->m_btnCreateRoom.get());
    frames(3);
    EXPECT_EQ(GameNetManager::instance().localPVPRoom(), nullptr);
    EXPECT_TRUE(isOpen(eWindow::PVPRoomInfoWindow));
    EXPECT_EQ(toastText(), "");
}

// Fixes the order of the two checks by letting both fail at first, then only the second.
TEST_F(PVPRoomInfoWindowTest, CreateChecksTheInternetThenTheEntryGold) {
    UIPVPRoomInfoWindow* w = open(true, eRoomType::FriendMatch);
    ASSERT_NE(w, nullptr);
    tap(w->m_btnNextMap.get());  // map 2 costs 300
    Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
    // With no gold and no network both checks would refuse map 2, so the toast tells which of them
    // runs first.
    user().userCurrency().setGold(0);
    tap(w->m_btnCreateRoom.get());
    EXPECT_EQ(toastText(), StringHelper::get(2065));
    // The first toast is closed, or toastText() could read the old message after the second press.
    manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow)->onCloseImmediate();
    frames(2);

    Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    // One short of the 300 that map 2 costs, the closest amount that must still be refused. A
    // refused press takes nothing, so 299 is also what remains.
    user().userCurrency().setGold(299);
    tap(w->m_btnCreateRoom.get());
    EXPECT_EQ(toastText(), StringHelper::get(20041));
    EXPECT_EQ(GameNetManager::instance().localPVPRoom(), nullptr);
    EXPECT_EQ(user().userCurrency().gold(), 299);
}

// A cost of 0 must pass the gold check with an empty wallet. The room is made during the press
// itself, before the server has answered, so it can be read without running a frame.
TEST_F(PVPRoomInfoWindowTest, AFreeMapCanBeCreatedWithNoGoldAndNothingIsPaid) {
    user().userCurrency().setGold(0);
    UIPVPRoomInfoWindow* w = open(true, eRoomType::FriendMatch);
    ASSERT_NE(w, nullptr);
    // Both presses before any frame: no server listens here, and its refusal must not come in between.
    w->onCreateOrJoin();
    const LocalPVPRoom* room = GameNetManager::instance().localPVPRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->isBotRoom);
    EXPECT_EQ(room->mapId, 1);
    EXPECT_EQ(room->cost, 0);
    EXPECT_EQ(room->ownPlayerData.userName, "Ari");
    EXPECT_EQ(user().userCurrency().gold(), 0);
    // Waiting for the session's answer: a second press sends nothing more.
    w->onCreateOrJoin();
    // The same pointer shows that the second press didn't replace the waiting room with a new one.
    EXPECT_EQ(GameNetManager::instance().localPVPRoom(), room);
    // Closing the window ends the session and drops the room.
    w->onClose();
    frames(5);
    EXPECT_EQ(GameNetManager::instance().localPVPRoom(), nullptr);
}

// A random match needs no server: pressing create builds a local room with a bot as the opponent,
// closes the set-up window and opens the waiting room with both sides ready.
TEST_F(PVPRoomInfoWindowTest, TheRandomModePreparesTheBotRoomAndItsWaitingRoomShowsBothSides) {
    UIPVPRoomInfoWindow* w = open(true, eRoomType::RandomMatch);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textOf(w->m_textTitle), StringHelper::get(20008));
    EXPECT_TRUE(activeOf(w->m_btnCreateRoom));
    EXPECT_FALSE(activeOf(w->m_btnJoinRoom));
    shot("pvp_room_info_random");
    // Moving to map 2 first makes the map id and the cost of 300 prove that the choice was carried
    // over, which map 1 with its cost of 0 wouldn't show as clearly.
    tap(w->m_btnNextMap.get());
    tap(w->m_btnCreateRoom.get());
    frames(5);
    EXPECT_FALSE(isOpen(eWindow::PVPRoomInfoWindow));
    const LocalPVPRoom* room = GameNetManager::instance().localPVPRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->isBotRoom);
    EXPECT_EQ(room->roomType, eRoomType::RandomMatch);
    EXPECT_EQ(room->mapId, 2);
    EXPECT_EQ(room->cost, 300);
    EXPECT_EQ(room->ownPlayerData.userId, "player-ari");
    EXPECT_TRUE(room->opponenetPlayerData.isBot);

    auto* waiting = window<UIPVPRoomWindow>(eWindow::PVPRoomWindow);
    ASSERT_NE(waiting, nullptr);
    // The bot has nothing to announce, so the room is ready for the start at once instead of
    // waiting as a friend room does.
    EXPECT_EQ(waiting->invitePanel()->curState(), static_cast<int>(UIPVPRoomInvitePanel::eState::MasterReady));
    EXPECT_EQ(waiting->masterPanel()->getState(), UIPVPRoomPlayerPanel::eState::Ready);
    EXPECT_EQ(waiting->opponentPanel()->getState(), UIPVPRoomPlayerPanel::eState::Ready);
    EXPECT_EQ(textOf(waiting->masterPanel()->m_textUserName), "Ari");
    // Text 30028 marks this player's side and 30029 the other one.
    EXPECT_EQ(textOf(waiting->masterPanel()->m_textTitle), StringHelper::get(30028));
    EXPECT_EQ(textOf(waiting->opponentPanel()->m_textUserName), BotManager::kNickName);
    EXPECT_EQ(textOf(waiting->opponentPanel()->m_textTitle), StringHelper::get(30029));
    EXPECT_TRUE(activeOf(waiting->invitePanel()->m_objGameStartButton));
    EXPECT_TRUE(waiting->invitePanel()->m_objGameStartButton->getComponent<Engine::Button>()->interactable());
    // No room number anyone could join: nothing to copy or share, no invitation bubble, and a stray copy
    // neither fills the clipboard nor counts as an invitation.
    EXPECT_FALSE(activeOf(waiting->invitePanel()->m_objInviteCodePanel));
    EXPECT_FALSE(activeOf(waiting->invitePanel()->m_objEventTextBubble));
    // Called directly because the panel is hidden and tap() would fail on a hidden target.
    waiting->invitePanel()->onCopyRoomNumber();
    waiting->invitePanel()->onShareRoomNumber();
    frames(1);
    EXPECT_EQ(Engine::Clipboard::getText(), "");
    // A counted invitation would set this flag, as copying the number does in a friend room.
    EXPECT_FALSE(user().userProfile().isFirstInvited);
    EXPECT_EQ(toastText(), "");
    shot("pvp_room_bot");
}

}  // namespace
