#pragma once
// The option-item list through the match's equipment window, over the pay fixture (real window manager,
// templates, strings, the generated pictures and a local ad network that answers a frame later), with the
// ability of each item from the shipped table: guards 1-3, hide-bait 4-5, hooks 6-8, fish 9-10, sinkers 11-13.
#include <utility>
#include <vector>

#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/UI/LayoutGroup/UIOptionItemLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIOptionItemLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIPVPEquipmentWindow/UIPVPEquipmentWindow.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserOptionItem.h"
#include "tests/Scripts/UIPay/PayFixture.h"
#include "tests/support/RowPatches.h"

namespace OptionTest {

inline constexpr const char* kReward = "tidecrest-android-reward-0";

class OptionItemFixture : public PayTest::PayFixture {
protected:
    void TearDown() override {
        m_rows.undo();
        PayFixture::TearDown();
    }

    UIPVPEquipmentWindow* openWindow() {
        UIGameWindowCreateData data;
        manager->openPVPEquipmentWindow(data);
        frames(5);  // the fade-in
        return manager->getWindowByPath<UIPVPEquipmentWindow>(eWindow::PVPEquipmentWindow);
    }
    UIOptionItemLayoutGroup* list() const {
        auto* w = manager->getWindowByPath<UIPVPEquipmentWindow>(eWindow::PVPEquipmentWindow);
        return w ? w->optionItemLayoutGroup() : nullptr;
    }
    UIOptionItemLayoutGroupItem* row(int id) const {
        const OptionItemRow* r = HudSupport::row<OptionItemTable>(eTable::OptionItem, id);
        UIOptionItemLayoutGroup* l = list();
        return r && l ? l->getItemByTableId(r->eAbilityType, id) : nullptr;
    }
    static UserOptionItem& options() { return user().userOptionItem(); }
    static ScheduleWork* coolDown(int id) { return UIOptionItemLayoutGroupItem::coolDownWork(id); }
    int adShows() const { return Engine::AdNetwork::instance().showCount(kReward); }
    template <class C>
    static bool shown(const Engine::Ref<C>& ref) {
        return ref && ref->object()->activeInHierarchy();
    }
    static bool shown(const Engine::Ref<Engine::Object>& ref) { return ref && ref->activeInHierarchy(); }
    void press(const Engine::Ref<Engine::Button>& b) {
        ASSERT_TRUE(b);
        tap(b->object());
    }
    std::vector<std::string> loggedNames() const {
        std::vector<std::string> out;
        for (const auto& e : m_services.record().events) out.push_back(e.parameterName.empty() ? e.name : e.name + "/" + e.parameterValue);
        return out;
    }
    // The game type the game flow answers with.
    void setGameType(eGameType type) { m_flow.game.type = type; }
    // The double pack's cool-down (AdsSystem row 14) for this test only.
    void coolDownSeconds(int seconds) {
        const AdsSystemRow* ads = HudSupport::row<AdsSystemTable>(eTable::AdsSystem, static_cast<int>(eAdsSystem::ItemDouble));
        ASSERT_NE(ads, nullptr);
        m_rows.patch(ads, &AdsSystemRow::intervalTime, seconds);
    }
    std::string toastText() const {
        auto* t = manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
        return t && t->m_desc ? t->m_desc->text() : std::string("<no toast>");
    }

private:
    RowPatches m_rows;
};

}  // namespace OptionTest
