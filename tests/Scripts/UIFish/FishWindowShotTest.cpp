// The catch bag (with fish and empty), the fish info window and the send question drawn through the software
// renderer into PNGs (TIDECREST_SHOT_DIR, else the temporary folder), to be looked at.
#include <gtest/gtest.h>

#include "Engine/UI/ScrollRect.h"
#include "Scripts/UI/Window/UICarryWindow/UICarryWindow.h"
#include "Scripts/UI/Window/UIFishInfoWindow/UIFishInfoWindow.h"
#include "Scripts/UI/Window/UIFishInfoWindow/UIFishInfoWindowCreateData.h"
#include "tests/Scripts/UIFish/FishWindowFixture.h"

namespace {

using FishTest::FishWindowFixture;

// Draws the fish windows in chosen states and saves each frame as a PNG, with a few checks that
// the state is the intended one before or around the shot. Each test fills the bag and catalogue,
// opens a window through the manager and runs frames so that it has settled before shot() renders.
// The pictures are not compared with anything; a shot fails just when it cannot be written.
class FishWindowShotTest : public FishWindowFixture {};

TEST_F(FishWindowShotTest, CatchBagWithFishThenEmpty) {
    crewRate(0.1f);
    for (int id : {1, 4, 8, 22}) user().userCarry().addFish(id);
    user().userCatalog().addFish(1);
    UIGameWindowCreateData data;
    manager->openCarryWindow(data);
    run(0.6);
    auto* w = window<UICarryWindow>(eWindow::CarryWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fishLayoutGroup()->itemCount(), 4);
    shot("carry_window.png");
    // The handler is called directly to switch to sell mode, so the second picture shows the cells
    // with their prices.
    w->onSellOnce();
    run(0.4);
    shot("carry_window_sell.png");
    w->onSellAll();
    // Selling all does not change the mode, so the window is taken out of sell mode before the
    // empty bag is drawn.
    w->onCancel();
    run(0.4);
    EXPECT_TRUE(shown(w->m_textEmpty));
    shot("carry_window_empty.png");
}

TEST_F(FishWindowShotTest, ABagOfMoreFishThanTheRowHoldsScrollsInsideItsList) {
    // The capacity is raised to ten so that all eight fish fit in the bag.
    patch(boat(user().userBoat().equipId()), &BoatRow::carry, 10);
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8}) {
        user().userCarry().addFish(id);
        user().userCatalog().addFish(id);
    }
    UIGameWindowCreateData data;
    manager->openCarryWindow(data);
    run(0.6);
    auto* w = window<UICarryWindow>(eWindow::CarryWindow);
    ASSERT_NE(w, nullptr);
    Engine::ScrollRect* scroll = w->fishLayoutGroup()->m_scrollRect.get();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->content(), nullptr);
    // Eight cells are wider than the view: the content grows and the view scrolls over it.
    EXPECT_GT(scroll->content()->sizeDelta().x, scroll->viewport()->sizeDelta().x);
    shot("carry_window_full_start.png");
    // 1 is the right end of the scroll range, which brings the last cell into view.
    scroll->setHorizontalNormalizedPosition(1.0f);
    run(0.1);
    const float lastRight = w->fishLayoutGroup()->cells().back()->transform()->position().x;
    // The viewport's position is taken as its centre, so half its width is added to reach the
    // right edge: a centre at 360 and a width of 600 give 660.
    const float viewRight = scroll->viewport()->transform()->position().x + scroll->viewport()->sizeDelta().x / 2.0f;
    EXPECT_LE(lastRight, viewRight);
    shot("carry_window_full_end.png");
}

TEST_F(FishWindowShotTest, FishInfoAndSendQuestion) {
    user().userCatalog().addFish(1);
    UIFishInfoWindowCreateData info;
    info.fishId = 1;
    manager->openFishInfoWindow(info);
    run(0.6);
    auto* w = window<UIFishInfoWindow>(eWindow::FishInfoWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->habitatSprites().size(), 4u);  // map 1, event maps 1 and 4, the hatchery
    shot("fish_info_window.png");
    // Closed before the bag opens, so that the info window does not appear in the next picture.
    w->onClose();
    run(0.6);

    user().userCarry().addFish(1);
    UIGameWindowCreateData bag;
    manager->openCarryWindow(bag);
    run(0.6);
    auto* carry = window<UICarryWindow>(eWindow::CarryWindow);
    ASSERT_NE(carry, nullptr);
    // The bag is in its default mode, where a tap on a cell opens the send question instead of
    // selling the fish.
    tap(carry->fishLayoutGroup()->cells().front());
    run(0.6);
    shot("send_aquarium_window.png");
}

}  // namespace
