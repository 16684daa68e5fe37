// The upgrade window and the rod offer through their templates and the window manager: the button rule
// (gold, ad or maximum) over levels, gold, no-ads, the network and the match; upgrading for gold and by ad,
// the missing gold, the refresh of every row, the tutorial tags and step, and the offer going to done once.
#include <gtest/gtest.h>

#include "Engine/Net/HttpClient.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/UI/LayoutGroup/UIUpgradeLayoutGroup.h"
#include "Scripts/UI/Window/UIRodUpgradeWindow/UIRodUpgradeWindow.h"
#include "Scripts/UI/Window/UIUpgradeWindow/UIUpgradeWindow.h"
#include "tests/Scripts/UIEquip/EquipFixture.h"

namespace {

using eUpgradeType = UIUpgradeLayoutGroupItem::eUpgradeType;
using eButton = UIUpgradeLayoutGroupItem::eButton;

// Tests bring the gear to a level and set the gold before opening, because the button on a row
// depends on both. They then press and compare the row with the gear module behind it.
class UpgradeWindowTest : public EquipTest::EquipFixture {
protected:
    UIUpgradeWindow* open() {
        UIUpgradeWindowCreateData data;
        manager->openUpgradeWindow(data);
        frames(6);
        return window<UIUpgradeWindow>(eWindow::UpgradeWindow);
    }
    // The offer is a window apart from the upgrade window, with its own buttons and a done state,
    // but it upgrades the same rod.
    UIRodUpgradeWindow* openOffer() {
        UIGameWindowCreateData data;
        manager->openRodUpgradeWindow(data);
        frames(6);
        return window<UIRodUpgradeWindow>(eWindow::RodUpgradeWindow);
    }
    // Gives the module behind a row as its common base, so one loop can run over different gear.
    // The rod leaves the switch and is returned at the end, which gives every path a value.
    static UserChainBase& gear(eUpgradeType type) {
        switch (type) {
            case eUpgradeType::FishLine: return user().userFishLine();
            case eUpgradeType::Reel: return user().userReel();
            case eUpgradeType::Rod: break;
        }
        return user().userRod();
    }
    // Moves the gear up (no gold taken) until it stands at that level.
    static void toLevel(eUpgradeType type, int level) {
        // Only climbs: gear already above the wanted level fails the assertion, so a test that
        // needs a lower one calls initialize() first. The loop also stops at the maximum or after
        // 200 steps, and the assertion then reports the level reached.
        UserChainBase& g = gear(type);
        for (int i = 0; i < 200 && g.level() < level && !g.isMaxLevel(); ++i) g.upgrade();
        ASSERT_EQ(g.level(), level);
    }
    // Passes a missing window or group on as null, so the caller's assertion reports it instead of
    // a crash.
    static UIUpgradeLayoutGroupItem* row(UIUpgradeWindow* w, eUpgradeType type) {
        return w && w->uiUpgradeLayoutGroup() ? w->uiUpgradeLayoutGroup()->row(type) : nullptr;
    }
    // Each of the three contents must be shown exactly when it belongs to the expected button. For
    // the ad button that means ad content on, gold and maximum content off, so two contents at
    // once also fail.
    static bool onlyContent(UIUpgradeLayoutGroupItem* r, eButton b) {
        return shown(r->m_objUpgradeButtonContent) == (b == eButton::Gold) &&
               shown(r->m_objUgradeAdsButtonContent) == (b == eButton::Ads) &&
               shown(r->m_objUpgradeMaxButtonContent) == (b == eButton::Max);
    }
    // The game the flow reports as current.
    void setGameType(eGameType type) {
        // Both fields are needed: the type only counts once the flow says that there is a game.
        m_flow.hasGame = true;
        m_flow.game.type = type;
    }
};

TEST_F(UpgradeWindowTest, RowsShowLevelValueAndPriceAndCarryTheirTutorialTags) {
    UIUpgradeWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->uiUpgradeLayoutGroup()->itemCount(), 3);
    // Exactly one request for step 400 and nothing else may come from opening the window.
    EXPECT_EQ(tutorials, std::vector<int>{400});
    struct Case {
        eUpgradeType type;
        const char* name;
        const char* tag;
    };
    for (const Case c : {Case{eUpgradeType::Rod, "Rod", "TutorialRodUpgrade"},
                         Case{eUpgradeType::FishLine, "Fishing Line", "TutorialFishLineUpgrade"},
                         Case{eUpgradeType::Reel, "Reel", "TutorialReelUpgrade"}}) {
        SCOPED_TRACE(c.name);
        UIUpgradeLayoutGroupItem* r = row(w, c.type);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_textName->text(), c.name);
        EXPECT_EQ(r->m_btnUpgrade->object()->tag(), c.tag);
        // The expected texts come from the gear module, so a row wired to the wrong gear fails as
        // soon as levels or prices differ.
        EXPECT_EQ(r->m_textLevel->text(), "Lv " + std::to_string(gear(c.type).level()));
        EXPECT_EQ(r->m_textUpgradePrice->text(), ExtensionHelper::intComma(gear(c.type).upgradePrice()));
        EXPECT_FALSE(shown(r->m_objTipBubble));
    }
    // The reel's value is held as a fraction and shown as a percentage with a plus sign, while the
    // rod shows its plain power.
    EXPECT_EQ(row(w, eUpgradeType::Reel)->m_textValue->text(),
              Engine::TextFormat::format("+{0}%", user().userReel().lengthPercent() * 100.0f));
    EXPECT_EQ(row(w, eUpgradeType::Rod)->m_textValue->text(), Engine::TextFormat::format("{0}", user().userRod().power()));
}

TEST_F(UpgradeWindowTest, TheButtonFollowsLevelGoldNoAdsNetworkAndMatch) {
    const int adsMax = tables().getCommonIntValue(eCommon::AdsUpgradeMaxLevel);
    // At least 6 keeps the cases apart: level 5 is then within the ad range and is refused only
    // for being odd, and the last ad level differs from the plain case at 4.
    ASSERT_GE(adsMax, 6);
    // The last even level the ad still covers, and the first even one past it.
    const int lastAds = adsMax % 2 == 0 ? adsMax : adsMax - 1;
    // With a limit of 9 these are 8 and 10, with a limit of 10 they are 10 and 12. Both are even,
    // so only the limit can decide between ad and gold.
    const int pastAds = lastAds + 2;
    // The rod and the line have separate expectations because a match treats them differently.
    struct Case {
        const char* what;
        int level;
        bool rich, noAds, offline;
        eGameType game;
        eButton rod, line;
    };
    // The first case is the base and each later one changes a single condition from it, so a
    // failing case points at its rule. Only the match splits the rows: the rod keeps its ad while
    // the line falls back to gold.
    const Case cases[] = {
        {"even level, gold short", 4, false, false, false, eGameType::Single, eButton::Ads, eButton::Ads},
        {"odd level", 5, false, false, false, eGameType::Single, eButton::Gold, eButton::Gold},
        {"above the ad levels", pastAds, false, false, false, eGameType::Single, eButton::Gold, eButton::Gold},
        {"at the last ad level", lastAds, false, false, false, eGameType::Single, eButton::Ads, eButton::Ads},
        {"gold enough", 4, true, false, false, eGameType::Single, eButton::Gold, eButton::Gold},
        {"no-ads", 4, false, true, false, eGameType::Single, eButton::Gold, eButton::Gold},
        {"offline", 4, false, false, true, eGameType::Single, eButton::Gold, eButton::Gold},
        {"in a match", 4, false, false, false, eGameType::PVP, eButton::Ads, eButton::Gold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to the start first, since toLevel cannot go down and the cases do not come in
        // rising order of level.
        user().userRod().initialize();
        user().userFishLine().initialize();
        toLevel(eUpgradeType::Rod, c.level);
        toLevel(eUpgradeType::FishLine, c.level);
        user().userCurrency().setGold(c.rich ? 1000000000 : 0);
        user().userInfo().setIsNoAds(c.noAds);
        Engine::Network::overrideReachability(c.offline ? Engine::eNetworkReachability::NotReachable
                                                        : Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        setGameType(c.game);
        UIUpgradeWindow* w = open();
        ASSERT_NE(w, nullptr);
        for (auto [type, expected] : {std::pair{eUpgradeType::Rod, c.rod}, std::pair{eUpgradeType::FishLine, c.line}}) {
            UIUpgradeLayoutGroupItem* r = row(w, type);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->button(), expected) << static_cast<int>(type);
            EXPECT_TRUE(onlyContent(r, expected)) << static_cast<int>(type);
            if (expected == eButton::Ads) {
                // The ad cases run with no gold at all, so the missing amount is the whole price.
                EXPECT_EQ(r->m_textEnoughGold->text(), missingLine(ExtensionHelper::intComma(gear(type).upgradePrice()).c_str()));
            }
        }
        // Closing ends the case, so the next opening chooses the buttons from the new conditions.
        closeAll();
    }
    user().userInfo().setIsNoAds(false);
}

TEST_F(UpgradeWindowTest, AGoldUpgradePaysPlaysItsSoundAndRefreshesEveryRow) {
    toLevel(eUpgradeType::Reel, 4);
    const int price = user().userRod().upgradePrice();
    // Gold for the rod exactly: afterwards the reel (even level) is short and turns to the ad.
    user().userCurrency().setGold(price);
    // Makes sure the gold does not cover both upgrades; otherwise paying for the rod would not
    // leave the reel short.
    ASSERT_FALSE(user().userCurrency().canDecreaseGold(static_cast<int64_t>(price) + user().userReel().upgradePrice()));
    UIUpgradeWindow* w = open();
    ASSERT_NE(w, nullptr);
    UIUpgradeLayoutGroupItem* rod = row(w, eUpgradeType::Rod);
    UIUpgradeLayoutGroupItem* reel = row(w, eUpgradeType::Reel);
    const int level = user().userRod().level();
    // The reel starts on the gold button only if the rod's price also covers the reel's. If it
    // does not, the reel shows the ad already and there is no change to check.
    const bool reelWasGold = reel->button() == eButton::Gold;
    press(rod->m_btnUpgrade);
    // No frames run between the press and these checks: payment, sound, level text and the other
    // rows are all done within the press.
    EXPECT_EQ(user().userRod().level(), level + 1);
    EXPECT_EQ(user().userCurrency().gold(), 0);
    EXPECT_EQ(sounds(11008), 1);
    EXPECT_EQ(rod->m_textLevel->text(), "Lv " + std::to_string(level + 1));
    EXPECT_TRUE(shown(rod->m_objUpgradeEffect));
    if (reelWasGold) {
        EXPECT_EQ(reel->button(), eButton::Ads);
    }
    // The gold is now 0, so the reel must name its full price as missing. This text proves that a
    // row nobody pressed was refreshed.
    EXPECT_EQ(reel->m_textEnoughGold->text(), missingLine(ExtensionHelper::intComma(user().userReel().upgradePrice()).c_str()));
}

TEST_F(UpgradeWindowTest, ShortOfGoldTheWindowOrInAMatchTheToastTellsTheMissingAmount) {
    toLevel(eUpgradeType::Rod, 5);  // odd: the gold button
    const int price = user().userRod().upgradePrice();
    // One short of the price, so the missing amount is "1" whatever the table says the price is.
    user().userCurrency().setGold(price - 1);
    UIUpgradeWindow* w = open();
    ASSERT_NE(w, nullptr);
    press(row(w, eUpgradeType::Rod)->m_btnUpgrade);
    frames(4);
    EXPECT_EQ(notEnoughGoldText(), missingLine("1") + "\n" + StringHelper::get(2136));
    EXPECT_EQ(user().userRod().level(), 5);
    closeAll();

    // Same level and same gold as before. Only the match differs, and it turns the window into a
    // toast.
    setGameType(eGameType::PVP);
    w = open();
    press(row(w, eUpgradeType::Rod)->m_btnUpgrade);
    frames(2);
    EXPECT_EQ(toastText(), missingLine("1"));
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
    EXPECT_EQ(user().userRod().level(), 5);
}

TEST_F(UpgradeWindowTest, AnAdUpgradesWithoutGoldOnlyWhenWatchedAndAClickTutorialLocksTheRow) {
    toLevel(eUpgradeType::FishLine, 4);
    user().userCurrency().setGold(0);
    UIUpgradeWindow* w = open();
    ASSERT_NE(w, nullptr);
    UIUpgradeLayoutGroupItem* line = row(w, eUpgradeType::FishLine);
    ASSERT_EQ(line->button(), eButton::Ads);
    // A skipped ad must leave the level and the log untouched, and the row must still accept the
    // second press below.
    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Skipped);
    press(line->m_btnAdsUpgrade);
    frames(12);
    EXPECT_EQ(user().userFishLine().level(), 4);
    EXPECT_FALSE(logged("AdsRewardUpgrade"));
    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Completed);
    press(line->m_btnAdsUpgrade);
    frames(12);
    EXPECT_EQ(user().userFishLine().level(), 5);
    EXPECT_TRUE(logged("AdsRewardUpgrade"));
    EXPECT_EQ(user().userCurrency().gold(), 0);
    // The gold is still 0, yet the ad is gone: level 5 is odd, and odd levels are offered for gold
    // only.
    EXPECT_EQ(line->button(), eButton::Gold);  // odd now

    // The flow asks for this flag each time it is needed, so setting it reaches the window that is
    // already open. The gold is plentiful, so a shortage cannot be what stops the row.
    clickTutorial = true;
    user().userCurrency().setGold(1000000000);
    UIUpgradeLayoutGroupItem* rod = row(w, eUpgradeType::Rod);
    press(rod->m_btnUpgrade);
    // After the press both buttons are locked, the ad button included, though only the gold button
    // was used.
    EXPECT_FALSE(rod->m_btnUpgrade->interactable());
    EXPECT_FALSE(rod->m_btnAdsUpgrade->interactable());
}

TEST_F(UpgradeWindowTest, AtTheMaximumTheButtonIsOffAndNothingMoreIsBought) {
    UserRod& rod = user().userRod();
    for (int i = 0; i < 500 && !rod.isMaxLevel(); ++i) rod.upgrade();
    ASSERT_TRUE(rod.isMaxLevel());
    user().userCurrency().setGold(1000000000);
    UIUpgradeWindow* w = open();
    UIUpgradeLayoutGroupItem* r = row(w, eUpgradeType::Rod);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->button(), eButton::Max);
    EXPECT_TRUE(onlyContent(r, eButton::Max));
    EXPECT_FALSE(r->m_btnUpgrade->interactable());
    // Called directly because the button is off: the handler itself has to refuse at the maximum.
    // Unchanged gold and no upgrade sound show that it did.
    r->onUpgrade();
    EXPECT_EQ(user().userCurrency().gold(), 1000000000);
    EXPECT_EQ(sounds(11008), 0);
}

TEST_F(UpgradeWindowTest, TheRodOfferGoesFromOfferToDoneOnce) {
    const int level = user().userRod().level();
    const int price = user().userRod().upgradePrice();
    // Five short of the price, so the first press must name 5 as missing and leave the offer open.
    user().userCurrency().setGold(price - 5);
    UIRodUpgradeWindow* w = openOffer();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shown(w->m_objUpgradeDesc));
    EXPECT_FALSE(shown(w->m_objUpgradeCompleteDesc));
    EXPECT_TRUE(shown(w->m_btnUpgrade));
    EXPECT_TRUE(shown(w->m_btnAdsUpgrade));
    EXPECT_FALSE(shown(w->m_btnOk));
    EXPECT_EQ(w->m_textLevel->text(), "Lv " + std::to_string(level));
    EXPECT_EQ(w->m_textPrice->text(), ExtensionHelper::intComma(price));
    press(w->m_btnUpgrade);
    frames(4);
    EXPECT_EQ(notEnoughGoldText(), missingLine("5") + "\n" + StringHelper::get(2136));
    window<UIGameWindow>(eWindow::NotEnoughGoldWindow)->onCloseImmediate();
    frames(4);

    user().userCurrency().setGold(price);
    // Gold for exactly one upgrade. The press takes it all and switches the window from offer to
    // done at once, with no frames in between.
    press(w->m_btnUpgrade);
    EXPECT_EQ(user().userRod().level(), level + 1);
    EXPECT_EQ(user().userCurrency().gold(), 0);
    EXPECT_EQ(sounds(11008), 1);
    EXPECT_TRUE(w->isDone());
    EXPECT_FALSE(shown(w->m_objUpgradeDesc));
    EXPECT_TRUE(shown(w->m_objUpgradeCompleteDesc));
    EXPECT_FALSE(shown(w->m_btnUpgrade));
    EXPECT_FALSE(shown(w->m_btnAdsUpgrade));
    EXPECT_TRUE(shown(w->m_btnOk));
    EXPECT_EQ(w->m_textLevel->text(), "Lv " + std::to_string(level + 1));
    // No second upgrade from the same offer.
    user().userCurrency().setGold(1000000000);
    // Both handlers are called directly, as their buttons are hidden by now, and with ample gold.
    // The frames give an ad time to finish if one had been started, so a late upgrade would be
    // caught too.
    w->onUpgrade();
    w->onAdsUpgrade();
    frames(12);
    EXPECT_EQ(user().userRod().level(), level + 1);
    press(w->m_btnOk);
    frames(10);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::RodUpgradeWindow));
}

TEST_F(UpgradeWindowTest, TheRodOfferByAdAndWithNoAdsCentresTheGoldButton) {
    const int level = user().userRod().level();
    user().userCurrency().setGold(0);
    UIRodUpgradeWindow* w = openOffer();
    ASSERT_NE(w, nullptr);
    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Completed);
    // With no gold the level can only have come from the ad, which must end in the same done state
    // as paying.
    press(w->m_btnAdsUpgrade);
    frames(12);
    EXPECT_EQ(user().userRod().level(), level + 1);
    EXPECT_TRUE(logged("AdsRewardUpgrade"));
    EXPECT_TRUE(w->isDone());
    EXPECT_TRUE(shown(w->m_objUpgradeEffect));
    press(w->m_btnOk);
    frames(10);

    // Set before the offer is opened again, since the window lays out its buttons for it on
    // opening.
    user().userInfo().setIsNoAds(true);
    w = openOffer();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(shown(w->m_btnAdsUpgrade));
    EXPECT_TRUE(shown(w->m_btnUpgrade));
    // An x of 0 is the centre: without the ad button beside it the gold button must not stay at
    // the side.
    EXPECT_FLOAT_EQ(w->m_btnUpgrade->object()->getComponent<Engine::RectTransform>()->anchoredPosition().x, 0.0f);
    user().userInfo().setIsNoAds(false);
}

}  // namespace
