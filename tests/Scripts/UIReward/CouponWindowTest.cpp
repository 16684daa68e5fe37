// The coupon windows over the embedded cloud database: the real coupon manager, signed in through a
// ranking client on a fresh store, and other players' games as other clients of the same store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Services/Clipboard.h"
#include "Engine/Time/DeviceClock.h"
#include "Engine/Time/TrustedClock.h"
#include "Kesh/Ranking/RankingManager.h"
#include "Scripts/Coupon/CouponManager.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Services/ICouponService.h"
#include "Scripts/UI/LayoutGroup/UICouponRewardLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UICouponRewardLayoutGroupItem.h"
#include "Scripts/UI/Window/UICouponWindow/UICouponRewardWindow.h"
#include "Scripts/UI/Window/UICouponWindow/UICouponWindow.h"
#include "Scripts/User/UserCouponV2.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTicket.h"
#include "tests/Scripts/UIReward/RewardFixture.h"
#include "tests/support/CloudStores.h"

using Engine::CloudDatabase;
using Kesh::Ranking::Tidecrest::RankingManager;
using Json = nlohmann::json;

namespace {

// The coupons of Content/Data/Table/CouponTable.json.
constexpr const char* kGoldOnce = "TIDECREST-2027";     // once across all players: 5000 gold, 2026-01-01 .. 2027-12-31
constexpr const char* kTicketsOnce = "WELCOME-ABOARD";  // once across all players: 3 summon tickets
constexpr const char* kBait = "DEEP-BAIT-2026";         // once per player: 1 mackerel bait, 2026-06-01 .. 2027-06-30
constexpr const char* kEnded = "OLD-TIDES-2025";        // ended 2025-12-31
constexpr int kSummonTicket = 2;
constexpr int kMackerelBait = 8;  // option item 8

// What the player holds of the coupons' items.
struct Wallet {
    long long gold = 0;
    int summonTickets = 0;
    int baits = 0;
    // Compares all three amounts, so gaining the wrong item fails a check just as a missing one
    // does.
    bool operator==(const Wallet&) const = default;
};
// gtest finds this operator through the namespace of Wallet and prints the amounts when two
// wallets differ, instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Wallet& w) {
    return os << "{gold " << w.gold << ", summon tickets " << w.summonTickets << ", mackerel baits " << w.baits << "}";
}

// Owns one store in a temporary directory and the clients opened on it. m_db is the player's own
// client, which the ranking manager signs in with, and each further client() plays another game.
// Cloud calls answer through callbacks, so the tests start one and then call settle until its
// effect shows.
class CouponWindowTest : public RewardTest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        // The loading indicator's own canvas over the windows, as the scenes make it.
        Engine::Object* loadingCanvas = Engine::Object::create("LoadingCanvas");
        // The position is half the size on each axis: 720 / 2 = 360 and 1280 / 2 = 640.
        Engine::RectTransform::ensure(loadingCanvas)->setSizeDelta({720, 1280});
        loadingCanvas->transform()->setPosition({360, 640, 0});
        auto* loading = loadingCanvas->addComponent<GameUILoadingManager>();
        loading->setCanvas(loadingCanvas->addComponent<Engine::Canvas>());
        m_dir = TestSupport::makeTempDir("coupon-window");
        std::ifstream in(TestSupport::sourceDir() + "/Content/Settings/CloudDatabaseSettings.json");
        m_settings = Engine::CloudDatabaseSettings::fromJson(Json::parse(in));
        std::string error;
        // The store is prepared before the first client, because client() builds each database
        // from m_settings as it stands at that moment.
        ASSERT_TRUE(TestSupport::SqliteStore::prepare(m_settings, m_dir, error)) << error;
        m_db = client();
        m_ranking = Engine::Ref<RankingManager>(Engine::Object::create("Ranking")->addComponent<RankingManager>());
        m_ranking->setDatabase(m_db);
        // An empty optional means no answer yet. A failed sign-in therefore also ends the wait,
        // and value_or(false) then catches it.
        std::optional<bool> signedIn;
        m_ranking->Init([&](bool ok) { signedIn = ok; });
        settle([&] { return signedIn.has_value(); });
        ASSERT_TRUE(signedIn.value_or(false));
        m_coupons.install(&CouponManager::instance());
        // This date lies inside the ranges noted for kGoldOnce and kBait and after the end of
        // kEnded, so a test that sets no date of its own can use the first two.
        setDeviceDate(2026, 11, 16, 9, 0);
    }
    void TearDown() override {
        m_coupons.uninstall();
        // gtest runs TearDown even when an ASSERT stopped SetUp early, and then there may be no
        // ranking object to destroy.
        if (m_ranking) Engine::Object::destroyImmediate(m_ranking->object());
        RewardFixture::TearDown();
        m_clients.clear();
        std::error_code ec;
        // This overload reports a failure in ec instead of throwing, so a file that can't be
        // deleted does not fail the test.
        std::filesystem::remove_all(m_dir, ec);
    }

public:
    // Another game on the same store.
    std::shared_ptr<CloudDatabase> client() {
        // Keeping the client in the list is what makes settle wait for its work too.
        m_clients.push_back(std::make_shared<CloudDatabase>(m_settings));
        return m_clients.back();
    }
    // Frames with every client's answers handed over first, as the game's frame hook does, until done.
    void settle(const std::function<bool()>& done, int maxFrames = 60) {
        // The condition is asked before each round, so one that already holds costs no frame. An
        // answer that starts a further request gets that request served in the next round, which
        // is how a check followed by a record completes within one call.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            for (auto& db : m_clients) ASSERT_TRUE(db->waitIdle(30.0));
            CloudDatabase::dispatchCompletions();
            frame();
        }
        // A failed ASSERT leaves only settle, not the calling test, so usedByAnotherPlayer asserts
        // its own result as well.
        ASSERT_TRUE(done());
    }
    void settleFrames(int n) {
        int seen = 0;
        // With n = 5 the condition counts 1 to 5 with a frame after each, and its sixth call gives
        // 6 > 5 and ends the loop after exactly five frames.
        settle([&] { return ++seen > n; }, n + 1);
    }
    // The device's local date and time (local equals UTC here); the trusted clock is anchored apart.
    void setDeviceDate(int y, int mo, int d, int h, int mi) { m_clock->setDeviceTime(at(y, mo, d, h, mi, 0)); }

    // Another player's game records the code in the cloud list.
    void usedByAnotherPlayer(const std::string& code) {
        auto other = client();
        std::optional<bool> recorded;
        // The same manager does the writing, but through the other client's root, so the code
        // reaches the shared list without passing through m_db. The callback fills a local by
        // reference, so the answer has to arrive before this method returns.
        CouponManager::instance().setUsedCoupon(other->root(), code, [&](bool ok) { recorded = ok; });
        settle([&] { return recorded.has_value(); });
        ASSERT_EQ(recorded, true);
    }
    Json cloudList() {
        Json value;
        bool done = false;
        m_db->getValue(CouponManager::m_couponDataPath, [&](const Engine::CloudDbResult& r) {
            value = r.value;
            done = true;
        });
        settle([&] { return done; });
        return value;
    }
    void clearCloudList() {
        bool done = false;
        // Overwrites the shared list with null. The callback ignores its result, so done means
        // answered, not succeeded.
        m_db->setValue(CouponManager::m_couponDataPath, nullptr, [&](const Engine::CloudDbResult&) { done = true; });
        settle([&] { return done; });
    }

    UICouponWindow* openCoupon() {
        manager->openCouponWindow();
        return openedWindow<UICouponWindow>(eWindow::CouponWindow);
    }
    UICouponRewardWindow* rewardWindow() const {
        return manager->getWindowByPath<UICouponRewardWindow>(eWindow::CouponRewardWindow);
    }
    void pressOk(UICouponWindow* window) { tap(find(window, "Panel/OkButton")); }
    std::string toastShown() const { return toastText(toast(eWindow::ToastWindow)); }
    bool loadingShown() const {
        // Asks initialized() first, so instance() is not reached when there is no indicator.
        return GameUILoadingManager::initialized() && GameUILoadingManager::instance()->loadingCount() > 0;
    }
    void closeAll() {
        manager->closeAllWindows();
        frames(3);
        ASSERT_EQ(manager->windowCount(), 0);
    }

    static Wallet wallet() {
        // Filled by position: gold, summon tickets, baits. The gains in the case table use the
        // same order, so {0, 0, 1} is one bait.
        return {user().userCurrency().gold(), user().userTicket().getCount(kSummonTicket),
                user().userOptionItem().getCount(kMackerelBait)};
    }

    std::string m_dir;
    Engine::CloudDatabaseSettings m_settings;
    std::vector<std::shared_ptr<CloudDatabase>> m_clients;
    std::shared_ptr<CloudDatabase> m_db;
    Engine::Ref<RankingManager> m_ranking;
    ScopedService<ICouponService> m_coupons;
};

TEST_F(CouponWindowTest, CodesAreCheckedInOrderAndOnlyAGoodOneGrantsItsItems) {
    struct Case {
        const char* name;
        std::string code;
        // Gets the fixture as an argument and calls its helpers through that reference. They have
        // to be public for this, because a test class derived from the fixture can't reach
        // protected members through a base reference.
        std::function<void(CouponWindowTest&)> before;  // the device date, the trusted clock, what was used
        const char* refusal;                            // the toast; none: granted
        Wallet gained;
    };
    auto on = [](int y, int mo, int d, int h, int mi) {
        // The numbers are captured by copy, since the parameters of on are gone when the loop
        // later calls the returned function.
        return [=](CouponWindowTest& t) { t.setDeviceDate(y, mo, d, h, mi); };
    };
    const char* invalid = "This coupon code is not valid.";
    const char* outOfDate = "This coupon can't be used at this time.";
    const char* used = "This coupon has already been used.";
    // The four coupon constants are 14 characters long; TIDECREST-2027 is 9 + 1 + 4. The first two
    // cases miss that by one on either side, while the next two have the right length and differ
    // only in their text.
    const Case cases[] = {
        {"thirteen characters", "TIDECREST2027", nullptr, invalid, {}},
        {"fifteen characters", "TIDECREST-20270", nullptr, invalid, {}},
        {"fourteen but unknown", "TIDECREST-2099", nullptr, invalid, {}},
        {"another case", "tidecrest-2027", nullptr, invalid, {}},
        {"empty", "", nullptr, invalid, {}},
        {"ended last year", kEnded, nullptr, outOfDate, {}},
        {"not started yet", kBait, on(2026, 5, 31, 23, 59), outOfDate, {}},
        // The last day counts on the device's calendar, whatever the trusted clock says.
        {"its last day on the device", kBait,
         [](CouponWindowTest& t) {
             // The device is ten minutes short of the end of the last day while the trusted clock
             // is already two days further, so the grant can only come from the device's date.
             t.setDeviceDate(2027, 6, 30, 23, 50);
             Engine::TrustedClock::set(at(2027, 7, 2, 9, 0, 0));
         },
         nullptr, {0, 0, 1}},
        {"a day late on the device", kBait,
         [](CouponWindowTest& t) {
             // The reverse: the trusted clock is still on the last day, but the device is five
             // minutes past it, and the code is refused.
             t.setDeviceDate(2027, 7, 1, 0, 5);
             Engine::TrustedClock::set(at(2027, 6, 30, 9, 0, 0));
         },
         outOfDate, {}},
        {"used by this player", kBait, [](CouponWindowTest&) { user().userCouponV2().useCoupon(kBait); }, used, {}},
        {"once-only, unused", kGoldOnce, nullptr, nullptr, {5000, 0, 0}},
        {"once-only, used by another player", kGoldOnce, [](CouponWindowTest& t) { t.usedByAnotherPlayer(kGoldOnce); },
         used, {}},
        {"once-only while offline", kTicketsOnce,
         [](CouponWindowTest&) {
             // The code itself is good, as the last case grants it. Without a network it gets the
             // same toast as an unknown code.
             Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
         },
         invalid, {}},
        // A code for one player needs no cloud answer.
        {"once per player while offline", kBait,
         [](CouponWindowTest&) {
             Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
         },
         nullptr, {0, 0, 1}},
        {"the tickets", kTicketsOnce, nullptr, nullptr, {0, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player's record, the shared list, the network and both clocks go back to a known
        // state for each case. The wallet does not, so gains are measured against the amounts read
        // just before the press.
        user().userCouponV2().initialize();
        clearCloudList();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::TrustedClock::reset();
        setDeviceDate(2026, 11, 16, 9, 0);
        // Runs after the resets, so the date, clock or network a case sets replaces the default.
        if (c.before) c.before(*this);
        const Wallet before = wallet();
        // Read after the case's own setup: for the code this player has used it is already true,
        // and a refusal must leave it true.
        const bool usedBefore = user().userCouponV2().isUsed(c.code);

        // The reference turns false once the window is destroyed, so the wait and the checks below
        // can ask about a window that may be gone.
        Engine::Ref<UICouponWindow> window(openCoupon());
        ASSERT_TRUE(window);
        window->m_coupon->setText(c.code);
        EXPECT_EQ(window->coupon(), c.code);
        pressOk(window.get());
        // Answered: refused (the window waits again) or granted (the window has gone).
        settle([&] { return !window || !window->isChecking(); });
        // A few more frames give a late toast, a second window or a second grant time to show up
        // before the checks.
        settleFrames(5);

        const Wallet after = wallet();
        // For the once-only gold this means 5000 more gold and unchanged tickets and baits; a
        // refused case has an empty gain, so nothing may change.
        EXPECT_EQ(after, (Wallet{before.gold + c.gained.gold, before.summonTickets + c.gained.summonTickets,
                                 before.baits + c.gained.baits}));
        EXPECT_FALSE(loadingShown());
        if (c.refusal) {
            EXPECT_TRUE(window);
            EXPECT_EQ(toastShown(), c.refusal);
            EXPECT_TRUE(manager->isOpenedByPath(eWindow::CouponWindow)) << "the window stays for another try";
            EXPECT_EQ(rewardWindow(), nullptr);
            EXPECT_EQ(user().userCouponV2().isUsed(c.code), usedBefore) << "a refused code is not recorded";
        } else {
            EXPECT_EQ(toast(eWindow::ToastWindow), nullptr);
            EXPECT_FALSE(manager->isOpenedByPath(eWindow::CouponWindow));
            EXPECT_FALSE(window) << "closed at once, without a close fade";
            UICouponRewardWindow* reward = rewardWindow();
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->m_layoutGroup->itemCount(), 1);
            EXPECT_TRUE(user().userCouponV2().isUsed(c.code));
            const Json list = cloudList();
            const bool once = c.code != kBait;
            // Only once-only codes belong in the shared list. For those it must hold exactly that
            // one code, and for kBait the left side must be false. The tests run from left to
            // right, so the size and first element are read only from an array.
            EXPECT_EQ(list.is_array() && list.size() == 1 && list[0] == c.code, once) << list.dump();
        }
        // Leaves no window or toast behind, as the next case checks for both.
        closeAll();
    }
}

TEST_F(CouponWindowTest, AOnceOnlyCodeTakenByAnotherPlayerBeforeTheCloudRecordGrantsNothing) {
    const Wallet before = wallet();
    UICouponWindow* window = openCoupon();
    ASSERT_NE(window, nullptr);
    window->m_coupon->setText(kGoldOnce);
    pressOk(window);
    EXPECT_TRUE(window->isChecking());
    EXPECT_TRUE(loadingShown()) << "the loading indicator shows while the cloud is asked";
    // The check has read the list (still without the code) on the store; before its answer is handed over,
    // another player records the code.
    ASSERT_TRUE(m_db->waitIdle(30.0));
    // Waiting on this client alone finishes its write in the store without handing any answers
    // over. Calling settle here would deliver the first check's answer too early and lose the
    // overlap.
    auto other = client();
    std::optional<bool> theirs;
    CouponManager::instance().setUsedCoupon(other->root(), kGoldOnce, [&](bool ok) { theirs = ok; });
    ASSERT_TRUE(other->waitIdle(30.0));
    settle([&] { return theirs.has_value() && !window->isChecking(); });
    settleFrames(5);
    EXPECT_EQ(theirs, true);

    // The list was clear when read but held the code when it came to recording, so the player sees
    // the network message rather than the one for a used code.
    EXPECT_EQ(toastShown(), "The network is unstable. Please try again.");
    EXPECT_EQ(wallet(), before);
    EXPECT_FALSE(user().userCouponV2().isUsed(kGoldOnce));
    EXPECT_EQ(rewardWindow(), nullptr);
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(manager->isOpenedByPath(eWindow::CouponWindow));
    // One entry only: the attempt that came second added nothing to the list.
    EXPECT_EQ(cloudList(), Json::array({kGoldOnce}));

    // Asked again, the code is now known as used.
    frames(15);  // the toast goes
    // The box still holds the code, so the same text is sent again, and this time the check reads
    // the other player's entry.
    pressOk(window);
    settle([&] { return !window->isChecking(); });
    settleFrames(3);
    EXPECT_EQ(toastShown(), "This coupon has already been used.");
    EXPECT_EQ(wallet(), before);
}

TEST_F(CouponWindowTest, APressWhileTheCloudIsAskedIsIgnoredSoTheCodeGrantsOnce) {
    const Wallet before = wallet();
    UICouponWindow* window = openCoupon();
    ASSERT_NE(window, nullptr);
    window->m_coupon->setText(kGoldOnce);
    // Called directly and twice in a row, with no frame in between, so the second call meets a
    // check that is still under way.
    window->onOk();
    window->onOk();  // before any cloud answer
    settle([&] { return rewardWindow() != nullptr; });
    settleFrames(5);
    // A second grant would show here as 10000.
    EXPECT_EQ(wallet().gold, before.gold + 5000);
    EXPECT_EQ(toast(eWindow::ToastWindow), nullptr) << "no second answer refuses the code";
    EXPECT_EQ(cloudList(), Json::array({kGoldOnce}));
}

TEST_F(CouponWindowTest, ACodeRecordedInTheCloudAfterTheWindowWentIsStillGranted) {
    const Wallet before = wallet();
    Engine::Ref<UICouponWindow> window(openCoupon());
    ASSERT_TRUE(window);
    window->m_coupon->setText(kGoldOnce);
    window->onOk();
    // The request is already out when the window closes, so the grant, the record and the reward
    // window must all come about without it.
    window->onCloseImmediate();  // gone (a scene change) while the cloud is asked
    frames(2);
    ASSERT_FALSE(window);
    settle([&] { return rewardWindow() != nullptr; });
    EXPECT_EQ(wallet().gold, before.gold + 5000);
    EXPECT_TRUE(user().userCouponV2().isUsed(kGoldOnce));
    EXPECT_EQ(cloudList(), Json::array({kGoldOnce}));
    // The indicator raised for the check has to be taken down even though its window no longer
    // exists.
    EXPECT_FALSE(loadingShown());
}

TEST_F(CouponWindowTest, ATypedOrPastedCodeOpensTheRewardListOfItsItems) {
    UICouponWindow* window = openCoupon();
    ASSERT_NE(window, nullptr);
    // Typed into the box as a player types: a touch focuses it, then the keys.
    tap(find(window, "Panel/CodeBox"));
    Engine::Input::injectText("WELCOME");
    frame();
    // The second piece must be added to the first, not replace it: WELCOME and then -ABOARD give
    // the whole code.
    Engine::Input::injectText("-ABOARD");
    frame();
    EXPECT_EQ(window->coupon(), kTicketsOnce);
    shot("coupon_window");

    // Paste replaces what was typed with the clipboard's text.
    Engine::Clipboard::setText(kGoldOnce);
    tap(find(window, "Panel/PasteButton"));
    EXPECT_EQ(window->coupon(), kGoldOnce);
    Engine::Clipboard::setText(kTicketsOnce);
    // This paste goes over a pasted text instead of a typed one. It also leaves the ticket code in
    // the box, which the row checks below count on.
    tap(find(window, "Panel/PasteButton"));
    EXPECT_EQ(window->coupon(), kTicketsOnce);

    pressOk(window);
    settle([&] { return rewardWindow() != nullptr; });
    settleFrames(5);
    UICouponRewardWindow* reward = rewardWindow();
    ASSERT_NE(reward, nullptr);
    // Coupon 2 is the one with the tickets; the next test opens 1 for the gold and 3 for the bait.
    EXPECT_EQ(reward->couponId(), 2);
    auto rows = reward->m_layoutGroup->items();
    ASSERT_EQ(rows.size(), 1u);
    // The layout group hands out its rows by a more general type, so the cast gives null if the
    // row is of another kind.
    auto* row = dynamic_cast<UICouponRewardLayoutGroupItem*>(rows[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row->m_name), "Summon Ticket");
    EXPECT_EQ(textOf(row->m_count), "X 3");
    EXPECT_EQ(spriteOf(row->m_icon), "icon_ticket_summon");
    shot("coupon_reward_window");
    tap(find(reward, "Panel/OkButton"));
    frames(10);
    // The coupon window went when the code was granted, so closing the reward window leaves none
    // open.
    EXPECT_EQ(manager->windowCount(), 0);
}

TEST_F(CouponWindowTest, GoldIsListedWithTheSilverChestAndAPooledRowShowsTheNextCouponsItem) {
    // Opened by coupon id with no code entered, so only the listing is tested here and no cloud
    // answer is needed.
    manager->openCouponRewardWindow(1);
    UICouponRewardWindow* reward = openedWindow<UICouponRewardWindow>(eWindow::CouponRewardWindow);
    ASSERT_NE(reward, nullptr);
    // at(0) throws on an empty list, which fails the test instead of reading past the end.
    auto* gold = dynamic_cast<UICouponRewardLayoutGroupItem*>(reward->m_layoutGroup->items().at(0));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(spriteOf(gold->m_icon), "icon_gold_02");
    EXPECT_EQ(textOf(gold->m_name), "Gold");
    EXPECT_EQ(textOf(gold->m_count), "X 5000");
    closeAll();

    manager->openCouponRewardWindow(3);
    reward = openedWindow<UICouponRewardWindow>(eWindow::CouponRewardWindow);
    ASSERT_NE(reward, nullptr);
    auto* bait = dynamic_cast<UICouponRewardLayoutGroupItem*>(reward->m_layoutGroup->items().at(0));
    ASSERT_NE(bait, nullptr);
    // A reused row must have its icon and count written anew; leftovers from the first coupon
    // would read icon_gold_02 and X 5000.
    EXPECT_EQ(spriteOf(bait->m_icon), "icon_option_0008");
    EXPECT_EQ(textOf(bait->m_count), "X 1");
    closeAll();

    // An unknown coupon lists nothing, with an error line.
    manager->openCouponRewardWindow(99);
    reward = openedWindow<UICouponRewardWindow>(eWindow::CouponRewardWindow);
    ASSERT_NE(reward, nullptr);
    // The window still opens for an id without a coupon, and the rows of the coupons shown before
    // must not linger in it.
    EXPECT_EQ(reward->m_layoutGroup->itemCount(), 0);
}

}  // namespace
