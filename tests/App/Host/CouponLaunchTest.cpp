// Coupons in the launched game over the embedded cloud database in the data folder: a code valid once
// across all players, used by one player, lists its items in the reward window, and is refused for the
// next player on the same cloud (another device's player, with a save of their own).
#include <gtest/gtest.h>

#include <string>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Services/DeviceInfo.h"
#include "Kesh/Ranking/RankingManager.h"
#include "Scripts/Coupon/CouponManager.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UICouponRewardLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UICouponRewardLayoutGroupItem.h"
#include "Scripts/UI/Window/UICouponWindow/UICouponRewardWindow.h"
#include "Scripts/UI/Window/UICouponWindow/UICouponWindow.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"
#include "tests/App/Host/LaunchFixture.h"

using Kesh::Ranking::Tidecrest::RankingManager;

namespace {

constexpr const char* kTicketsOnce = "WELCOME-ABOARD";  // Coupon row 2: 3 summon tickets, once across all players
constexpr int kSummonTicket = 2;

class CouponLaunchTest : public TestSupport::LaunchFixture {
protected:
    CouponLaunchTest() : LaunchFixture("couponlaunch") {}
    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // A frame with the cloud database's answers handed over first, as the host's frame hook does.
    static void netFrame() {
        EXPECT_TRUE(Engine::CloudDatabase::shared()->waitIdle(30.0));
        Engine::CloudDatabase::dispatchCompletions();
        frame();
    }
    template <class F>
    static bool runNetUntil(F done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            netFrame();
        }
        return done();
    }
    static void netFrames(int n) {
        for (int i = 0; i < n; ++i) netFrame();
    }
    static bool signedIn() { return RankingManager::initialized() && RankingManager::instance()->isInit(); }

    // A player past the tutorials at the single game's Idle, signed in to the cloud database.
    static void launchToIdle() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runNetUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 60));
        User::instance().userMap().setCurMapId(1);
        User::instance().userTutorial().completeAll();
        User::instance().userInfo().setIsShowCartoon(true);
        ASSERT_TRUE(runNetUntil(atIdle, 1500));
        ASSERT_TRUE(runNetUntil([] { return signedIn(); }, 300));
        netFrames(60);
    }
    // A new run of the game on the same data folder (and so the same cloud file), as another player: the
    // process starts afresh, on another device's identifier, with that player's own save.
    static void launchAnotherPlayer() {
        const std::string dataDir = Engine::Paths::dataDir();
        resetGameProcessState();
        Engine::Paths::setDataDir(dataDir);
        Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
        Engine::Preferences::resetShared(dataDir + "/second-player.db");
        Engine::Clocks::setSource(std::make_shared<Engine::StartedClockSource>(GameHost::scriptClock()));
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::DeviceInfo::overrideDeviceIdentifier(std::string("second-player-device"));
        GameHost::registerContent();
        launchToIdle();
    }

    static GameUIManager* ui() { return GameUIManager::instance(); }
    static void tap(Engine::Object* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const Engine::Vector3 at = target->transform()->position();
        Engine::Input::injectTap({at.x, at.y});
        netFrames(2);
    }
    static Engine::Object* child(Corvex::UIWindow* window, const std::string& path) {
        if (!window) return nullptr;
        Engine::Transform* t = window->object()->transform()->find(path);
        return t ? t->object() : nullptr;
    }
    // Opens the coupon window, types the code into its box and presses OK; the cloud answers.
    static void enterCoupon(const std::string& code) {
        ui()->openCouponWindow();
        netFrames(60);  // the fade-in, while the screen block takes touches
        auto* window = ui()->getWindowByPath<UICouponWindow>(eWindow::CouponWindow);
        ASSERT_NE(window, nullptr);
        tap(child(window, "Panel/CodeBox"));
        Engine::Input::injectText(code);
        netFrames(2);
        ASSERT_EQ(window->coupon(), code);
        tap(child(window, "Panel/OkButton"));
        netFrames(30);
    }
    static int summonTickets() { return User::instance().userTicket().getCount(kSummonTicket); }
};

TEST_F(CouponLaunchTest, AOnceOnlyCodeListsItsItemsForTheFirstPlayerAndIsRefusedForTheNext) {
    launchToIdle();
    const std::string firstPlayer = User::instance().userProfile().userId;
    const int tickets = summonTickets();
    enterCoupon(kTicketsOnce);
    EXPECT_EQ(summonTickets(), tickets + 3);
    EXPECT_TRUE(User::instance().userCouponV2().isUsed(kTicketsOnce));
    EXPECT_FALSE(ui()->isOpenedByPath(eWindow::CouponWindow));
    auto* reward = ui()->getWindowByPath<UICouponRewardWindow>(eWindow::CouponRewardWindow);
    ASSERT_NE(reward, nullptr);
    const auto rows = reward->m_layoutGroup->items();
    ASSERT_EQ(rows.size(), 1u);
    auto* row = dynamic_cast<UICouponRewardLayoutGroupItem*>(rows[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_count->text(), "X 3");
    EXPECT_EQ(row->m_name->text(), "Summon Ticket");
    tap(child(reward, "Panel/OkButton"));
    netFrames(30);
    EXPECT_FALSE(ui()->isOpenedByPath(eWindow::CouponRewardWindow));

    launchAnotherPlayer();
    ASSERT_NE(User::instance().userProfile().userId, firstPlayer) << "a second player's profile";
    EXPECT_FALSE(User::instance().userCouponV2().isUsed(kTicketsOnce));
    const int theirTickets = summonTickets();
    enterCoupon(kTicketsOnce);
    auto* toast = ui()->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->m_desc->text(), "This coupon has already been used.");
    EXPECT_EQ(summonTickets(), theirTickets);
    EXPECT_FALSE(User::instance().userCouponV2().isUsed(kTicketsOnce));
    EXPECT_TRUE(ui()->isOpenedByPath(eWindow::CouponWindow));
    EXPECT_FALSE(ui()->isOpenedByPath(eWindow::CouponRewardWindow));
}

}  // namespace
