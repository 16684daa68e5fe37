// The hatchery's screen and each of its windows drawn through the software renderer into PNGs
// (TIDECREST_SHOT_DIR, else the temporary folder), to be looked at.
#include <gtest/gtest.h>

#include "Scripts/UI/Window/UIEvolveFishWindow/UIEvolveFishWindow.h"
#include "tests/Scripts/UIHatchery/HatcheryFixture.h"

namespace {

using namespace HatcheryTest;

// Poses the hatchery scene and then its windows in turn, and saves one picture per pose. The
// windows share one manager and one player model, so each is closed before the next opens, and
// gold and fish set for one picture carry over to the next. The frames run before a shot let
// opening and layout settle. No picture is compared with a stored one.
class HatcheryShotTest : public HatcheryFixture {};

TEST_F(HatcheryShotTest, SceneAndWindows) {
    fillAquarium({1});
    ASSERT_NE(user().userHatchery().createCreature(kEgg, now(), 150.0), nullptr);
    ASSERT_NE(user().userHatchery().createCreature(kBaby, now(), 1800.0), nullptr);
    ASSERT_NE(openScene(), nullptr);
    frames(12);
    shot("hatchery_scene");

    // These join fish 1 from above, so cells 0 and 2 tapped below hold fish 1 and 3.
    fillAquarium({2, 3});
    UIHatcheryWindow* w = openMating();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(cell(0), nullptr);
    cell(0)->onClick();
    cell(2)->onClick();
    frames(4);
    shot("hatchery_mating_choosing");
    user().userCurrency().setGold(5000);
    w->onMateClick();
    // A third of the 600-second mating, so the picture shows a count-down in progress.
    play(200.0);
    frames(4);
    shot("hatchery_mating_running");
    w->onCloseImmediate();
    frames(4);

    UIGameWindowCreateData tip;
    manager->openHatcheryTipWindow(tip);
    frames(8);
    shot("hatchery_tip_window");
    manager->getWindowByPath<UIGameWindow>(eWindow::HatcheryTipWindow)->onCloseImmediate();
    frames(4);

    UIEvolveFishWindowCreateData evolve;
    evolve.fishId = 5;
    manager->openEvolveFishWindow(evolve);
    frames(30);
    shot("hatchery_evolve_window");
    manager->getWindowByPath<UIGameWindow>(eWindow::EvolveFishWindow)->onCloseImmediate();
    frames(4);

    UIGameWindowCreateData need;
    manager->openNeedSlotForEvolveWindow(need);
    frames(8);
    shot("hatchery_need_slot_window");
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::NeedSlotForEvolveWindow));
}

}  // namespace
