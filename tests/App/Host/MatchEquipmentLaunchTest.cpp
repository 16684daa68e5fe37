// In a bot match, the match equipment window opened through its opener: its option list offers no ads, and
// its close sends every ability slot to the match, the slot emptied in the window as item 0 (recorded off the
// network manager, where the commands go).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "App/InputPlayer.h"
#include "App/InputScript.h"
#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Scripts/Game/PVPGame/BotPVPGameController.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/PVPGame/PVPGame.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Scenes/PVPGameScene.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIOptionItemLayoutGroupItem.h"
#include "Scripts/UI/Window/UIPVPEquipmentWindow/UIPVPEquipmentWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserOptionItem.h"
#include "tests/support/TestSupport.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

using Kesh::Network::Tidecrest::NetManager;
using Pair = std::pair<int, int>;

// The fixture plays a bot match from launch and records what leaves NetManager's onEquipItemSent
// as (category, item id) pairs in the order sent. A test calls startBotMatch() first, then
// listen(), so the record begins once the match is at play.
class MatchEquipmentLaunchTest : public TestSupport::LaunchFixture {
protected:
    MatchEquipmentLaunchTest() : LaunchFixture("matchequipment") {}
    void TearDown() override {
        // The listener captures this, so it has to come off before the fixture goes away. The flag
        // covers a test that stopped before listen() ran and has nothing to remove.
        if (m_listening)
            if (NetManager* net = NetManager::instance()) net->onEquipItemSent.removeListener(m_listener);
        // The room goes while the game's state still stands; the base TearDown resets that state.
        GameNetManager::instance().removeLocalPVPRoom();
        LaunchFixture::TearDown();
    }
    static PVPGame* match() {
        PVPGame* game = nullptr;
        return GameManager::initialized() && GameManager::instance()->tryGetCurrentGame(game) ? game : nullptr;
    }
    // Null means the window is not open, so the tests poll this one helper both for its opening
    // and for its closing.
    static UIPVPEquipmentWindow* window() {
        return GameUIManager::initialized()
                   ? GameUIManager::instance()->getWindowByPath<UIPVPEquipmentWindow>(eWindow::PVPEquipmentWindow)
                   : nullptr;
    }
    // Call it once per test: a second call would overwrite m_listener, and TearDown could then
    // remove just the later of the two listeners.
    void listen() {
        m_listener = NetManager::instance()->onEquipItemSent.addListener(
            [this](int category, int itemId) { sent.emplace_back(category, itemId); });
        m_listening = true;
    }
    // Into a bot match at play; beforeMatch runs at the single game's idle, before the room is made.
    void startBotMatch(const std::function<void()>& beforeMatch = {}) {
        // A failed ASSERT returns from this helper alone, not from the test, and can leave m_flow
        // null. Callers therefore check HasFatalFailure() before going on.
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil(atIdle, 1500));
        // Runs ahead of createOwnData(), so items equipped here are already on the user when the
        // own player's data is made.
        if (beforeMatch) beforeMatch();
        LocalPVPRoom& room = GameNetManager::instance().createLocalPVPRoom();
        room.isBotRoom = true;
        room.mapId = 2;
        room.roomType = eRoomType::RandomMatch;
        room.ownPlayerData = PVPPlayerData::createOwnData();
        room.ownPlayerData.userId = "own-player";
        room.opponenetPlayerData = PVPPlayerData::createBotData();
        // A bot match ends when the internet goes.
    Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    // The launch to idle ran with the network set to NotReachable by SetUp, so the override has to
    // be in place before this load starts the match. The 2 repeats room.mapId.
    LoadingHelper::loadSceneLoadMap(eMapType::PVP, 2, true, false);
        ASSERT_TRUE(runUntil([] { return currentScene<PVPGameScene>() != nullptr && match() != nullptr; }, 900));
        m_flow = match()->botGameController();
        ASSERT_NE(m_flow, nullptr);
        // A lambda cannot capture a member by name; the local copy hands it the pointer without
        // capturing this.
        BotPVPGameController* flow = m_flow;
        ASSERT_TRUE(runUntil([flow] { return flow->isState(PVPGameController::eState::Play); }, 1500));
    }
    std::vector<Pair> sent;
    BotPVPGameController* m_flow = nullptr;

private:
    int m_listener = 0;
    bool m_listening = false;
};

TEST_F(MatchEquipmentLaunchTest, ClosingTheWindowInABotMatchSendsEverySlotWithTheEmptiedOneAsZero) {
    startBotMatch([] {
        UserOptionItem& options = User::instance().userOptionItem();
        options.acquire(2, 3);
        options.acquire(7, 2);
        options.equip(eAbilityType::BaitGuard, 2);
        options.equip(eAbilityType::BaitGrade, 7);
    });
    if (HasFatalFailure()) return;
    listen();

    UIGameWindowCreateData data;
    GameUIManager::instance()->openPVPEquipmentWindow(data);
    ASSERT_TRUE(runUntil([] { return window() != nullptr; }, 30));
    // Half a second of game time (30 frames of 1/60 s) passes before the list is read and the
    // picture taken.
    for (int i = 0; i < 30; ++i) frame();
    UIOptionItemLayoutGroup* list = window()->optionItemLayoutGroup();
    ASSERT_NE(list, nullptr);
    UIOptionItemLayoutGroupItem* hook = list->getItemByTableId(eAbilityType::BaitGrade, 7);
    UIOptionItemLayoutGroupItem* guard = list->getItemByTableId(eAbilityType::BaitGuard, 2);
    ASSERT_TRUE(hook && guard);
    EXPECT_FALSE(guard->m_btnAds->object()->activeInHierarchy());
    EXPECT_TRUE(guard->m_objEquippedPanel->activeInHierarchy());
    Engine::SoftwareRenderer::renderFrame();
    const char* dir = std::getenv("TIDECREST_SHOT_DIR");
    const std::string shot =
        (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/match_equipment_window.png";
    EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(shot));

    // Calls the item's handler directly, with no touch. The empty record after it shows that
    // unequipping sends nothing by itself; the commands wait for the close.
    hook->onUnequip();
    EXPECT_TRUE(sent.empty());
    // The back key closes it.
    Engine::Input::injectKey(Engine::KeyCode::Escape, true);
    // The key needs a stepped frame between down and up, or the press and release would reach the
    // same step.
    frame();
    Engine::Input::injectKey(Engine::KeyCode::Escape, false);
    ASSERT_TRUE(runUntil([] { return window() == nullptr; }, 60));
    // The comparison is exact in order and length, so a repeated or missing slot fails too.
    // BaitGuard goes out as category 1 still holding item 2; BaitGrade is category 3, and its item
    // 7 has become 0.
    EXPECT_EQ(sent, (std::vector<Pair>{{1, 2}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    // The match plays on.
    EXPECT_TRUE(m_flow->isState(PVPGameController::eState::Play));
    // Ends the match through its controller, so the test also proves the way back to the single
    // game's idle.
    m_flow->shutDown(BotPVPGameController::eShutDownReason::FocusTimeOut);
    ASSERT_TRUE(runUntil(atIdle, 1500));
}

// The shipped route (tests/Input/match-equipment.txt) played through the input path, as the mouse would.
TEST_F(MatchEquipmentLaunchTest, TheRoutePlayedByTouchBuysEquipsAndEmptiesASlotAndItsCloseSendsIt) {
    // Loaded before the launch, so an unreadable script fails at once with its error text.
    std::string error;
    auto script = InputScript::load(TestSupport::sourceDir() + "/tests/Input/match-equipment.txt", error);
    ASSERT_TRUE(script) << error;
    startBotMatch();
    ASSERT_FALSE(HasFatalFailure());
    UserOptionItem& options = User::instance().userOptionItem();
    User::instance().userCurrency().setGold(1000);
    // Item 2 is not given here, so the count of 1 checked at the end has to come from the route's
    // purchase.
    options.acquire(1, 2);
    options.acquire(7, 1);
    options.equip(eAbilityType::BaitGuard, 1);
    options.equip(eAbilityType::BaitGrade, 7);
    listen();
    UIGameWindowCreateData data;
    GameUIManager::instance()->openPVPEquipmentWindow(data);
    ASSERT_TRUE(runUntil([] { return window() != nullptr; }, 30));
    for (int i = 0; i < 30; ++i) frame();

    // Created once the window is up, because the script's frame 0 is counted from here.
    InputPlayer player(std::move(*script), InputPlayer::eDelivery::Direct);
    // Input is delivered before the frame that should react to it, and shots are written after
    // that frame. The 400-frame cap keeps a script that never finishes from hanging the test.
    for (int f = 0; f < 400 && !player.finished(); ++f) {
        player.deliver(f, Engine::Screen::width(), Engine::Screen::height());
        frame();
        EXPECT_TRUE(player.writeShots(f));
    }
    ASSERT_TRUE(player.finished());
    ASSERT_TRUE(runUntil([] { return window() == nullptr; }, 60));
    EXPECT_EQ(options.getCount(2), 1);
    // 1000 gold at the start less 600 left means the route spent 400.
    EXPECT_EQ(User::instance().userCurrency().gold(), 600);
    EXPECT_FALSE(options.isEquip(eAbilityType::BaitGuard));
    // The mirror of the first test: BaitGuard was emptied, so category 1 carries 0, while
    // BaitGrade keeps item 7 in category 3.
    EXPECT_EQ(sent, (std::vector<Pair>{{1, 0}, {2, 0}, {3, 7}, {4, 0}, {5, 0}}));
    m_flow->shutDown(BotPVPGameController::eShutDownReason::FocusTimeOut);
    ASSERT_TRUE(runUntil(atIdle, 1500));
}

}  // namespace
