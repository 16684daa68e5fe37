// The equipment window on each tab, the upgrade window and the rod offer (offer and done) drawn through the
// software renderer into PNGs (TIDECREST_SHOT_DIR, else the temporary folder), to be looked at.
#include <gtest/gtest.h>

#include "Scripts/UI/LayoutGroup/UIEquipmentLayoutGroups.h"
#include "Scripts/UI/LayoutGroup/UIUpgradeLayoutGroup.h"
#include "Scripts/UI/Window/UIEquipmentWindow/UIEquipmentWindow.h"
#include "Scripts/UI/Window/UIRodUpgradeWindow/UIRodUpgradeWindow.h"
#include "Scripts/UI/Window/UIUpgradeWindow/UIUpgradeWindow.h"
#include "tests/Scripts/UIEquip/EquipFixture.h"

namespace {

// Each test puts the player into a state worth seeing, opens the window, runs some frames so it is
// laid out, and then takes the picture. The expectations only confirm that the window shows what
// the picture is named for.
class EquipShotTest : public EquipTest::EquipFixture {};

TEST_F(EquipShotTest, EquipmentWindowOnEveryTab) {
    // Must be set before the window opens: the crew row then has a rate to show, 0.1 reading as
    // "Gold +10%".
    patch(crew(1), &CrewRow::goldBonusRate, 0.1f);
    user().userCurrency().setGold(100000);
    // Acquired but not equipped, so the boat picture also holds a row in the state between
    // equipped and locked.
    user().userBoat().acquire(2);
    user().userCostume().acquire(2);
    user().userCostume().setNewAcquired(2, true);
    UIEquipmentWindowCreateData data;
    data.tabType = eEquipmentTab::Boat;
    manager->openEquipmentWindow(data);
    frames(8);
    auto* w = window<UIEquipmentWindow>(eWindow::EquipmentWindow);
    ASSERT_NE(w, nullptr);
    shot("equipment_window_boat");
    for (auto [tab, name] : {std::pair{eEquipmentTab::Crew, "equipment_window_crew"},
                             std::pair{eEquipmentTab::Costume, "equipment_window_costume"},
                             std::pair{eEquipmentTab::OptionItem, "equipment_window_option"}}) {
        w->setTab(tab);
        frames(8);
        EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(tab));
        shot(name);
    }
}

TEST_F(EquipShotTest, UpgradeWindowWithGoldAdAndMaximumRows) {
    UserReel& reel = user().userReel();
    // The cap of 500 ends the loop even if the reel never reports its maximum.
    for (int i = 0; i < 500 && !reel.isMaxLevel(); ++i) reel.upgrade();
    // Two steps leave the rod on an odd level, which keeps the gold button however little gold
    // there is.
    user().userRod().upgrade();
    user().userRod().upgrade();
    user().userFishLine().upgrade();  // level 2, gold short: the ad
    user().userCurrency().setGold(10);
    UIUpgradeWindowCreateData data;
    manager->openUpgradeWindow(data);
    frames(8);
    auto* w = window<UIUpgradeWindow>(eWindow::UpgradeWindow);
    ASSERT_NE(w, nullptr);
    shot("upgrade_window");
    UIUpgradeLayoutGroupItem* rod = w->uiUpgradeLayoutGroup()->row(UIUpgradeLayoutGroupItem::eUpgradeType::Rod);
    ASSERT_NE(rod, nullptr);
    rod->onTip();
    frames(5);
    EXPECT_TRUE(rod->m_objTipBubble->activeSelf());
    shot("upgrade_window_tip");
}

TEST_F(EquipShotTest, RodOfferThenDone) {
    user().userCurrency().setGold(1000000);
    UIGameWindowCreateData data;
    manager->openRodUpgradeWindow(data);
    frames(8);
    auto* w = window<UIRodUpgradeWindow>(eWindow::RodUpgradeWindow);
    ASSERT_NE(w, nullptr);
    shot("rod_upgrade_offer");
    // The handler is called directly, with enough gold set beforehand for the window to go to
    // done.
    w->onUpgrade();
    frames(4);
    EXPECT_TRUE(w->isDone());
    shot("rod_upgrade_done");
}

}  // namespace
