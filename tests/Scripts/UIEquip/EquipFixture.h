#pragma once
// The equipment and upgrade windows through the game's window manager, on the pay screens' fixture (every
// template file, the string table, the build's pictures, the ad manager over the fake ad network). Tutorial
// steps asked for are recorded; table rows a test changes are put back after it.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UINotEnoughGoldWindow/UINotEnoughGoldWindow.h"
#include "Scripts/User/UserModules.h"
#include "tests/Scripts/UIPay/PayFixture.h"
#include "tests/support/FishingFlowStandIn.h"
#include "tests/support/RowPatches.h"

namespace EquipTest {

class EquipFixture : public PayTest::PayFixture {
protected:
    void SetUp() override {
        PayFixture::SetUp();
        flow = std::make_unique<FishingFlowStandIn>();
        flow->runTutorialFn = [this](int step) { tutorials.push_back(step); };
        flow->isClickTutorialRunningFn = [this] { return clickTutorial; };
    }
    void TearDown() override {
        m_rows.undo();
        flow.reset();
        PayFixture::TearDown();
    }

    template <class R, class V>
    void patch(const R* row, V R::*member, V value) {
        m_rows.patch(row, member, std::move(value));
    }
    static const BoatRow* boat(int id) { return HudSupport::row<BoatTable>(eTable::Boat, id); }
    static const CrewRow* crew(int id) { return HudSupport::row<CrewTable>(eTable::Crew, id); }

    template <class T>
    T* window(const char* path) const {
        return manager->getWindowByPath<T>(path);
    }
    std::string toastText() const {
        auto* t = window<UIToastWindow>(eWindow::ToastWindow);
        return t && t->m_desc ? t->m_desc->text() : std::string("<no toast>");
    }
    // The not-enough-gold window's line, or "<none>" when it is not open.
    std::string notEnoughGoldText() const {
        auto* w = window<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow);
        return w ? textOf(w->m_textDesc) : std::string("<none>");
    }
    static std::string missingLine(const char* amount) { return StringHelper::get(2064, {std::string(amount)}); }
    static void press(const Engine::Ref<Engine::Button>& b) {
        ASSERT_NE(b.get(), nullptr);
        b->press();
    }
    // Switched on by its row or window (a page of another tab may hide the row itself).
    template <class C>
    static bool shown(const Engine::Ref<C>& ref) {
        return ref && ref->object()->activeSelf();
    }
    static bool shown(const Engine::Ref<Engine::Object>& ref) { return ref && ref->activeSelf(); }
    int sounds(int resId) const {
        int n = 0;
        for (const auto& s : m_services.record().sounds) n += s.resId == resId ? 1 : 0;
        return n;
    }
    bool logged(const std::string& value) const {
        for (const auto& e : m_services.record().events)
            if (e.name == "EventAds" && e.parameterName == "AdsReward" && e.parameterValue == value) return true;
        return false;
    }
    void closeAll() {
        manager->removeAllNavigation();
        frames(10);
    }

    std::vector<int> tutorials;
    std::unique_ptr<FishingFlowStandIn> flow;
    bool clickTutorial = false;

private:
    RowPatches m_rows;
};

}  // namespace EquipTest
