/*
 * Builds the hatchery screens for a test and offers short ways to drive them and read them back. A
 * test first puts creatures and fish into the user model, then calls openScene or openMating,
 * because the accessors walk down from the scene pointer or the window manager and give null while
 * those are missing. The tutorial flag is read anew on each query, so a test may flip it between
 * two presses. The tutorial steps that the screens ask for are only recorded.
 */
#pragma once
// The hatchery screens as a player meets them, on the pay screens' fixture (the player model, every template
// file, the string table, the build's pictures, the overlay canvas that takes touches, the local ad
// network): the hatchery's scene UI from its template under the root canvas, the windows through the game's
// window manager, and a tutorial that runs while a test says so.
#include <string>
#include <vector>

#include "Engine/Render/Material.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Scripts/DataSerialize/Data/UserHatcheryData.h"
#include "Scripts/EventBus/HatcheryEventArgs.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/Scheduler/Schedule.h"
#include "Scripts/UI/LayoutGroup/UIHatcherySlotLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIHatcherySlotLayoutGroupItem.h"
#include "Scripts/UI/Scene/Hatchery/UIHatcheryPanel.h"
#include "Scripts/UI/Scene/Hatchery/UIHatcheryScene.h"
#include "Scripts/UI/Scene/Hatchery/UIHatcherySlots.h"
#include "Scripts/UI/Scroll/UIHatcheryFishCellView.h"
#include "Scripts/UI/Scroll/UIHatcheryFishScrollController.h"
#include "Scripts/UI/Window/UIHatcheryWindow/UIHatcheryMateFish.h"
#include "Scripts/UI/Window/UIHatcheryWindow/UIHatcheryWindow.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserHatchery.h"
#include "Scripts/User/UserInfo.h"
#include "tests/Scripts/UIPay/PayFixture.h"
#include "tests/support/FishingFlowStandIn.h"

namespace HatcheryTest {

constexpr int kEgg = 1;   // 600 s
constexpr int kBaby = 4;  // 1,800 s
constexpr int kAquarium = 1;

class HatcheryFixture : public PayTest::PayFixture {
protected:
    void SetUp() override {
        PayFixture::SetUp();
        // The hook captures this and reads the member when called, so setting tutorial after
        // openScene still affects the next press.
        flow.isTutorialRunningFn = [this] { return tutorial; };
        flow.runTutorialFn = [this](int step) { tutorialSteps.push_back(step); };
    }
    void TearDown() override {
        // The scene hangs under the base fixture's canvas, so it goes before the base is torn
        // down. A test that never opened it has null here.
        if (scene) Engine::Object::destroyImmediate(scene->object());
        PayFixture::TearDown();
    }

    // The hatchery's scene UI, started as the scene starts it.
    UIHatcheryScene* openScene() {
        auto tmpl = Engine::Resources::loadTemplate(UIHatcheryScene::kTemplatePath);
        // EXPECT and not ASSERT, because a fatal gtest assertion needs a function that returns
        // void. The null return below lets the caller assert instead.
        EXPECT_TRUE(tmpl.has_value());
        if (!tmpl) return nullptr;
        Engine::Object* copy = Engine::instantiate(*tmpl, canvas);
        scene = copy ? copy->getComponent<UIHatcheryScene>() : nullptr;
        EXPECT_NE(scene, nullptr);
        if (scene) scene->initialize();
        frames(3);
        return scene;
    }
    UIHatcheryPanel* panel() const { return scene ? scene->uiHatcheryPanel() : nullptr; }
    UIHatcherySlotLayoutGroup* slotList() const {
        UIHatcherySlots* slots = panel() ? panel()->uiAquariumSlots() : nullptr;
        return slots ? slots->hatcherySlotLayoutGroup() : nullptr;
    }
    // The tile of the n-th hatchery slot (1-based, the module's order).
    UIHatcherySlotLayoutGroupItem* tile(int slotId) const {
        UIHatcherySlotLayoutGroup* list = slotList();
        if (!list) return nullptr;
        // Look a tile up again after an evolution instead of keeping the pointer, since the list
        // is rebuilt then.
        return list->findItem<UIHatcherySlotLayoutGroupItem>(
            [slotId](UIHatcherySlotLayoutGroupItem* t) { return t && t->slotId() == slotId; });
    }

    UIHatcheryWindow* openMating() {
        UIGameWindowCreateData data;
        manager->openHatcheryWindow(data);
        frames(8);
        return mating();
    }
    UIHatcheryWindow* mating() const { return manager->getWindowByPath<UIHatcheryWindow>(eWindow::HatcheryWindow); }
    // The grid cell showing data n (0-based), when its row is in sight.
    UIHatcheryFishCellView* cell(int index) const {
        // Only rows that the scroller currently holds are searched, so an index scrolled out of
        // sight gives null. The match is by the data object and not by cell position, because the
        // views are recycled between rows. Inactive cells, such as the tail of a partly filled
        // row, are passed over.
        UIHatcheryWindow* w = mating();
        UIHatcheryFishScrollController* grid = w ? w->scrollController() : nullptr;
        if (!grid || !grid->m_scroller) return nullptr;
        const auto& data = grid->dataAt(index);
        for (Engine::ListRowView* view : grid->m_scroller->activeViews()) {
            auto* row = dynamic_cast<UIHatcheryFishCellGridView*>(view);
            if (!row) continue;
            for (const auto& item : row->m_cellViewItems) {
                UIHatcheryFishCellView* c = item ? item->m_cellView.get() : nullptr;
                if (c && c->object()->activeSelf() && c->data() == data) return c;
            }
        }
        return nullptr;
    }

    // Aquarium 1 holding these fish in its first slots.
    void fillAquarium(const std::vector<int>& fishIds) {
        // A refused fish fails with its id. The assertion leaves only this helper, and the calling
        // test goes on.
        for (int id : fishIds) ASSERT_NE(user().userAquarium().addFish(kAquarium, id), nullptr) << id;
    }
    int creatureUid(int slotId) const { return user().userHatchery().hatcherySlots().at(slotId).creatureUID; }
    // Null means that no schedule exists for this creature, which the tests accept as one form of
    // finished growth. The map keeps ownership, so the pointer is only borrowed.
    static Schedule* growth(int uid) {
        const auto& map = HatcheryScheduleManager::instance()->creatureSchedules();
        auto it = map.find(uid);
        return it == map.end() ? nullptr : it->second.get();
    }
    static Schedule* matingTimer() {
        const auto& map = HatcheryScheduleManager::instance()->matingSchedules();
        auto it = map.find(1);
        return it == map.end() ? nullptr : it->second.get();
    }
    // The placeholder makes a missing toast a readable mismatch instead of a null access.
    std::string toastText() const {
        auto* t = manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
        return t && t->m_desc ? t->m_desc->text() : std::string("<no toast>");
    }
    // Closing between two presses keeps toastText from reading the message of the earlier one.
    void closeToast() {
        if (auto* t = manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow)) t->onCloseImmediate();
        frames(3);
    }
    static std::string text(int id) { return StringHelper::get(id); }
    // An event with a parameter becomes "name:parameter", for example
    // "EventAds:AdsRewardHatcheryFeed". One without a parameter stays the bare name, as
    // "EventEvolveFish" does.
    std::vector<std::string> eventNames() const {
        std::vector<std::string> out;
        for (const auto& e : m_services.record().events) out.push_back(e.name + (e.parameterValue.empty() ? "" : ":" + e.parameterValue));
        return out;
    }

    FishingFlowStandIn flow;
    bool tutorial = false;
    std::vector<int> tutorialSteps;
    // Set by openScene and destroyed in TearDown, which knows only the last one opened.
    UIHatcheryScene* scene = nullptr;
};

}  // namespace HatcheryTest
