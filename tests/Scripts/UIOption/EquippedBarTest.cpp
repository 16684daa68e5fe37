// The HUD's bar of equipped option items on the real top bar: one slot per ability but Fish, following equip,
// unequip, acquire and use, and a tap that opens the equipment on its option items (the match's equipment
// window in a match).
#include <gtest/gtest.h>

#include "Scripts/UI/LayoutGroup/UIEquippedOptionItemLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIEquippedOptionItemLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"
#include "Scripts/UI/UISingleGame/UISingleGameTop.h"
#include "Scripts/UI/Window/UIPVPEquipmentWindow/UIPVPEquipmentWindow.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/Scripts/UIFish/FishWindowFixture.h"
#include "tests/support/WindowFrame.h"

namespace {

// The equipment window comes with another screen: a stand-in that keeps the tab it was opened on.
class EquipmentStandIn : public UIGameWindow {
public:
    // Stays -1 unless the window is opened with equipment create data, so a tap that passes other
    // data fails the tab check instead of matching a real tab by chance.
    int tab = -1;
    // The data arrives as its base type. Casting the pointer gives null for any other kind of
    // data, where casting the reference would throw, and the base initialisation runs in both
    // cases.
    void initialize(Corvex::UIWindowCreateData& createData) override {
        if (auto* e = dynamic_cast<UIEquipmentWindowCreateData*>(&createData)) tab = static_cast<int>(e->tabType);
        UIGameWindow::initialize(createData);
    }
};

class EquippedBarTest : public FishTest::FishWindowFixture {
protected:
    void SetUp() override {
        FishWindowFixture::SetUp();
        if (!Engine::Resources::loadTemplate(eWindow::EquipmentWindow)) {
            Engine::Templates::registerTemplate(eWindow::EquipmentWindow, [] {
                return TestSupport::makeWindowFrame<EquipmentStandIn>(eWindow::EquipmentWindow).root;
            });
            m_standIn = true;
        }
        user().userTutorial().completeAll();
        placeBars();
        run(0.2);
    }
    void TearDown() override {
        // The registry is reached through static calls and belongs to no fixture, so an entry left
        // behind would still be there for the next test in the process.
        if (m_standIn) Engine::Templates::unregisterTemplate(eWindow::EquipmentWindow);
        FishWindowFixture::TearDown();
    }
    UIEquippedOptionItemLayoutGroup* bar() const {
        UISingleGameInfo* info = top ? top->uiSingleGameInfo() : nullptr;
        return info ? info->m_optionItemLayoutGroup.get() : nullptr;
    }
    UIEquippedOptionItemLayoutGroupItem* slot(eAbilityType type) const {
        return bar() ? bar()->getItemByType(type) : nullptr;
    }
    static UserOptionItem& options() { return user().userOptionItem(); }

    bool m_standIn = false;
};

TEST_F(EquippedBarTest, TheBarHasASlotPerAbilityButFishAndShowsEachEquippedItemWithItsCount) {
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->itemCount(), 4);
    // Fish has no slot at all, so the lookup gives null rather than an empty slot.
    EXPECT_EQ(slot(eAbilityType::Fish), nullptr);
    for (auto type : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::BaitGrade, eAbilityType::Sinker}) {
        ASSERT_NE(slot(type), nullptr) << static_cast<int>(type);
        EXPECT_FALSE(shown(slot(type)->m_imgItemIcon));
        EXPECT_FALSE(shown(slot(type)->m_imgCount));
    }

    // Nothing below asks the bar to refresh: it has to follow each change in the user's option
    // items by itself. Item 2 is a guard and item 6 a hook, so they fill different slots.
    options().acquire(2, 3);
    options().equip(eAbilityType::BaitGuard, 2);
    options().acquire(6, 1);
    options().equip(eAbilityType::BaitGrade, 6);
    // The slot belongs to the ability and not to the item, so this one pointer serves for item 2
    // and later for item 3.
    UIEquippedOptionItemLayoutGroupItem* guard = slot(eAbilityType::BaitGuard);
    EXPECT_EQ(guard->tableId(), 2);
    EXPECT_TRUE(shown(guard->m_imgItemIcon));
    EXPECT_EQ(text(guard->m_textCount), "3");
    run(0.2);
    shot("hud_equipped_bar.png");

    // Acquired while equipped, then used.
    options().acquire(2, 2);
    // The count is the total owned, 3 + 2 = 5, and the use after it leaves 4.
    EXPECT_EQ(text(guard->m_textCount), "5");
    options().useItem(eAbilityType::BaitGuard);
    EXPECT_EQ(text(guard->m_textCount), "4");
    // The last hook used empties its slot.
    options().useItem(eAbilityType::BaitGrade);
    EXPECT_FALSE(shown(slot(eAbilityType::BaitGrade)->m_imgItemIcon));
    // A second item of an ability takes the slot over; unequipping hides it.
    options().acquire(3, 1);
    options().equip(eAbilityType::BaitGuard, 3);
    EXPECT_EQ(guard->tableId(), 3);
    // This is item 3's own count; the four guards of item 2 that are left do not add to it.
    EXPECT_EQ(text(guard->m_textCount), "1");
    options().unequip(eAbilityType::BaitGuard);
    EXPECT_FALSE(shown(guard->m_imgItemIcon));
    EXPECT_FALSE(shown(guard->m_imgCount));
}

TEST_F(EquippedBarTest, ATapOpensTheEquipmentOnItsOptionItemsAndInAMatchTheMatchEquipmentWindow) {
    ASSERT_NE(slot(eAbilityType::Sinker), nullptr);
    // The handler is called directly, so this covers what a click does and not whether a touch
    // reaches the slot.
    slot(eAbilityType::Sinker)->onClick();
    run(0.5);
    ASSERT_TRUE(manager->isOpenedByPath(eWindow::EquipmentWindow));
    if (m_standIn) {
        auto* equipment = manager->getWindowByPath<EquipmentStandIn>(eWindow::EquipmentWindow);
        ASSERT_NE(equipment, nullptr);
        EXPECT_EQ(equipment->tab, static_cast<int>(eEquipmentTab::OptionItem));
    }
    // Closed here so that the last check can prove that the tap in a match did not open this
    // window again.
    manager->getWindowByPath<UIGameWindow>(eWindow::EquipmentWindow)->onCloseImmediate();
    run(0.2);

    // The game type is changed after the bar was built, so the slot has to ask for it at the
    // moment of the tap.
    m_flow.game.type = eGameType::PVP;
    slot(eAbilityType::Sinker)->onClick();
    run(0.5);
    EXPECT_NE(manager->getWindowByPath<UIPVPEquipmentWindow>(eWindow::PVPEquipmentWindow), nullptr);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::EquipmentWindow));
}

}  // namespace
