// The double pack by ad from a launched game (the local ad network stands in for the real one): the row's ad
// gives two items for its price and starts the item's cool-down, which a relaunch on the same data folder
// still shows counting down, while the other items keep their ad; equipped, the item shows on the HUD's bar
// with its count.
#include <gtest/gtest.h>

#include <memory>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Time/ClockSource.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIEquippedOptionItemLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIEquippedOptionItemLayoutGroupItem.h"
#include "Scripts/UI/LayoutGroup/UIOptionItemLayoutGroupItem.h"
#include "Scripts/UI/Window/UIPVPEquipmentWindow/UIPVPEquipmentWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserOptionItem.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

class OptionItemAdsLaunchTest : public TestSupport::LaunchFixture {
protected:
    OptionItemAdsLaunchTest() : LaunchFixture("optionads") {}
    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    }
    static UIOptionItemLayoutGroupItem* openRow(int id, eAbilityType type) {
        UIGameWindowCreateData data;
        GameUIManager::instance()->openPVPEquipmentWindow(data);
        for (int i = 0; i < 30; ++i) frame();
        auto* w = GameUIManager::instance()->getWindowByPath<UIPVPEquipmentWindow>(eWindow::PVPEquipmentWindow);
        return w && w->optionItemLayoutGroup() ? w->optionItemLayoutGroup()->getItemByTableId(type, id) : nullptr;
    }
};

TEST_F(OptionItemAdsLaunchTest, AnAdDoublePackStartsACoolDownThatARelaunchStillShows) {
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil(atIdle, 1500));
    User::instance().userCurrency().setGold(1000);
    UIOptionItemLayoutGroupItem* row = openRow(4, eAbilityType::HideBait);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(runUntil([row] { return row->m_objAdsPrice->activeInHierarchy(); }, 120));
    ASSERT_TRUE(row->m_btnAds->object()->activeInHierarchy());
    row->onAdsBuy();
    ASSERT_TRUE(runUntil([] { return User::instance().userOptionItem().getCount(4) == 2; }, 120));
    EXPECT_EQ(User::instance().userCurrency().gold(), 800);
    ASSERT_NE(UIOptionItemLayoutGroupItem::coolDownWork(4), nullptr);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(row->m_textAdsRemainTime->text().substr(0, 2), "9:");

    // The relaunch: a fresh engine, the player model at its defaults, the same data folder, and the device's
    // clock going on as it was (the engine's reset list drops the clock source).
    const std::shared_ptr<Engine::ClockSource> clock = Engine::Clocks::source();
    Engine::Driver::reset();
    resetGameProcessState();
    Engine::Clocks::setSource(clock);
    Engine::Preferences::resetShared();
    GameHost::registerContent();
    Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil(atIdle, 1500));
    EXPECT_EQ(User::instance().userOptionItem().getCount(4), 2);
    ASSERT_NE(UIOptionItemLayoutGroupItem::coolDownWork(4), nullptr);
    EXPECT_EQ(UIOptionItemLayoutGroupItem::coolDownWork(5), nullptr);
    row = openRow(4, eAbilityType::HideBait);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->m_textAdsRemainTime->object()->activeInHierarchy());
    EXPECT_EQ(row->m_textAdsRemainTime->text().substr(0, 2), "9:");
    // A second ad for it is refused; the gold stays.
    row->onAdsBuy();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(User::instance().userOptionItem().getCount(4), 2);
    EXPECT_EQ(User::instance().userCurrency().gold(), 800);

    // Equipped from its row: the HUD's bar shows it with its count once the window is gone.
    row->onEquip();
    EXPECT_TRUE(User::instance().userOptionItem().isEquip(eAbilityType::HideBait));
    GameUIManager::instance()->getWindowByPath<UIGameWindow>(eWindow::PVPEquipmentWindow)->onClose();
    for (int i = 0; i < 120; ++i) frame();
    auto* bar = Engine::Object::findFirstObjectOfType<UIEquippedOptionItemLayoutGroup>(true);
    ASSERT_NE(bar, nullptr);
    UIEquippedOptionItemLayoutGroupItem* slot = bar->getItemByType(eAbilityType::HideBait);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->tableId(), 4);
    EXPECT_TRUE(slot->m_imgItemIcon->object()->activeSelf());  // the strip itself waits for the main tutorial
    EXPECT_EQ(slot->m_textCount->text(), "2");
}

}  // namespace
