// The match's equipment window: every way of closing it tells the opponent each ability slot once, a slot
// emptied in the window as item 0 (the opponent would otherwise keep seeing the item), changed or not.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Engine/Input/Input.h"
#include "tests/Scripts/UIOption/OptionItemFixture.h"

namespace {

using Kesh::Network::Tidecrest::NetManager;
using OptionTest::OptionItemFixture;
using Pair = std::pair<int, int>;

class PVPEquipmentWindowTest : public OptionItemFixture {
protected:
    void SetUp() override {
        OptionItemFixture::SetUp();
        setGameType(eGameType::PVP);
        m_listener = NetManager::instance()->onEquipItemSent.addListener([this](int category, int itemId) {
            sent.emplace_back(category, itemId);
        });
    }
    void TearDown() override {
        if (NetManager* net = NetManager::instance()) net->onEquipItemSent.removeListener(m_listener);
        OptionItemFixture::TearDown();
    }
    UIPVPEquipmentWindow* window() const {
        return manager->getWindowByPath<UIPVPEquipmentWindow>(eWindow::PVPEquipmentWindow);
    }
    void closeBy(int way) {
        switch (way) {
            case 0:  // its close button
                tap(find(window(), "Panel/Close"));
                break;
            case 1: {  // a touch outside the panel
                Engine::Input::injectTap({360.0f, 40.0f});
                frames(2);
                break;
            }
            default:  // the back key
                Engine::Input::injectKey(Engine::KeyCode::Escape, true);
                frame();
                Engine::Input::injectKey(Engine::KeyCode::Escape, false);
                frame();
                break;
        }
        frames(5);
    }

    std::vector<Pair> sent;

private:
    int m_listener = 0;
};

TEST_F(PVPEquipmentWindowTest, EachCloseSendsEverySlotOnceWithAnEmptiedOneAsZero) {
    const std::vector<Pair> allEmpty = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    for (int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        sent.clear();
        options().acquire(1, 2);
        options().acquire(6, 1);
        options().equip(eAbilityType::BaitGuard, 1);
        options().equip(eAbilityType::BaitGrade, 6);
        ASSERT_NE(openWindow(), nullptr);
        EXPECT_TRUE(sent.empty());
        // The hook taken off inside the window.
        UIOptionItemLayoutGroupItem* hook = row(6);
        ASSERT_NE(hook, nullptr);
        hook->onUnequip();
        closeBy(way);
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::PVPEquipmentWindow));
        EXPECT_EQ(sent, (std::vector<Pair>{{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));

        // Closed again without a change: the same pairs once more; with nothing equipped every slot as 0.
        sent.clear();
        ASSERT_NE(openWindow(), nullptr);
        closeBy(way);
        EXPECT_EQ(sent, (std::vector<Pair>{{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
        sent.clear();
        options().unequip(eAbilityType::BaitGuard);
        ASSERT_NE(openWindow(), nullptr);
        closeBy(way);
        EXPECT_EQ(sent, allEmpty);
    }
}

TEST_F(PVPEquipmentWindowTest, ASecondCloseWhileItFadesOutSendsNothingMore) {
    ASSERT_NE(openWindow(), nullptr);
    window()->onClose();
    window()->onClose();
    window()->back();
    frames(5);
    EXPECT_EQ(sent.size(), 5u);
}

TEST_F(PVPEquipmentWindowTest, TheWindowShowsTheListWithoutAdButtons) {
    user().userCurrency().setGold(2000);
    options().acquire(2, 4);
    options().equip(eAbilityType::BaitGuard, 2);
    ASSERT_NE(openWindow(), nullptr);
    for (int id : {1, 4, 11}) EXPECT_FALSE(shown(row(id)->m_btnAds)) << id;
    EXPECT_TRUE(shown(row(2)->m_objEquippedPanel));
    frames(15);
    shot("pvp_equipment_window");
}

}  // namespace
