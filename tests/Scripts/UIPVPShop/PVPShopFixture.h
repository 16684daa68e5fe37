#pragma once
// The PVP shop through the game's window manager, on the pay screens' fixture (every template file, the
// string table, the build's pictures, the overlay canvas that takes touches). The rows are found by their
// table id; a row's state is the one of its three buttons that shows.
#include <string>

#include "Scripts/DataSerialize/Data/UserCurrencyData.h"
#include "Scripts/DataSerialize/Data/UserProfileData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/LayoutGroup/UIShopUserProfileLayoutGroups.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIPVPShopWindow/UIPVPShopWindow.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserProfile.h"
#include "tests/Scripts/UIPay/PayFixture.h"
#include "tests/support/RowPatches.h"

namespace PVPShopTest {

enum class eState { Acquired, Event, Buy, None };

inline const char* name(eState s) {
    switch (s) {
        case eState::Acquired: return "acquired";
        case eState::Event: return "event";
        case eState::Buy: return "buy";
        case eState::None: return "none";
    }
    return "?";
}

class PVPShopFixture : public PayTest::PayFixture {
protected:
    void TearDown() override {
        m_rows.undo();
        PayFixture::TearDown();
    }
    // The icon row's price, put back after the test.
    void patchPoint(int iconId, int point) { m_rows.patch(iconRow(iconId), &UserIconRow::point, point); }

    UIPVPShopWindow* open(ePVPShopTab tab) {
        UIPVPShopWindowCreateData data;
        data.m_tabType = tab;
        manager->openPVPShopWindow(data);
        frames(8);
        return shop();
    }
    UIPVPShopWindow* shop() const { return manager->getWindowByPath<UIPVPShopWindow>(eWindow::PVPShopWindow); }

    // The one button of the three that shows; None when none does, "two" states are a failure.
    static eState state(const UIShopUserProfileLayoutGroupItem* row) {
        if (!row) return eState::None;
        const bool acquired = activeOf(row->m_objAcquiredButton);
        const bool event = activeOf(row->m_objEventAcquiredButton);
        const bool buy = activeOf(row->m_objBuyButton);
        if (acquired + event + buy > 1) {
            ADD_FAILURE() << "more than one button shows";
            return eState::None;
        }
        return acquired ? eState::Acquired : event ? eState::Event : buy ? eState::Buy : eState::None;
    }
    static bool activeOf(const Engine::Ref<Engine::Object>& object) { return object && object->activeSelf(); }

    std::string toastText() const {
        auto* t = manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
        return t && t->m_desc ? t->m_desc->text() : std::string("<no toast>");
    }
    void closeToast() {
        if (auto* t = manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow)) t->onCloseImmediate();
        frames(3);
    }
    // The wallet and the profile as the store holds them now.
    int storedPoints() {
        auto record = stored<UserCurrencyData>(eUserDataKey::Currency);
        return record ? record->pvpPoint : -1;
    }
    bool storedIcon(int id) {
        auto record = stored<UserProfileData>(eUserDataKey::Profile);
        if (!record) return false;
        for (const auto& icon : record->iconDatas)
            if (icon.iconId == id) return true;
        return false;
    }
    bool storedFrame(int id) {
        auto record = stored<UserProfileData>(eUserDataKey::Profile);
        if (!record) return false;
        for (const auto& frame : record->frameDatas)
            if (frame.frameId == id) return true;
        return false;
    }
    std::vector<TestSupport::ServiceRecorder::AnalyticsEvent> pvpItemEvents() const {
        std::vector<TestSupport::ServiceRecorder::AnalyticsEvent> out;
        for (const auto& e : m_services.record().events)
            if (e.name == "Pvp_Item") out.push_back(e);
        return out;
    }
    static const UserIconRow* iconRow(int id) { return HudSupport::row<UserIconTable>(eTable::UserIcon, id); }
    static const UserFrameRow* frameRow(int id) { return HudSupport::row<UserFrameTable>(eTable::UserFrame, id); }

private:
    RowPatches m_rows;
};

}  // namespace PVPShopTest
