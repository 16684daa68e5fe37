// The mating window's grid of aquarium 1 on the recycling list view: rows of four cells with the last row
// partly hidden, the tutorial tags on the first two cells whatever they hold, a decoration greyed and not
// choosable, an empty slot as a bare frame and a locked slot with its mark.
#include <gtest/gtest.h>

#include "tests/Scripts/UIHatchery/HatcheryFixture.h"

namespace {

using namespace HatcheryTest;

class HatcheryScrollTest : public HatcheryFixture {
protected:
    // Takes the first active decoration from the table, so the test depends on no fixed id. It
    // gives 0 when there is none, which the caller must check.
    static int decoId() {
        const auto* table = UserModuleSupport::table<FishTable>(eTable::Fish);
        for (const auto& row : *table)
            if (row.active && row.fishType == eFishType::Deco) return row.id;
        return 0;
    }
    int clicks = 0;
    // Kept as a member so that the subscription lasts beyond countClicks. The handler adds to the
    // fixture's counter through this.
    Corvex::Events::EventSubscription counting;
    void countClicks() {
        counting = Corvex::Events::EventManager::subscribe<UIClickHatcheryFishCellViewEventArgs>(
            eUIHatcheryFishCellViewEvent::Click, [this](const UIClickHatcheryFishCellViewEventArgs&) { ++clicks; });
    }
};

TEST_F(HatcheryScrollTest, RowsHoldFourCellsAndTheLastRowHidesTheRest) {
    ASSERT_NE(openMating(), nullptr);
    UIHatcheryFishScrollController* grid = mating()->scrollController();
    const int slots = static_cast<int>(user().userAquarium().getSlotEnumerator(kAquarium).size());
    ASSERT_EQ(grid->datasCount(), slots);
    // Division rounded up, so that a partly filled row counts: 10 entries give (10 + 3) / 4 = 3.
    const int rows = (slots + 3) / 4;
    EXPECT_EQ(grid->m_scroller->rowCount(), rows);
    // Grow the data to 10 entries: 3 rows, the third showing 2 cells.
    while (grid->datasCount() > 10) grid->removeData(grid->dataAt(grid->datasCount() - 1));
    while (grid->datasCount() < 10) grid->addData(std::make_shared<UIHatcheryFishCellData>());
    // The entries were changed one by one above; the row count is read only after this reload.
    grid->reloadData();
    frames(2);
    EXPECT_EQ(grid->m_scroller->rowCount(), 3);
    UIHatcheryFishCellGridView* third = nullptr;
    // The row is picked by its index, not by its place among the active views, because views are
    // recycled.
    for (Engine::ListRowView* view : grid->m_scroller->activeViews())
        if (view->rowIndex() == 2) third = dynamic_cast<UIHatcheryFishCellGridView*>(view);
    ASSERT_NE(third, nullptr);
    std::vector<bool> shown;
    for (const auto& item : third->m_cellViewItems) shown.push_back(item->m_cellView->object()->activeSelf());
    // Two full rows take 8 of the 10 entries, which leaves 2 cells shown and 2 hidden.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
}

TEST_F(HatcheryScrollTest, TheFirstTwoCellsCarryTheTutorialTagsEvenWhenEmpty) {
    ASSERT_NE(openMating(), nullptr);
    ASSERT_NE(cell(0), nullptr);
    ASSERT_NE(cell(1), nullptr);
    EXPECT_EQ(cell(0)->object()->tag(), "TutorialMateFish1");
    EXPECT_EQ(cell(1)->object()->tag(), "TutorialMateFish2");
    // No fish was added, so the tags checked above sit on empty cells.
    EXPECT_EQ(cell(0)->fishId(), 0);
    EXPECT_NE(Engine::Object::findWithTag("TutorialMateFish2"), nullptr);
}

TEST_F(HatcheryScrollTest, DecorationsEmptyAndLockedSlotsAreShownButNeverChosen) {
    const int deco = decoId();
    ASSERT_GT(deco, 0);
    // The fish fills the first slot and the decoration the second, which leaves the third cell as
    // the empty one.
    fillAquarium({1, deco});
    ASSERT_NE(openMating(), nullptr);
    countClicks();
    UIHatcheryFishCellView* fish = cell(0);
    UIHatcheryFishCellView* decoCell = cell(1);
    UIHatcheryFishCellView* empty = cell(2);
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(decoCell, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_FLOAT_EQ(fish->m_cvContent->alpha(), 1.0f);
    EXPECT_TRUE(activeOf(fish->m_objFishMiniIcon));
    EXPECT_TRUE(activeOf(fish->m_objOutline));
    EXPECT_FLOAT_EQ(decoCell->m_cvContent->alpha(), 0.2f);
    ASSERT_NE(decoCell->m_fishIcon->material(), nullptr);
    EXPECT_EQ(decoCell->m_fishIcon->material()->shaderName(), "UI/Grayscale");
    EXPECT_TRUE(activeOf(decoCell->m_objDecoMiniIcon));
    EXPECT_FALSE(activeOf(empty->m_objOutline));
    EXPECT_FALSE(activeOf(empty->m_objStarPanel));
    EXPECT_FALSE(empty->m_fishIcon->object()->activeSelf());
    EXPECT_FALSE(activeOf(empty->m_objInvalidMark));
    decoCell->onClick();
    empty->onClick();
    EXPECT_EQ(clicks, 0);
    fish->onClick();
    // The fish's click is counted, which proves that the subscription works and that the zero
    // above was a real refusal.
    EXPECT_EQ(clicks, 1);
    // A locked slot: the first not acquired.
    const auto& slots = user().userAquarium().getSlotEnumerator(kAquarium);
    int locked = -1;
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].second.isAquired) {
            locked = static_cast<int>(i);
            break;
        }
    ASSERT_GE(locked, 0);
    // cell finds only rows in sight, so the grid first jumps to the row of the locked slot. At
    // four cells a row, index 10 would be in row 2.
    mating()->scrollController()->m_scroller->jumpToRow(locked / 4);
    frames(2);
    // Fetched after the jump, since the cells taken earlier may have been recycled to show other
    // slots.
    UIHatcheryFishCellView* lockedCell = cell(locked);
    ASSERT_NE(lockedCell, nullptr);
    EXPECT_TRUE(activeOf(lockedCell->m_objInvalidMark));
    EXPECT_FALSE(activeOf(lockedCell->m_objStarPanel));
    lockedCell->onClick();
    // Still the one click of the fish: the locked cell sent no event.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
