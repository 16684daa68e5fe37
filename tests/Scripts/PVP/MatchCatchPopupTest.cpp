// The match's catch popup in a bot match at play: the price with the crew's bonus cut toward zero, the sale
// into the gold, the bait choice (the fish's size, the largest one lower), a decoration that can only be
// sold, and nothing at all once the match is no longer the current game.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Fishing/FieldPools.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/Window/UIPVPSuccessWindow/UIPVPSuccessWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserCurrency.h"
#include "tests/Scripts/PVP/MatchFixture.h"

namespace {

using MatchTest::MatchFixture;

class MatchCatchPopupTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        makeRoom(true);
        buildMatch();
        play();
        User::instance().userCurrency().setGold(1000);
    }
    UIPVPSuccessWindow* popup() const {
        return GameUIManager::instance()->getWindowByPath<UIPVPSuccessWindow>(eWindow::PVPSuccessWindow);
    }
    UIPVPSuccessWindow* open(int fishId) {
        GameUIManager::instance()->openPVPSuccessWindow(fishId);
        frames(40);
        return popup();
    }
    bool closed() {
        return frameUntil([this] { return popup() == nullptr; }, 120);
    }
    // The fish on the own hook, as after a catch.
    void hangOnOwnHook(int fishId) {
        const FishRow* row = UserTimeSupport::findRow<FishTable>(eTable::Fish, fishId);
        ASSERT_NE(row, nullptr);
        Fish* f = FieldPools::popByResId<Fish>(row->resId);
        ASSERT_NE(f, nullptr);
        FishCreateData create;
        create.createType = eFishCreateType::None;
        f->initialize(create);
        ownRig->playerHook()->hang(f);
    }
    static long long gold() { return User::instance().userCurrency().gold(); }
};

struct PriceCase {
    int fishId;
    int crewId;
    int pvpPrice;      // the row's, checked
    const char* bonus;  // the bonus text
    int sold;           // the gold a sale gives
};

// Fish 8 sells for 150 in a match, fish 1 for 12; crews 1, 3 and 4 give 0, 10 and 15 percent.
TEST_F(MatchCatchPopupTest, TheSaleIsThePriceAndTheCrewBonusCutTowardZero) {
    const PriceCase cases[] = {
        {8, 3, 150, "+15", 165},  // 15.0 exactly
        {1, 4, 12, "+1", 13},     // 1.8 cut to 1; 13.8 to 13
        {1, 1, 12, "", 12},       // no bonus: no bonus text
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.fishId * 10 + c.crewId);
        ASSERT_EQ(UserTimeSupport::findRow<FishTable>(eTable::Fish, c.fishId)->pvpPrice, c.pvpPrice);
        User::instance().userCrew().equip(c.crewId);
        UIPVPSuccessWindow* w = open(c.fishId);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_textPrice->text(), std::to_string(c.pvpPrice));
        EXPECT_EQ(w->m_textBonusPrice->text(), c.bonus);
        const long long before = gold();
        w->onSell();
        ASSERT_TRUE(closed());
        EXPECT_EQ(gold(), before + c.sold);
    }
}

// Used as bait, a fish sets the own bait size to its own; the largest size baits as the one below it.
TEST_F(MatchCatchPopupTest, UsingAFishAsBaitSetsItsSizeAndTheLargestOneLower) {
    struct BaitCase {
        int fishId;
        eSizeType expected;
    };
    // Fish 8 is Large, fish 20 BigHuge.
    for (const BaitCase& c : {BaitCase{8, eSizeType::Large}, BaitCase{20, eSizeType::Huge}}) {
        SCOPED_TRACE(c.fishId);
        ownController->resetBaitSize();
        hangOnOwnHook(c.fishId);
        ASSERT_FALSE(HasFatalFailure());
        UIPVPSuccessWindow* w = open(c.fishId);
        ASSERT_NE(w, nullptr);
        const long long before = gold();
        w->onUseBait();
        ASSERT_TRUE(closed());
        EXPECT_EQ(ownController->status().curBaitSize, c.expected);
        EXPECT_EQ(gold(), before);
        EXPECT_EQ(ownRig->playerHook()->hangedFish(), nullptr);
        frames(70);  // the bait toast goes
    }
}

// A decoration cannot be bait: the popup stays with the notice 2228.
TEST_F(MatchCatchPopupTest, ADecorationCanOnlyBeSold) {
    UIPVPSuccessWindow* w = open(22);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(UserTimeSupport::findRow<FishTable>(eTable::Fish, 22)->fishType, eFishType::Deco);
    w->onUseBait();
    frames(30);
    EXPECT_NE(popup(), nullptr);
    EXPECT_TRUE(windowOpen(eWindow::ToastWindow));
}

// Once the match is over (another game current) a choice gives neither gold nor a bait change.
TEST_F(MatchCatchPopupTest, AfterTheMatchAChoiceDoesNothing) {
    User::instance().userCrew().equip(3);
    hangOnOwnHook(8);
    ASSERT_FALSE(HasFatalFailure());
    const eSizeType bait = ownController->status().curBaitSize;
    GameManager::instance()->setGame(eGameType::Single, game);
    const long long before = gold();
    UIPVPSuccessWindow::onCloseBySell(8);
    UIPVPSuccessWindow::onCloseByUseBait(8);
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(ownController->status().curBaitSize, bait);
    EXPECT_NE(ownRig->playerHook()->hangedFish(), nullptr);
    GameManager::instance()->setGame(eGameType::PVP, match);
}

}  // namespace
