// The aquarium screen's rules one at a time, in the launched game: the sell window's texts and its yes, a
// window that could not be filled, feeding without fish and without ads, a life that ends, and an empty tile.
#include <gtest/gtest.h>

#include <string>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Scenes/AquariumScene.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIAquariumFishLayoutGroup.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumScene.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UICarryWindow/UICarryWindow.h"
#include "Scripts/UI/Window/UISellWindow/UISellWindow.h"
#include "Scripts/UI/Window/UISellWindow/UISellWindowCreateData.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

// Serves both as the aquarium's number in the user data and as the key of its feeding cool-down in
// the scheduler.
constexpr int kAquarium = 1;

// Each test calls enter() first. The helpers below it read UIAquariumScene::current() with no null
// check, so they hold only once enter() has brought the aquarium screen up.
class AquariumScreenTest : public TestSupport::LaunchFixture {
protected:
    AquariumScreenTest() : LaunchFixture("aquariumscreen") {}

    void enter() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 30));
        // The tutorial and cartoon marks are set after the player is loaded and before the wait
        // for idle, so the launch reaches idle as a player past both.
        User::instance().userTutorial().completeAll();
        User::instance().userInfo().setIsShowCartoon(true);
        ASSERT_TRUE(runUntil(atIdle, 1500));
        GameUIManager::instance()->closeAllWindows();
        LoadingHelper::loadSceneAquarium();
        ASSERT_TRUE(runUntil([] { return currentScene<AquariumScene>() != nullptr; }, 600));
        // The scene being current is not enough: the loading count must also fall to zero, and
        // twenty more frames run before the screen is looked up.
        ASSERT_TRUE(runUntil([] { return GameUILoadingManager::instance()->loadingCount() == 0; }, 600));
        frames(20);
        ASSERT_NE(UIAquariumScene::current(), nullptr);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static UIAquariumSafe* safe() { return UIAquariumScene::current()->uiAquariumPanel()->uiAquariumSafe(); }
    static UIAquariumFishLayoutGroup* list() {
        return UIAquariumScene::current()->uiAquariumPanel()->uiAquariumSlots()->aquariumFishLayoutGroup();
    }
    // Null when the index is past the last item or the item is of another type. The index must not
    // be negative, because only the upper end is checked before the cast to size_t.
    static UIAquariumFishLayoutGroupItem* tile(int i) {
        auto items = list()->items();
        return i < static_cast<int>(items.size()) ? dynamic_cast<UIAquariumFishLayoutGroupItem*>(items[static_cast<size_t>(i)]) : nullptr;
    }
    // The callback keeps the sales pointer, so the counter must outlive the window. The callers
    // declare it inside their loop and see the window gone before the iteration ends.
    static UISellWindow* openSell(int tableId, int* sales) {
        UISellWindowCreateData data;
        data.tableId = tableId;
        data.yesCallback = [sales] { ++*sales; };
        GameUIManager::instance()->openSellWindow(data);
        frames(30);
        return GameUIManager::instance()->getWindowByPath<UISellWindow>(eWindow::SellWindow);
    }
    // No toast and a toast without its text both give an empty string, so comparing with the
    // expected message fails in either case instead of crashing.
    static std::string toastText() {
        auto* toast = GameUIManager::instance()->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
        return toast && toast->m_desc.get() ? toast->m_desc->text() : std::string();
    }
};

TEST_F(AquariumScreenTest, TheSellWindowShowsThePriceAndTheCrewBonusAndItsYesSellsOnce) {
    enter();
    struct Case {
        int crew;
        const char* bonus;
    };
    const FishRow* fish = HudSupport::row<FishTable>(eTable::Fish, 25);  // price 700
    ASSERT_NE(fish, nullptr);
    // The expected bonuses are worked from this price: 70 is 10 percent of 700 for crew 3, and 105
    // is 15 percent for crew 4. Crew 1 adds nothing and its bonus text stays empty.
    ASSERT_EQ(fish->price, 700);
    for (const Case& c : {Case{1, ""}, Case{3, "+70"}, Case{4, "+105"}}) {
        User::instance().userCrew().acquire(c.crew);
        User::instance().userCrew().equip(c.crew);
        int sales = 0;
        UISellWindow* sell = openSell(25, &sales);
        ASSERT_NE(sell, nullptr);
        EXPECT_EQ(sell->m_textName->text(), StringHelper::get(fish->nameId));
        EXPECT_EQ(sell->m_textPrice->text(), "700");
        EXPECT_EQ(sell->m_textBonusPrice->text(), c.bonus) << c.crew;
        // Two presses with no frame between them: the second arrives before the window has had a
        // frame to close, and still must not sell again.
        sell->onYes();
        sell->onYes();
        EXPECT_EQ(sales, 1);
        // Time for the window to close, so that the next crew's lookup by path cannot return this
        // one.
        frames(40);
        EXPECT_EQ(GameUIManager::instance()->getWindowByPath<UISellWindow>(eWindow::SellWindow), nullptr);
    }
}

// The window opened for no fish keeps its template's texts; its yes only closes it.
TEST_F(AquariumScreenTest, ASellWindowForNoFishLogsAndItsYesSellsNothing) {
    enter();
    // Zero, a negative id and a positive id with no row in the table all have to take the same
    // path.
    for (int id : {0, -3, 99999}) {
        // The capture is made before the window opens because the error is logged during the
        // opening.
        Engine::LogCapture log;
        int sales = 0;
        UISellWindow* sell = openSell(id, &sales);
        ASSERT_NE(sell, nullptr);
        EXPECT_TRUE(log.contains(Engine::LogType::Error, "Unmatched table Id : " + std::to_string(id))) << id;
        EXPECT_TRUE(sell->m_textPrice->text().empty());
        sell->onYes();
        EXPECT_EQ(sales, 0) << id;
        frames(40);
        EXPECT_EQ(GameUIManager::instance()->getWindowByPath<UISellWindow>(eWindow::SellWindow), nullptr);
    }
}

TEST_F(AquariumScreenTest, FeedingAnEmptyAquariumToastsAndANoAdsPlayerFeedsAtOnce) {
    enter();
    ASSERT_TRUE(User::instance().userAquarium().isFishEmpty(kAquarium));
    safe()->onAdsFeed();
    frames(5);
    EXPECT_EQ(toastText(), StringHelper::get(UIAquariumSafe::kTextFeedEmpty));
    // A refused feeding must leave no cool-down behind, or the feeding later in this test would
    // find one already running.
    EXPECT_EQ(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsAquariumFeed, kAquarium), nullptr);
    GameUIManager::instance()->closeAllWindows();

    User::instance().userInfo().setIsNoAds(true);
    User::instance().userAquarium().addFish(kAquarium, 1);
    // The fish went straight into the user data, so the list and the feeding panel are refreshed
    // by hand before they are read.
    list()->refresh();
    safe()->refresh();
    // Without ads only the ad icon goes; the button itself stays, since feeding is still offered.
    EXPECT_FALSE(safe()->m_objAdsFeedIcon->activeSelf());
    EXPECT_TRUE(safe()->m_objAdsFeedButton->activeSelf());
    safe()->onAdsFeed();
    // No ad: the cool-down starts in the same call, and the fish's life with it.
    EXPECT_NE(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsAquariumFeed, kAquarium), nullptr);
    frames(2);
    // Looking for the colon alone shows that a time is displayed without tying the test to the
    // seconds left.
    EXPECT_NE(safe()->m_textFeedTime->text().find(':'), std::string::npos);
    EXPECT_TRUE(tile(0)->followsLife());
}

TEST_F(AquariumScreenTest, AnEndedLifeDimsItsTileAndAnEmptyTileOpensTheBag) {
    enter();
    const UserAquarium::Slot* slot = User::instance().userAquarium().addFish(kAquarium, 1);
    ASSERT_NE(slot, nullptr);
    // The end of a fish's life is scheduled under the fish's own uid, not its table id or the
    // aquarium's number.
    const int uid = slot->uid;
    list()->refresh();
    frames(2);
    ASSERT_TRUE(tile(0)->followsLife());
    EXPECT_FLOAT_EQ(tile(0)->panelAlpha(), 1.0f);
    EXPECT_GT(tile(0)->gaugeFill(), 0.0f);

    // Dropping the scheduled end stands for a life that has run out, with no need to wait for it.
    // The tile picks this up in the frames that follow.
    GameSchedulerManager::instance()->RemoveScheduleWork(eScheduler::AquariumFishEnd, uid);
    frames(3);
    EXPECT_FALSE(tile(0)->followsLife());
    EXPECT_FLOAT_EQ(tile(0)->panelAlpha(), UIAquariumFishLayoutGroupItem::kDimmedAlpha);
    EXPECT_FLOAT_EQ(tile(0)->gaugeFill(), 0.0f);
    // A fish whose life has ended still holds its tile: it is dimmed with an empty gauge, not
    // hidden.
    EXPECT_TRUE(tile(0)->object()->activeSelf());

    // One fish was added and it took tile 0, so tile 1 is empty, which a fish id of zero or less
    // marks. The click below tests the bag only if this holds.
    ASSERT_LE(tile(1)->aquariumSlot().fishId, 0);
    tile(1)->onClick();
    frames(30);
    EXPECT_NE(GameUIManager::instance()->getWindowByPath<UICarryWindow>(eWindow::CarryWindow), nullptr);
}

}  // namespace
