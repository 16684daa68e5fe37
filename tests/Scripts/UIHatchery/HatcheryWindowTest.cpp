// The mating window on the real templates: choosing two fish from aquarium 1's grid (and un-choosing them),
// the price, the mating that takes the pair out of the aquarium, its count-down, the egg, and a stored
// parent sent back to the aquarium with both modules saved.
#include <gtest/gtest.h>

#include "Scripts/DataSerialize/Data/UserAquariumData.h"
#include "Scripts/DataSerialize/Data/UserHatcheryData.h"
#include "Scripts/UI/Window/UINeedSlotForEvolveWindow/UINeedSlotForEvolveWindow.h"
#include "tests/Scripts/UIHatchery/HatcheryFixture.h"

namespace {

using namespace HatcheryTest;

// Drives the mating window through its own click handlers and checks the outcome in up to three
// places: the window's widgets, the player model in memory and the records written to storage. The
// shared set-up gives three fish and 5000 gold, so one paid mating leaves 4000. Tests that need a
// finished mating start it on the model and move the clock past its 600 seconds before opening the
// window. A last small group checks the window that reports how full the aquarium is.
constexpr int kPrice = 1000;  // Common 37

class HatcheryWindowTest : public HatcheryFixture {
protected:
    // Fish 1, 2 and 3 land in cells 0, 1 and 2. The tests rely on that: cell i holds fish i + 1
    // until a mating rebuilds the grid.
    void SetUp() override {
        HatcheryFixture::SetUp();
        fillAquarium({1, 2, 3});
        user().userCurrency().setGold(5000);
    }
    // Reads through the open mating window, so a test must call openMating() first.
    UIHatcheryMateFish* mate1() const { return mating()->m_mateFish_1.get(); }
    UIHatcheryMateFish* mate2() const { return mating()->m_mateFish_2.get(); }
    // The assertion ends this helper and not the calling test: a missing cell is recorded as a
    // failure, and the test's later checks still run.
    void click(int cellIndex) {
        UIHatcheryFishCellView* c = cell(cellIndex);
        ASSERT_NE(c, nullptr) << cellIndex;
        c->onClick();
        frames(1);
    }
    // Slots stay in the list when empty, with a fish id of 0, so those are skipped.
    std::vector<int> aquariumFish() const {
        std::vector<int> out;
        for (const auto& [id, slot] : user().userAquarium().getSlotEnumerator(kAquarium))
            if (slot.fishId > 0) out.push_back(slot.fishId);
        return out;
    }
    // Reads the saved record and not the live model, which shows that a change was written out.
    // With no record the list is empty, so it cannot match an expected list of fish.
    std::vector<int> storedAquariumFish() {
        std::vector<int> out;
        auto record = stored<UserAquariumData>(eUserDataKey::Aquarium);
        if (!record) return out;
        for (const auto& a : record->aquariumDatas)
            if (a.tableId == kAquarium)
                for (const auto& f : a.fishDatas) out.push_back(f.fishId);
        return out;
    }
    // A missing record gives -1 for both, which differs from 0, the id of a mate slot that was
    // emptied.
    std::pair<int, int> storedPair() {
        auto record = stored<UserHatcheryData>(eUserDataKey::Hatchery);
        if (!record || record->matingDatas.empty()) return {-1, -1};
        return {record->matingDatas[0].fishId_1, record->matingDatas[0].fishId_2};
    }
    bool mateEnabled() const { return mating()->m_btnMate->interactable(); }
};

// Taps on the grid, in order, and the mate slots' fish after them.
struct ChooseCase {
    // Becomes the end of the test's name, so it must be unique in the list and made of letters and
    // digits.
    const char* name;
    bool tutorial;
    std::vector<int> taps;  // cell indexes
    // An id of 0 means that the slot is empty.
    int fish1, fish2;
};

class ChooseTest : public HatcheryWindowTest, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(ChooseTest, TapsFillAndEmptyTheMateSlots) {
    const ChooseCase& c = GetParam();
    tutorial = c.tutorial;
    ASSERT_NE(openMating(), nullptr);
    for (int tap : c.taps) click(tap);
    EXPECT_EQ(mate1()->fishId(), c.fish1);
    EXPECT_EQ(mate2()->fishId(), c.fish2);
    // One fish is not enough: the button needs both slots filled.
    EXPECT_EQ(mateEnabled(), c.fish1 > 0 && c.fish2 > 0);
    // A chosen cell shows its check mark.
    for (int i = 0; i < 3; ++i) {
        // Going over all three cells also catches a mark left behind: after taps 0, 1, 2 the third
        // fish found no free slot, so cell 2 must be unmarked.
        const int id = i + 1;
        EXPECT_EQ(cell(i)->isSelected(), id == c.fish1 || id == c.fish2) << i;
    }
}

// In EmptiedFirstIsRefilled, taps 0 and 1 place fish 1 and 2, the second tap on 0 empties the
// first slot, and tap 2 puts fish 3 there: the result is 3, 2. Cell 5 exists but holds no fish, so
// tapping it leaves both slots at 0.
INSTANTIATE_TEST_SUITE_P(Taps, ChooseTest, ::testing::Values(
    ChooseCase{"OneFish", false, {0}, 1, 0},
    ChooseCase{"TwoFish", false, {0, 1}, 1, 2},
    ChooseCase{"SameCellTwiceEmptiesTheFirst", false, {0, 0}, 0, 0},
    ChooseCase{"SecondCellTwiceEmptiesTheSecond", false, {0, 1, 1}, 1, 0},
    ChooseCase{"AThirdFishWaits", false, {0, 1, 2}, 1, 2},
    ChooseCase{"EmptiedFirstIsRefilled", false, {0, 1, 0, 2}, 3, 2},
    ChooseCase{"TutorialKeepsAChosenFish", true, {0, 0}, 1, 0},
    ChooseCase{"EmptySlotRaisesNothing", false, {5}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HatcheryWindowTest, MatingTakesThePriceAndThePairAndCountsDown) {
    ASSERT_NE(openMating(), nullptr);
    EXPECT_EQ(textOf(mating()->m_textMatePrice), "1,000");
    EXPECT_FALSE(mateEnabled());
    // The direct call bypasses the disabled button, so the handler itself has to refuse an
    // incomplete pair.
    mating()->onMateClick();  // nothing chosen
    frames(1);
    EXPECT_EQ(user().userCurrency().gold(), 5000);
    click(0);
    click(2);
    mating()->onMateClick();
    frames(2);
    EXPECT_EQ(user().userCurrency().gold(), 5000 - kPrice);
    EXPECT_EQ(aquariumFish(), (std::vector<int>{2}));
    // The same list from storage: the pair must not return to the aquarium after a restart while
    // it is also in the mating record.
    EXPECT_EQ(storedAquariumFish(), (std::vector<int>{2}));
    EXPECT_EQ(storedPair(), std::make_pair(1, 3));
    ASSERT_NE(matingTimer(), nullptr);
    EXPECT_FALSE(activeOf(mating()->m_objInfoPanel));
    EXPECT_TRUE(activeOf(mating()->m_objFishEggPanel));
    EXPECT_FALSE(mating()->m_btnMakeEgg->interactable());
    // Just under 600 seconds remain after two frames, and the label drops the fraction of a
    // second.
    EXPECT_EQ(textOf(mating()->m_textRemainTime), "9:59");
    // The pair stays shown, now unlinked: a tap on it is ignored while mating.
    EXPECT_EQ(mate1()->fishId(), 1);
    EXPECT_EQ(mate1()->linkedCellView(), nullptr);
    mate1()->onClick();
    frames(1);
    EXPECT_EQ(mate1()->fishId(), 1);
    // The grid was rebuilt from the aquarium.
    EXPECT_EQ(cell(0)->fishId(), 2);
    play(300.0);
    frames(1);
    EXPECT_EQ(textOf(mating()->m_textRemainTime), "4:59");
    // Together with the 300 above this makes 601 seconds, one past the end of the mating.
    play(301.0);
    frames(2);
    EXPECT_EQ(textOf(mating()->m_textRemainTime), text(UIHatcheryWindow::kTextMatingDone));
    EXPECT_TRUE(mating()->m_btnMakeEgg->interactable());
    EXPECT_FLOAT_EQ(mating()->m_cvMakeEggButton->alpha(), 1.0f);
    const std::vector<std::string> events = eventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "EventMating"), events.end());
}

TEST_F(HatcheryWindowTest, ShortGoldOpensTheNotEnoughGoldWindowAndChangesNothing) {
    // One gold short, the closest amount that must still be refused.
    user().userCurrency().setGold(kPrice - 1);
    ASSERT_NE(openMating(), nullptr);
    click(0);
    click(1);
    mating()->onMateClick();
    frames(8);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
    EXPECT_EQ(user().userCurrency().gold(), kPrice - 1);
    EXPECT_EQ(aquariumFish(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(matingTimer(), nullptr);
}

TEST_F(HatcheryWindowTest, ATutorialMatingIsFree) {
    tutorial = true;
    ASSERT_NE(openMating(), nullptr);
    EXPECT_EQ(textOf(mating()->m_textMatePrice), "0");
    click(0);
    click(1);
    mating()->onMateClick();
    frames(2);
    // The set-up's 5000 is untouched, although the mating did start.
    EXPECT_EQ(user().userCurrency().gold(), 5000);
    EXPECT_NE(matingTimer(), nullptr);
}

TEST_F(HatcheryWindowTest, TheMateTutorialStartsOnlyWithTwoFishOrMore) {
    ASSERT_NE(openMating(), nullptr);
    EXPECT_EQ(tutorialSteps, (std::vector<int>{UIHatcheryWindow::kMateTutorial}));
    mating()->onCloseImmediate();
    frames(3);
    // Drops the step recorded by the first opening, so that the check at the end sees the second
    // opening alone.
    tutorialSteps.clear();
    user().userAquarium().removeFish(kAquarium, 1);
    user().userAquarium().removeFish(kAquarium, 1);
    ASSERT_NE(openMating(), nullptr);
    EXPECT_TRUE(tutorialSteps.empty());
}

TEST_F(HatcheryWindowTest, AFinishedMatingMakesAnEggAndKeepsThePairForNextTime) {
    // Fish 4 and 5 go straight into the mating record and never pass through the aquarium, which
    // keeps holding 1, 2 and 3.
    ASSERT_NE(user().userHatchery().startMating(1, now(), 4, 5), nullptr);
    play(601.0);
    ASSERT_TRUE(user().userHatchery().isMatingComplete(1));
    ASSERT_NE(openMating(), nullptr);
    EXPECT_EQ(textOf(mating()->m_textRemainTime), text(UIHatcheryWindow::kTextMatingDone));
    mating()->onMakeEggClick();
    frames(2);
    EXPECT_EQ(toastText(), text(UIHatcheryWindow::kTextEggMade));
    closeToast();
    EXPECT_EQ(user().userHatchery().getCreatureCount(), 1);
    // Making the egg uses up the finished mating, so the same mating cannot give a second egg.
    EXPECT_FALSE(user().userHatchery().isMatingComplete(1));
    EXPECT_TRUE(activeOf(mating()->m_objInfoPanel));
    EXPECT_EQ(mate1()->fishId(), 4);
    EXPECT_EQ(mate2()->fishId(), 5);
    EXPECT_TRUE(mateEnabled());
    // Mating the stored pair again charges again and takes nothing more from the aquarium.
    mating()->onMateClick();
    frames(2);
    EXPECT_EQ(user().userCurrency().gold(), 5000 - kPrice);
    EXPECT_EQ(aquariumFish(), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(matingTimer(), nullptr);
}

TEST_F(HatcheryWindowTest, AFullHatcheryRefusesTheEggAndTheMatingStaysComplete) {
    // Two creatures take up every place in the hatchery, leaving none for the egg of the mating
    // below.
    ASSERT_NE(user().userHatchery().createCreature(kEgg, now(), 0.0), nullptr);
    ASSERT_NE(user().userHatchery().createCreature(kEgg, now(), 0.0), nullptr);
    ASSERT_NE(user().userHatchery().startMating(1, now(), 4, 5), nullptr);
    play(601.0);
    ASSERT_NE(openMating(), nullptr);
    mating()->onMakeEggClick();
    frames(2);
    EXPECT_EQ(toastText(), text(UIHatcheryWindow::kTextEggSlotFull));
    // The refusal must not use up the mating: the player can still make the egg once a place is
    // free.
    EXPECT_TRUE(user().userHatchery().isMatingComplete(1));
    EXPECT_EQ(user().userHatchery().getCreatureCount(), 2);
}

TEST_F(HatcheryWindowTest, AStoredParentGoesBackToTheAquariumAndBothModulesAreSaved) {
    ASSERT_NE(user().userHatchery().startMating(1, now(), 4, 5), nullptr);
    play(601.0);
    // The egg is made on the model, so the window opens with no mating running and the pair still
    // stored, the state in which a parent can be sent back.
    ASSERT_NE(user().userHatchery().createEgg(1), nullptr);
    ASSERT_NE(openMating(), nullptr);
    ASSERT_EQ(mate1()->fishId(), 4);
    mate1()->onClick();
    frames(2);
    EXPECT_EQ(mate1()->fishId(), 0);
    EXPECT_EQ(aquariumFish(), (std::vector<int>{1, 2, 3, 4}));
    // Both records are on disk: after a relaunch the fish is in the aquarium only.
    EXPECT_EQ(storedAquariumFish(), (std::vector<int>{1, 2, 3, 4}));
    // The first parent alone is cleared, and the second keeps its place in the record.
    EXPECT_EQ(storedPair(), std::make_pair(0, 5));
    // The grid shows it again.
    EXPECT_EQ(cell(3)->fishId(), 4);
    EXPECT_FALSE(mateEnabled());
}

TEST_F(HatcheryWindowTest, AStoredParentStaysWhileTheAquariumIsFull) {
    ASSERT_NE(user().userHatchery().startMating(1, now(), 4, 5), nullptr);
    play(601.0);
    ASSERT_NE(user().userHatchery().createEgg(1), nullptr);
    // Three fish are already in, so one more for each remaining slot leaves no room for a
    // returning parent.
    const int free = user().userAquarium().getSlotCount(kAquarium) - user().userAquarium().getFishcount(kAquarium);
    fillAquarium(std::vector<int>(static_cast<size_t>(free), 1));
    ASSERT_NE(openMating(), nullptr);
    mate2()->onClick();
    frames(2);
    EXPECT_EQ(toastText(), text(UIHatcheryWindow::kTextAquariumFull));
    EXPECT_EQ(mate2()->fishId(), 5);
    // The parent must stay in the record when the aquarium cannot take it, or the fish would be
    // lost.
    EXPECT_EQ(storedPair(), std::make_pair(4, 5));
}

}  // namespace

namespace {

using namespace HatcheryTest;

// Checks the window that tells the player how full the aquarium is, from the label it fills on
// opening to the Cancel button that closes it.
class NeedSlotWindowTest : public HatcheryFixture {};

TEST_F(NeedSlotWindowTest, ShowsTheAquariumsFillAndCancelCloses) {
    fillAquarium({1, 2});
    UIGameWindowCreateData data;
    manager->openNeedSlotForEvolveWindow(data);
    frames(8);
    auto* w = manager->getWindowByPath<UINeedSlotForEvolveWindow>(eWindow::NeedSlotForEvolveWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textOf(w->m_textAquariumSlotCount), "2/" + std::to_string(user().userAquarium().getSlotCount(kAquarium)));
    // Goes through the button placed in the template, so its link to the closing code is tested as
    // well.
    tap(find(w, "Panel/Cancel"));
    frames(8);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::NeedSlotForEvolveWindow));
}

}  // namespace
