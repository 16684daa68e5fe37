/*
 * Opens each package window, takes its offer and compares what the player holds before and after.
 * One table of expected results drives the main test: each entry carries its opener, the event it
 * logs, the gift and sometimes the toast text. The gift is granted during the tap, the window then
 * closes, the toast follows and, for the newbie package, the equipment window comes last. Later
 * tests pick entries of that table by position.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/LayoutGroup/UIRewardLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIRewardLayoutGroupItem.h"
#include "Scripts/UI/Window/UIEquipmentWindow/UIEquipmentWindow.h"
#include "Scripts/UI/Window/UIPackageToastWindow/UIPackageToastWindow.h"
#include "Scripts/UI/Window/UIPackageWindow/UIPackageWindow.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTicket.h"
#include "tests/Scripts/UIPay/PayFixture.h"

namespace {

using PayTest::PackageEvent;
using PayTest::PayFixture;
constexpr int kSummonTicket = 2;

// What taking a package gives, read off the player model.
struct Holdings {
    long long gold = 0;
    // Count by option item id. The maps are compared entry by entry, so an id present with count 0
    // differs from an id that is absent; both sides must list the same ids.
    std::map<int, int> items;
    int tickets = 0;
    bool noAds = false;
    bool operator==(const Holdings&) const = default;
};

struct Package {
    ePackageType type;
    const char* path;
    std::function<void(GameUIManager*)> open;
    const char* shownEvent;
    bool setsShownFlag;    // the HUD's package button shows with the offer
    Holdings gives;        // from the Reward and RewardPackage tables
    // Left empty where the text is not compared; then only the number of lines is checked.
    std::vector<std::string> toast;
};

// The order matters: other tests take the newbie package by front(), the Graywhale one by [1] and
// the Leviathan one by [2], so new packages belong at the end.
std::vector<Package> packages() {
    return {
        {ePackageType::Newbie, eWindow::NewbiePackageWindow,
         [](GameUIManager* m) {
             UIGameWindowCreateData d;
             m->openNewbiePackageWindow(d);
         },
         "EventShowNewbiePackage", true, {500, {{1, 2}, {6, 2}, {11, 2}}, 0, false},
         {"500Gold acquired!", "Bait Guard I acquired!", "Shrimp Bait acquired!", "Lead Sinker acquired!"}},
        {ePackageType::Graywhale, eWindow::GraywhalePackageWindow, [](GameUIManager* m) { m->openGraywhalePackageWindow(0.0f); },
         "EventShowGraywhalePackage", false, {5000, {{8, 1}}, 1, false}, {}},
        {ePackageType::Leviathan, eWindow::LeviathanPackageWindow, [](GameUIManager* m) { m->openLeviathanPackageWindow(0.0f); },
         "EventShowLeviathanPackage", false, {10000, {}, 3, true}, {}},
        {ePackageType::NewUser, eWindow::NewUserPackageWindow, [](GameUIManager* m) { m->openNewUserPackageWindow(0.0f); },
         "EventShowNewUserPackage", true, {1000, {{9, 1}}, 1, false}, {}},
    };
}

class PackageWindowTest : public PayFixture {
protected:
    Holdings holdings() const {
        Holdings h;
        h.gold = user().userCurrency().gold();
        // These are the ids given by the packages in the table above. A package giving another
        // item needs its id here too; otherwise plus() adds an entry that the later reading lacks
        // and the comparison fails.
        for (int id : {1, 6, 8, 9, 11}) h.items[id] = user().userOptionItem().getCount(id);
        h.tickets = user().userTicket().getCount(kSummonTicket);
        h.noAds = user().userInfo().isNoAds();
        return h;
    }
    // Gives the holdings expected after a gift; the base is taken by value, so the caller's
    // reading stays as it was. Turning ads off is joined by "or", since a package without it must
    // not turn them on again.
    static Holdings plus(Holdings base, const Holdings& gift) {
        base.gold += gift.gold;
        for (const auto& [id, n] : gift.items) base.items[id] += n;
        base.tickets += gift.tickets;
        base.noAds = base.noAds || gift.noAds;
        return base;
    }
    UIPackageWindow* open(const Package& p) {
        p.open(manager);
        frames(5);
        return manager->getWindowByPath<UIPackageWindow>(p.path);
    }
    // The newbie button is preferred only when it is visible; in the other packages it exists but
    // is hidden, and the common take button is used.
    Engine::Object* takeButton(UIPackageWindow* window) {
        Engine::Object* newbie = find(window, "Panel/NewbieRewardButton");
        return newbie && newbie->activeInHierarchy() ? newbie : find(window, "Panel/TakeButton");
    }
    std::vector<std::string> analytics() const {
        std::vector<std::string> names;
        for (const auto& e : m_services.record().events) names.push_back(e.name);
        return names;
    }
    // Splits at each line break: "a\nb\n" gives two lines and leaves from at 4, the size of the
    // text. An empty text gives no lines. A last line without a break is not returned but fails
    // the check; that check is not fatal because the function returns a value.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        size_t from = 0;
        for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
            out.push_back(text.substr(from, at - from));
        EXPECT_EQ(from, text.size()) << "every line ends with a line break";
        return out;
    }
};

TEST_F(PackageWindowTest, EachPackageListsItsRewardsAndIsTakenOnceGrantingEveryRewardItShows) {
    for (const Package& p : packages()) {
        SCOPED_TRACE(p.path);
        packageEvents.clear();
        m_services.clear();
        UIPackageWindow* window = open(p);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->type(), p.type);
        const auto* row = GameTableManager::instance().getRow<RewardPackageRow>(eTable::RewardPackage, window->packageId());
        ASSERT_NE(row, nullptr);

        // On show.
        ASSERT_NE(window->m_layoutgroup.get(), nullptr);
        std::vector<int> listed;
        for (auto* item : window->m_layoutgroup->items())
            if (auto* r = dynamic_cast<UIRewardLayoutGroupItem*>(item)) listed.push_back(r->rewardId());
        // Compares ids and order with the table, so a reward missing, doubled or moved in the list
        // fails.
        EXPECT_EQ(listed, row->rewardIds);
        EXPECT_EQ(analytics(), std::vector<std::string>{p.shownEvent});
        const std::vector<PackageEvent> shownEvents =
            p.setsShownFlag ? std::vector<PackageEvent>{{p.type, true}} : std::vector<PackageEvent>{};
        // An empty list is expected where the flag is false, so a package that should not light
        // the HUD button must raise no event at all on opening.
        EXPECT_EQ(packageEvents, shownEvents);
        if (p.type == ePackageType::Newbie) {
            EXPECT_TRUE(user().userInfo().isShowedNewbiePackage());
            EXPECT_TRUE(user().userInfo().isShowedOneShotNewbiePackage());
        }
        if (p.type == ePackageType::NewUser) {
            EXPECT_TRUE(user().userInfo().isShowedNewUserPackage());
        }
        EXPECT_EQ(find(window, "Panel/NewbieRewardButton")->activeInHierarchy(), p.type == ePackageType::Newbie);
        shot("pay_" + GameUIManager::windowNameOf(p.path));

        // Taken.
        const Holdings before = holdings();
        tap(takeButton(window));
        // Compared before any further frame runs: the gift must be in the player's holdings when
        // the tap returns, not when the toast appears.
        EXPECT_EQ(holdings(), plus(before, p.gives));
        EXPECT_TRUE(UIPackageWindow::isTaken(p.type));
        ASSERT_FALSE(packageEvents.empty());
        EXPECT_EQ(packageEvents.back(), (PackageEvent{p.type, false}));
        // The toast once the window has gone, for 2 s.
        frames(5);
        EXPECT_FALSE(manager->isOpenedByPath(p.path));
        auto* toast = manager->getWindowByPath<UIPackageToastWindow>(eWindow::PackageToastWindow);
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->closeDelay(), 2.0f);
        EXPECT_EQ(lines(textOf(toast->m_desc)).size(), row->rewardIds.size());
        if (!p.toast.empty()) {
            EXPECT_EQ(lines(textOf(toast->m_desc)), p.toast);
        }
        if (p.type == ePackageType::Newbie) shot("pay_package_toast");
        frames(28);
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::PackageToastWindow));
        // Closing the newbie toast leads to the equipment window on its first tab.
        auto* equipment = manager->getWindowByPath<UIEquipmentWindow>(eWindow::EquipmentWindow);
        // Checks both directions: the newbie package must lead to the equipment window and the
        // others must not.
        EXPECT_EQ(equipment != nullptr, p.type == ePackageType::Newbie);
        if (equipment) {
            ASSERT_NE(equipment->tab(), nullptr);
            EXPECT_EQ(equipment->tab()->selectTabItemId(), static_cast<int>(eEquipmentTab::OptionItem));
            equipment->onCloseImmediate();
            frames(2);
        }

        // A second take gives nothing, raises nothing and leaves the window open.
        window = open(p);
        ASSERT_NE(window, nullptr);
        const Holdings after = holdings();
        // Counted after the reopening, because showing the offer can raise an event of its own;
        // only what the second tap adds is of interest.
        const size_t events = packageEvents.size();
        tap(takeButton(window));
        frames(5);
        EXPECT_EQ(holdings(), after);
        EXPECT_EQ(packageEvents.size(), events);
        EXPECT_TRUE(manager->isOpenedByPath(p.path));
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::PackageToastWindow));
        window->onCloseImmediate();
        frames(2);
        EXPECT_EQ(manager->windowCount(), 0);
    }
}

TEST_F(PackageWindowTest, GoldReadsGroupedInTheListAndUngroupedInTheToast) {
    // The newbie package's gold row made 1200 for this test.
    auto* gold = const_cast<RewardRow*>(GameTableManager::instance().getRow<RewardRow>(eTable::Reward, 2));
    ASSERT_NE(gold, nullptr);
    ASSERT_EQ(gold->rewardType, eRewardType::Gold);
    const int kept = gold->maxCount;
    gold->maxCount = 1200;
    // A copy, because packages() returns a temporary vector and a plain pointer into it would not
    // outlive this line.
    const Package newbie = packages().front();
    UIPackageWindow* window = open(newbie);
    ASSERT_NE(window, nullptr);
    auto* row = dynamic_cast<UIRewardLayoutGroupItem*>(window->m_layoutgroup->items().front());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row->m_textCount), "1,200");
    EXPECT_EQ(textOf(row->m_textName), "1,200Gold");
    auto* option = dynamic_cast<UIRewardLayoutGroupItem*>(window->m_layoutgroup->items()[1]);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(textOf(option->m_textCount), "x2");
    shot("pay_newbie_package");
    const long long before = user().userCurrency().gold();
    tap(takeButton(window));
    frames(5);
    EXPECT_EQ(user().userCurrency().gold(), before + 1200);
    auto* toast = manager->getWindowByPath<UIPackageToastWindow>(eWindow::PackageToastWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(lines(textOf(toast->m_desc)).front(), "1200Gold acquired!");
    // The table is shared through its single instance, so the old count is put back for whatever
    // reads it next.
    gold->maxCount = kept;
}

TEST_F(PackageWindowTest, TheLeviathanPackageNamesItsNoAdsAndTicketsInListAndToastAndTurnsAdsOff) {
    const Package leviathan = packages()[2];
    UIPackageWindow* window = open(leviathan);
    ASSERT_NE(window, nullptr);
    std::vector<std::string> names;
    for (auto* item : window->m_layoutgroup->items())
        if (auto* r = dynamic_cast<UIRewardLayoutGroupItem*>(item))
            names.push_back(textOf(r->m_textName) + "|" + textOf(r->m_textCount));
    // Name and count are joined by a bar so that both are compared at once. "No Ads|" means that
    // its count text is empty, as there is no amount to show.
    EXPECT_EQ(names, (std::vector<std::string>{"10,000Gold|10,000", "No Ads|", "Summon Ticket|x3"}));
    shot("pay_leviathan_package");
    tap(takeButton(window));
    frames(5);
    EXPECT_TRUE(user().userInfo().isNoAds());
    // The ad manager heard it too, as when the no-ads product is bought.
    EXPECT_TRUE(ads->isNoAds());
    auto* toast = manager->getWindowByPath<UIPackageToastWindow>(eWindow::PackageToastWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(lines(textOf(toast->m_desc)),
              (std::vector<std::string>{"10000Gold acquired!", "No Ads acquired!", "Summon Ticket x3 acquired!"}));
}

TEST_F(PackageWindowTest, AToastForAPackageNotInTheTableIsEmptyAndAnUnknownTypeTakesNothing) {
    EXPECT_EQ(UIPackageToastWindow::describe(99), "");
    UIPackageWindow* window = open(packages()[1]);
    ASSERT_NE(window, nullptr);
    // Changed after a normal opening, since no package has this type to open. The handler is then
    // called directly and must leave holdings and window as they are.
    window->m_type = static_cast<ePackageType>(7);
    const Holdings before = holdings();
    window->onGetReward();
    frames(5);
    EXPECT_EQ(holdings(), before);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::GraywhalePackageWindow));
}

}  // namespace
