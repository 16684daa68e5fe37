// The catch bag through its template and the window manager: selling one by one or all at once with the
// crew bonus, sending to the aquarium, the empty bag, the gauges and the tutorial's first cell.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/Object.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/ScrollRect.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/UI/Window/UICarryWindow/UICarryWindow.h"
#include "Scripts/UI/Window/UISendAquariumWindow/UISendAquariumWindow.h"
#include "tests/Scripts/UIFish/FishWindowFixture.h"
#include "tests/support/FishingFlowStandIn.h"

namespace {

using FishTest::FishWindowFixture;
using ItemType = UIFishLayoutGroupItem::ItemType;

// Opens the catch bag through the window manager over the fixture's player model, acts on its
// buttons and cells, and compares gold, bag count, cell list and texts before and after. Each test
// sets table rows and fills the bag first and then calls open(), so the window starts from that
// state. Gold is compared as a difference around the action, not as a fixed balance. Most tests
// press buttons or call handlers directly; the last two inject touches and so add a raycaster to
// the canvas. Time moves just when a test runs frames, which is how they tell immediate effects
// from those that follow a cell's move.
class CarryWindowTest : public FishWindowFixture {
protected:
    // Runs half a second before looking the window up by its path. The result can be null, so
    // callers assert it before use.
    UICarryWindow* open() {
        UIGameWindowCreateData data;
        manager->openCarryWindow(data);
        run(0.5);
        return window<UICarryWindow>(eWindow::CarryWindow);
    }
    // Returns a copy of the list, so a caller can loop over it while the window drops cells; the
    // pointers in it still name the live cells. A null window or layout group gives an empty list,
    // which fails a size check instead of crashing.
    std::vector<UIFishLayoutGroupItem*> cells(UICarryWindow* w) const {
        return w && w->fishLayoutGroup() ? w->fishLayoutGroup()->cells() : std::vector<UIFishLayoutGroupItem*>{};
    }
    long long gold() const { return user().userCurrency().gold(); }
};

TEST_F(CarryWindowTest, ASingleSaleAddsTheCrewBonusTruncatedAndTheCellLeavesAfterItsMove) {
    struct Case {
        int price;
        float rate;
        long long paid;
        const char* bonusText;
    };
    // The bonus is price times rate with the fraction cut off: 25 at 0.15 gives 3.75, so "+3" and
    // 28 paid. For 5 at 0.1 the bonus is 0.5, which cuts to 0, and the text is then empty rather
    // than "+0".
    for (const Case c : {Case{1000, 0.1f, 1100, "+100"}, Case{1000, 0.0f, 1000, ""}, Case{5, 0.1f, 5, ""}, Case{25, 0.15f, 28, "+3"}}) {
        SCOPED_TRACE(c.price);
        patch(fish(3), &FishRow::price, c.price);
        crewRate(c.rate);
        // Each pass needs exactly one fish in the bag, whatever the pass before left there.
        user().userCarry().removeAllFish();
        user().userCarry().addFish(3);
        UICarryWindow* w = open();
        ASSERT_NE(w, nullptr);
        press(w->m_btnSell);
        EXPECT_EQ(w->mode(), UICarryWindow::eMode::Sell);
        ASSERT_EQ(cells(w).size(), 1u);
        UIFishLayoutGroupItem* cell = cells(w)[0];
        EXPECT_EQ(cell->itemType(), ItemType::SellFish);
        EXPECT_EQ(cell->m_textBonusPrice->text(), c.bonusText);
        const long long before = gold();
        tap(cell);
        // No frame has run since the tap, so the sale must be paid and the fish removed within the
        // tap itself, not at the end of the cell's move.
        EXPECT_EQ(gold() - before, c.paid);
        EXPECT_EQ(user().userCarry().count(), 0);
        // A second tap while it leaves sells nothing.
        tap(cell);
        EXPECT_EQ(gold() - before, c.paid);
        // The cell is still listed although its fish is gone from the bag; it leaves once its move
        // has run.
        EXPECT_EQ(cells(w).size(), 1u);
        Engine::Time::setTimeScale(0.0f);  // the move runs on unscaled time
        run(0.3);
        Engine::Time::setTimeScale(1.0f);
        EXPECT_TRUE(cells(w).empty());
        EXPECT_TRUE(shown(w->m_textEmpty));
        // The next pass opens the bag again, so this window has to be fully gone first; otherwise
        // the lookup could return the old one with its old mode and cells.
        w->onClose();
        run(0.5);
        ASSERT_EQ(window<UICarryWindow>(eWindow::CarryWindow), nullptr);
    }
}

TEST_F(CarryWindowTest, SellingAllTruncatesOnceOnTheSumAndKeepsTheMode) {
    patch(fish(3), &FishRow::price, 5);
    crewRate(0.1f);
    for (int i = 0; i < 3; ++i) user().userCarry().addFish(3);
    UICarryWindow* w = open();
    ASSERT_NE(w, nullptr);
    // The two texts show the whole bag: three fish at 5 make 15, and 10% of that is 1.5, shown as
    // "+1".
    EXPECT_EQ(w->m_textPrice->text(), "15");
    EXPECT_EQ(w->m_textBonusPrice->text(), "+1");
    const long long before = gold();
    press(w->m_btnSellAll);
    EXPECT_EQ(gold() - before, 16);  // 16.5 once, where three sales pay 5 each
    EXPECT_EQ(user().userCarry().count(), 0);
    // Checked without running a frame: selling all clears the cells at once, unlike a single sale,
    // where the cell first plays its move.
    EXPECT_TRUE(cells(w).empty());
    EXPECT_EQ(w->mode(), UICarryWindow::eMode::Default);
    EXPECT_EQ(w->m_textPrice->text(), "0");
    EXPECT_EQ(w->m_textBonusPrice->text(), "");
    EXPECT_FALSE(w->m_btnSellAll->interactable());
    // Nothing left: a second sell-all pays nothing.
    press(w->m_btnSellAll);
    EXPECT_EQ(gold() - before, 16);
}

// The counterpart of selling all: each sale cuts its own bonus of 0.5 to 0, so the same three fish
// bring 15 and not 16.
TEST_F(CarryWindowTest, ThreeSingleSalesOfTheSameFishPayFifteen) {
    patch(fish(3), &FishRow::price, 5);
    crewRate(0.1f);
    for (int i = 0; i < 3; ++i) user().userCarry().addFish(3);
    UICarryWindow* w = open();
    ASSERT_NE(w, nullptr);
    press(w->m_btnSell);
    const long long before = gold();
    // The loop walks the copy made by cells(), and the three taps land with no frame between them,
    // so several cells are leaving at the same time.
    for (UIFishLayoutGroupItem* cell : cells(w)) tap(cell);
    run(0.3);
    EXPECT_EQ(gold() - before, 15);
    EXPECT_TRUE(cells(w).empty());
    // Selling the last fish one by one does not drop the window out of sell mode.
    EXPECT_EQ(w->mode(), UICarryWindow::eMode::Sell);
}

TEST_F(CarryWindowTest, AnEmptyBagShowsItsTextDimsTheButtonsToastsAndRunsNoTutorial) {
    UICarryWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shown(w->m_textEmpty));
    // The list holds addresses, so the window's own button references are read in place rather
    // than copied.
    for (const auto* b : {&w->m_btnSell, &w->m_btnSellAll, &w->m_btnSendAquarium}) {
        EXPECT_FALSE((*b)->interactable());
        // The dimming is read from a CanvasGroup on the button's object; alpha() gives -1 when
        // there is none, so a missing group fails here too.
        EXPECT_FLOAT_EQ(alpha(*b), 0.5f);
    }
    EXPECT_TRUE(tutorials.empty());
    // The buttons are dimmed, but their handlers still answer with the toast.
    w->onSellOnce();
    EXPECT_EQ(toastText(), StringHelper::get(UICarryWindow::kTextEmptyBag));
    EXPECT_EQ(w->mode(), UICarryWindow::eMode::Default);
    // Both handlers toast the same text, so without time in between, the first toast alone could
    // satisfy the second check.
    run(1.5);
    w->onSendAquarium();
    EXPECT_EQ(toastText(), StringHelper::get(UICarryWindow::kTextEmptyBag));
    EXPECT_EQ(w->mode(), UICarryWindow::eMode::Default);
    const long long before = gold();
    w->onSellAll();
    EXPECT_EQ(gold(), before);
}

TEST_F(CarryWindowTest, TheGaugesReadCountOverCapacity) {
    // The bag's capacity comes from the equipped boat's row, so setting it to 10 fixes the gauge
    // at 4/10 and a fill of 0.4.
    patch(boat(user().userBoat().equipId()), &BoatRow::carry, 10);
    for (int i = 0; i < 4; ++i) user().userCarry().addFish(1);
    user().userAquarium().addFish(1, 2);
    UICarryWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_textCarryGauge->text(), "4/10");
    EXPECT_FLOAT_EQ(w->m_imgCarryGauge->fillAmount(), 0.4f);
    // The slot count is read from the model instead of being written down, and it must be above
    // zero because the expected fill divides by it.
    const int slots = user().userAquarium().getSlotCount(1);
    ASSERT_GT(slots, 0);
    EXPECT_EQ(w->m_textSendAquriumGauge->text(), "1/" + std::to_string(slots));
    EXPECT_FLOAT_EQ(w->m_imgSendAquariumGauge->fillAmount(), 1.0f / static_cast<float>(slots));
    EXPECT_TRUE(shown(w->m_objGoAquariumButton));
    EXPECT_FALSE(shown(w->m_textEmpty));
    // A catch while the bag is open moves the gauge.
    user().userCarry().addFish(1);
    // No frame runs after the catch, so the open window has to update its text during addFish.
    EXPECT_EQ(w->m_textCarryGauge->text(), "5/10");
}

TEST_F(CarryWindowTest, WithFishTheTutorialRunsAndFindsOnlyTheFirstCellByItsTag) {
    for (int id : {1, 2, 3}) user().userCarry().addFish(id);
    UICarryWindow* w = open();
    ASSERT_NE(w, nullptr);
    // Comparing the whole vector also checks that the step was asked for exactly once.
    EXPECT_EQ(tutorials, std::vector<int>{UICarryWindow::kTutorialStep});
    const auto list = cells(w);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(Engine::Object::findWithTag(UIFishLayoutGroupItem::kTutorialTag), list[0]->object());
    EXPECT_NE(list[1]->object()->tag(), UIFishLayoutGroupItem::kTutorialTag);
    for (auto* cell : list) EXPECT_EQ(cell->itemType(), ItemType::Fishnet);
    // The tutorial's click is a press of the tagged cell's button: it asks to send the fish.
    list[0]->button()->press();
    run(0.5);
    auto* send = window<UISendAquariumWindow>(eWindow::SendAquariumWindow);
    ASSERT_NE(send, nullptr);
    // Cells keep the order in which the fish were added, so the first one carries fish 1.
    EXPECT_EQ(send->tableId(), 1);
}

TEST_F(CarryWindowTest, SendModeSendsToAquariumOneUntilItIsFull) {
    for (int id : {1, 2}) user().userCarry().addFish(id);
    UICarryWindow* w = open();
    ASSERT_NE(w, nullptr);
    press(w->m_btnSendAquarium);
    EXPECT_EQ(w->mode(), UICarryWindow::eMode::Send);
    auto list = cells(w);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->itemType(), ItemType::SendAquarium);
    const int before = user().userAquarium().getFishcount(1);
    listen(eUICarryEvent::Refresh, "carry refresh");
    // Cleared after the listener is set, so that the count below covers just the events raised by
    // the two taps.
    m_log.clear();
    tap(list[0]);
    EXPECT_TRUE(list[0]->isSendingAquarium());
    tap(list[0]);  // busy: nothing more
    EXPECT_EQ(user().userAquarium().getFishcount(1), before + 1);
    EXPECT_EQ(user().userCarry().count(), 1);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "carry refresh"), 1);
    // Half way through its move, on unscaled time while the game is paused: half faded, half risen.
    Engine::Time::setTimeScale(0.0f);
    // Eight steps of 1/64 s are exactly 0.125 s, half of a 0.25 s move. With the time scale at
    // zero, a move on scaled time would still be at its start here.
    for (int i = 0; i < 8; ++i) Engine::Driver::step(1.0f / 64.0f);
    EXPECT_NEAR(list[0]->m_canvasGroupPanel->alpha(), 0.5f, 0.08f);
    EXPECT_NEAR(list[0]->m_rectPanel->anchoredPosition().y, 20.0f, 3.0f);
    EXPECT_EQ(cells(w).size(), 2u);
    Engine::Time::setTimeScale(1.0f);
    run(0.3);
    ASSERT_EQ(cells(w).size(), 1u);
    // Compares the part before the slash, so the check does not depend on how many slots the
    // aquarium has.
    EXPECT_EQ(w->m_textSendAquriumGauge->text().substr(0, w->m_textSendAquriumGauge->text().find('/')),
              std::to_string(before + 1));

    // Fill the aquarium: the next send toasts 2107, sends nothing and leaves the cell usable.
    while (user().userAquarium().canAddFish(1, 1)) user().userAquarium().addFish(1, 5);
    const int full = user().userAquarium().getFishcount(1);
    // The first cell has left the list, so index 0 is now the cell of the second fish.
    tap(cells(w)[0]);
    EXPECT_EQ(toastText(), StringHelper::get(UIFishLayoutGroupItem::kTextAquariumFull));
    EXPECT_EQ(user().userAquarium().getFishcount(1), full);
    EXPECT_EQ(user().userCarry().count(), 1);
    // A refused send must not leave the cell marked busy, or later taps on it would be ignored
    // even after room is made.
    EXPECT_FALSE(cells(w)[0]->isSendingAquarium());
    EXPECT_TRUE(cells(w)[0]->button()->interactable());

    w->onCancel();
    EXPECT_EQ(w->mode(), UICarryWindow::eMode::Default);
    EXPECT_EQ(cells(w)[0]->itemType(), ItemType::Fishnet);
}

// The catch-bag step over the real window: it finds the first cell by its tag; a tap there asks to send the
// fish and completes the step.
TEST_F(CarryWindowTest, TheCatchBagStepTakesATapOnTheFirstCell) {
    // An injected tap finds its target through a raycaster on the canvas; tests that press buttons
    // directly do without one.
    canvas->addComponent<Engine::GraphicRaycaster>();
    // The tutorial manager is a singleton that outlives the test. The destructor disposes of it
    // even when an ASSERT leaves the body early, so no running step carries over into the next
    // test.
    struct StopSteps {
        ~StopSteps() { TutorialManager::instance().Dispose(); }
    } stopSteps;
    FishingFlowStandIn hooks;
    // Takes over from the fixture's recorder, so that opening the bag really starts the step
    // instead of noting its number.
    hooks.runTutorialFn = [](int step) { TutorialManager::instance().runTutorial(step, false); };
    for (int id : {1, 2}) user().userCarry().addFish(id);
    UICarryWindow* w = open();
    ASSERT_NE(w, nullptr);
    run(1.5);
    ASSERT_EQ(TutorialManager::instance().runningId(), UICarryWindow::kTutorialStep);
    // The cell's position serves directly as the screen point of the tap. It is read after the
    // waiting time, when the layout has settled.
    const Engine::Vector3 at = cells(w)[0]->transform()->position();
    Engine::Input::injectTap({at.x, at.y});
    run(1.0);
    EXPECT_TRUE(user().userTutorial().isCompleted(UICarryWindow::kTutorialStep));
    auto* send = window<UISendAquariumWindow>(eWindow::SendAquariumWindow);
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->tableId(), 1);
}

// Through the pointer path a person uses: a tap on a cell sells it, a drag across the row scrolls it and
// sells nothing.
TEST_F(CarryWindowTest, ATapOnACellSellsItAndADragAcrossTheRowOnlyScrolls) {
    canvas->addComponent<Engine::GraphicRaycaster>();
    // Room for ten, so that the eight fish added below fit in the bag.
    patch(boat(user().userBoat().equipId()), &BoatRow::carry, 10);
    // With no bonus, the gold gained by the tap equals the fish's price in its row.
    crewRate(0.0f);
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8}) user().userCarry().addFish(id);
    UICarryWindow* w = open();
    ASSERT_NE(w, nullptr);
    press(w->m_btnSell);
    run(0.3);
    const auto screenOf = [](UIFishLayoutGroupItem* cell) {
        const Engine::Vector3 p = cell->transform()->position();
        return Engine::Vector2{p.x, p.y};
    };

    Engine::ScrollRect* scroll = w->fishLayoutGroup()->m_scrollRect.get();
    ASSERT_NE(scroll, nullptr);
    const long long before = gold();
    // The drag starts on a cell in sell mode, so a press wrongly taken as a tap would sell that
    // fish.
    const Engine::Vector2 start = screenOf(cells(w)[1]);
    Engine::Input::injectTouchDown(0, start);
    frames(1);
    // Ten moves of 25 to the left, one frame each, so the scroll view sees a gradual drag. The
    // last move ends at -250, the point where the finger is then lifted.
    for (int i = 1; i <= 10; ++i) {
        Engine::Input::injectTouchMove(0, {start.x - 25.0f * static_cast<float>(i), start.y});
        frames(1);
    }
    Engine::Input::injectTouchUp(0, {start.x - 250.0f, start.y});
    frames(2);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.0f);
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(user().userCarry().count(), 8);

    // Picked after the drag, so that screenOf() gives the cell's scrolled position and the tap
    // lands on it.
    UIFishLayoutGroupItem* target = cells(w)[4];
    const int price = fish(target->tableId())->price;
    Engine::Input::injectTap(screenOf(target));
    frames(3);
    EXPECT_EQ(gold() - before, price);
    EXPECT_EQ(user().userCarry().count(), 7);
    // Either sign will do that the sold cell is leaving: marked as sending, or its button switched
    // off.
    EXPECT_TRUE(target->isSendingAquarium() || !target->button()->interactable());
}

}  // namespace
