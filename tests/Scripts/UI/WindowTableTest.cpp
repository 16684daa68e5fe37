/*
 * Drives the window openers of GameUIManager from one table and checks the path each opens, the
 * settings it forces, whether it closes what was open before and whether its window is recycled.
 * For each row the main test registers a recording window, openRow opens a plain window and then
 * calls the row's opener, and the recorded settings are compared with the row's pattern. The other
 * tests cover what the table does not express: values taken from arguments, repeated opening,
 * platform calls and re-parenting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/UI/UIWindowFixture.h"
#include "tests/support/GameWindowFlowStandIns.h"

namespace {

using namespace UIWindowTest;
using Opener = std::function<void(GameUIManager&, UIGameWindowCreateData*)>;

// One row of the window table. `forced` gives lastWindowDeactive, useBlockTouchToClose, useBlockEscapeKey,
// useBlur, useOpenEvent: 'T' / 'F' forced, '-' left as the caller (or the record's default) had it.
struct Row {
    // A label for failure output that is not looked up anywhere, so two rows for one window can
    // differ here, as in "ToastWindow (touch closes)".
    const char* member;
    const char* constant;
    // Spelled out again instead of being taken from the constant, so that a changed eWindow path
    // shows up as a mismatch.
    const char* path;
    // True when opening this window is expected to close the plain window opened before it.
    bool clears;
    // Read by position without a length check, so each string needs five characters. With "-FT-F"
    // the touch setting must come out false, the escape setting true and the open event false,
    // while the first and fourth cells keep the caller's value.
    const char* forced;
    // The test leaves isRecycleWindow alone on the caller's record and compares the result with
    // this value in each pass.
    bool recycled;
    // Decides how often the row runs: twice with a caller's record when true, once with a null
    // pointer when false.
    bool takesCreateData;
    Opener open;
};

// Supplies a row's last two fields together, so the flag and the opener cannot disagree.
// CD(openShopWindow) becomes true plus a lambda that calls m.openShopWindow(*d). The pointer is
// dereferenced unchecked, which holds because rows flagged true are run with a record in both
// passes.
#define CD(call) true, [](GameUIManager& m, UIGameWindowCreateData* d) { m.call(*d); }
// The counterpart for openers that are not handed the caller's record: the flag is false and the
// pointer goes unused. The macro argument is the whole member call, its own arguments included.
#define ARGS(...) false, [](GameUIManager& m, UIGameWindowCreateData*) { m.__VA_ARGS__; }

// A window whose opener behaves in two ways has a row for each: the toast with and without closing
// on touch, the PVP lobby with and without clearing. The lobby rows write out flag and lambda
// themselves because that opener takes a bool after the record, which CD cannot pass. Texts,
// amounts and delays given in the rows only make the call possible; the table test does not
// compare them.
const Row kRows[] = {
    {"MessageWindow", eWindow::MessageWindow, "UI/Window/UIMessageWindow/UIMessageWindow", false, "-----", false,
     ARGS(openMessageWindow(UIMessageWindowCreateData{}))},
    {"ImageMessageWindow", eWindow::ImageMessageWindow, "UI/Window/UIImageMessageWindow/UIImageMessageWindow", false,
     "-----", false, ARGS(openImageMessageWindow(UIImageMessageWindowCreateData{}))},
    {"CarryWindow", eWindow::CarryWindow, "UI/Window/UICarryWindow/UICarryWindow", true, "---T-", false, CD(openCarryWindow)},
    {"SuccessWindow", eWindow::SuccessWindow, "UI/Window/UISuccessWindow/UISuccessWindow", false, "-FT--", false, CD(openSuccessWindow)},
    {"ChestInfoWindow", eWindow::ChestInfoWindow, "UI/Window/UIChestInfoWindow/UIChestInfoWindow", false, "---T-", true, CD(openChestInfoWindow)},
    {"UpgradeWindow", eWindow::UpgradeWindow, "UI/Window/UIUpgradeWindow/UIUpgradeWindow", true, "---T-", true, CD(openUpgradeWindow)},
    {"BookWindow", eWindow::BookWindow, "UI/Window/UIBookWindow/UIBookWindow", true, "---T-", true, CD(openBookWindow)},
    {"OptionWindow", eWindow::OptionWindow, "UI/Window/UIOptionWindow/UIOptionWindow", true, "---T-", false, CD(openOptionWindow)},
    {"FishInfoWindow", eWindow::FishInfoWindow, "UI/Window/UIFishInfoWindow/UIFishInfoWindow", false, "F----", false, CD(openFishInfoWindow)},
    {"SendAquariumWindow", eWindow::SendAquariumWindow, "UI/Window/UISendAquariumWindow/UISendAquariumWindow", false, "F----", false, CD(openSendAquariumWindow)},
    {"ShopWindow", eWindow::ShopWindow, "UI/Window/UIShopWindow/UIShopWindow", true, "---T-", true, CD(openShopWindow)},
    {"PauseWindow", eWindow::PauseWindow, "UI/Window/UIPauseWindow/UIPauseWindow", false, "-FT-F", false, CD(openPauseWindow)},
    {"ToastWindow", eWindow::ToastWindow, "UI/Window/UIToastWindow/UIToastWindow", false, "FF---", false,
     ARGS(openToastWindow("t", nullptr, 1.0f, false))},
    {"ToastWindow (touch closes)", eWindow::ToastWindow, "UI/Window/UIToastWindow/UIToastWindow", false, "FT---", false,
     ARGS(openToastWindow("t", nullptr, 1.0f, true))},
    {"GoldToastWindow", eWindow::GoldToastWindow, "UI/Window/UIGoldToastWindow/UIGoldToastWindow", false, "F----", false,
     ARGS(openGoldToastWindow("g", 5, nullptr, 1.0f))},
    {"ImageToastWindow", eWindow::ImageToastWindow, "UI/Window/UIImageToastWindow/UIImageToastWindow", false, "F----", false,
     ARGS(openImageToastWindow("i", "Icon", nullptr, 1.0f))},
    {"ItemToastWindow", eWindow::ItemToastWindow, "UI/Window/UIItemToastWindow/UIItemToastWindow", false, "F----", false,
     ARGS(openItemToastWindow("i", "Icon", 3, nullptr, 1.0f))},
    {"PackageToastWindow", eWindow::PackageToastWindow, "UI/Window/UIPackageToastWindow/UIPackageToastWindow", false, "F----", false,
     ARGS(openPackageToastWindow(7, nullptr, 1.0f))},
    {"SellWindow", eWindow::SellWindow, "UI/Window/UISellWindow/UISellWindow", false, "F----", false, CD(openSellWindow)},
    {"BuyWindow", eWindow::BuyWindow, "UI/Window/UIBuyWindow/UIBuyWindow", false, "F----", false, CD(openBuyWindow)},
    {"ReviewWindow", eWindow::ReviewWindow, "UI/Window/UIReviewWindow/UIReviewWindow", false, "-----", false, CD(openReviewWindow)},
    {"UpdateMessageWindow", eWindow::UpdateMessageWindow, "UI/Window/UIUpdateMessageWindow/UIUpdateMessageWindow", false, "-----", false,
     ARGS(openUpdateMessageWindow(UIMessageWindowCreateData{}))},
    {"NotEnoughGoldWindow", eWindow::NotEnoughGoldWindow, "UI/Window/UINotEnoughGoldWindow/UINotEnoughGoldWindow", false, "F--F-", false,
     ARGS(openNotEnoughGoldWindow(100))},
    {"RodUpgradeWindow", eWindow::RodUpgradeWindow, "UI/Window/UIRodUpgradeWindow/UIRodUpgradeWindow", false, "F--F-", false, CD(openRodUpgradeWindow)},
    {"BaitTipWindow", eWindow::BaitTipWindow, "UI/Window/UIBaitTipWindow/UIBaitTipWindow", false, "F--F-", false, CD(openBaitTipWindow)},
    {"ChestOpenWindow", eWindow::ChestOpenWindow, "UI/Window/UIChestOpenWindow/UIChestOpenWindow", false, "-FT-F", true, CD(openChestOpenWindow)},
    {"ObserveMapWindow", eWindow::ObserveMapWindow, "UI/Window/UIObserveMapWindow/UIObserveMapWindow", false, "FFTFF", false,
     ARGS(openObserveMapWindow(nullptr))},
    {"AquariumTipWindow", eWindow::AquariumTipWindow, "UI/Window/UIAquariumTipWindow/UIAquariumTipWindow", false, "F--T-", false, CD(openAquariumTipWindow)},
    {"MoreGameWindow", eWindow::MoreGameWindow, "UI/Window/UIMoreGameWindow/UIMoreGameWindow", false, "FF---", false, CD(openMoreGameWindow)},
    {"ObserveSummonWindow", eWindow::ObserveSummonWindow, "UI/Window/UIObserveSummonWindow/UIObserveSummonWindow", false, "FFT-F", false,
     ARGS(openObserveSummonWindow(3))},
    {"ContinuousLoginBaitWindow", eWindow::ContinuousLoginBaitWindow, "UI/Window/UIContinuousLoginBaitWindow/UIContinuousLoginBaitWindow", false, "FF-F-", false, CD(openContinuousLoginBaitWindow)},
    {"ScreenShotWindow", eWindow::ScreenShotWindow, "UI/Window/UIScreenShotWindow/UIScreenShotWindow", false, "FF-T-", false, CD(openScreenShotWindow)},
    {"AquariumDecoWindow", eWindow::AquariumDecoWindow, "UI/Window/UIAquariumDecoWindow/UIAquariumDecoWindow", false, "FF---", true, CD(openAquariumDecoWindow)},
    {"MoveAdsWindow", eWindow::MoveAdsWindow, "UI/Window/UIMoveAdsWindow/UIMoveAdsWindow", false, "F----", false, CD(openMoveAdsWindow)},
    {"NewbiePackageWindow", eWindow::NewbiePackageWindow, "UI/Window/UIPackageWindow/UINewbiePackageWindow", false, "FF---", false, CD(openNewbiePackageWindow)},
    {"LeviathanPackageWindow", eWindow::LeviathanPackageWindow, "UI/Window/UIPackageWindow/UILeviathanPackageWindow", false, "FF---", false,
     ARGS(openLeviathanPackageWindow(0.5f))},
    {"GraywhalePackageWindow", eWindow::GraywhalePackageWindow, "UI/Window/UIPackageWindow/UIGraywhalePackageWindow", false, "FF---", false,
     ARGS(openGraywhalePackageWindow(0.5f))},
    {"NewUserPackageWindow", eWindow::NewUserPackageWindow, "UI/Window/UIPackageWindow/UINewUserPackageWindow", false, "FF---", false,
     ARGS(openNewUserPackageWindow(0.5f))},
    {"ItemGivementWindow", eWindow::ItemGivementWindow, "UI/Window/UIItemGivementWindow/UIItemGivementWindow", false, "FFTF-", false, CD(openItemGivementWindow)},
    {"EquipmentWindow", eWindow::EquipmentWindow, "UI/Window/UIEquipmentWindow/UIEquipmentWindow", true, "---T-", true, CD(openEquipmentWindow)},
    {"RodBuffWindow", eWindow::RodBuffWindow, "UI/Window/UIRodBuffWindow/UIRodBuffWindow", false, "F--F-", false, CD(openRodBuffWindow)},
    {"HatcheryWindow", eWindow::HatcheryWindow, "UI/Window/UIHatcheryWindow/UIHatcheryWindow", true, "-F-T-", false, CD(openHatcheryWindow)},
    {"NeedSlotForEvolveWindow", eWindow::NeedSlotForEvolveWindow, "UI/Window/UINeedSlotForEvolveWindow/UINeedSlotForEvolveWindow", false, "-----", false, CD(openNeedSlotForEvolveWindow)},
    {"EvolveFishWindow", eWindow::EvolveFishWindow, "UI/Window/UIEvolveFishWindow/UIEvolveFishWindow", false, "-FTT-", false, CD(openEvolveFishWindow)},
    {"HatcheryTipWindow", eWindow::HatcheryTipWindow, "UI/Window/UIHatcheryTipWindow/UIHatcheryTipWindow", false, "F--T-", false, CD(openHatcheryTipWindow)},
    {"UIHatcheryEventWindow", eWindow::UIHatcheryEventWindow, "UI/Window/UIHatcheryEventWindow/UIHatcheryEventWindow", false, "FF---", false,
     ARGS(openHatcheryEventWindow(0.5f))},
    {"UpdateRewardWindow", eWindow::UpdateRewardWindow, "UI/Window/UIUpdateRewardWindow/UIUpdateRewardWindow", true, "---T-", false,
     ARGS(openUpdateRewardWindow())},
    {"CouponWindow", eWindow::CouponWindow, "UI/Window/UICouponWindow/UICouponWindow", false, "---F-", false, ARGS(openCouponWindow())},
    {"CouponRewardWindow", eWindow::CouponRewardWindow, "UI/Window/UICouponWindow/UICouponRewardWindow", false, "---T-", false,
     ARGS(openCouponRewardWindow(2))},
    {"SurvivalJoinWindow", eWindow::SurvivalJoinWindow, "UI/Window/Survival/UISurvivalJoinWindow", false, "-F-T-", false,
     ARGS(openSurvivalJoinWindow(nullptr))},
    {"SurvivalInfoWindow", eWindow::SurvivalInfoWindow, "UI/Window/Survival/UISurvivalInfoWindow", false, "F----", false,
     ARGS(openSurvivalInfoWindow())},
    {"SurvivalRoundWindow", eWindow::SurvivalRoundWindow, "UI/Window/Survival/UISurvivalRoundWindow", false, "FF-T-", false,
     ARGS(openSurvivalRoundWindow(true))},
    {"SurvivalRewardWindow", eWindow::SurvivalRewardWindow, "UI/Window/Survival/UISurvivalRewardWindow", false, "F----", false,
     ARGS(openSurvivalRewardWindow())},
    {"SeasonPassWindow", eWindow::SeasonPassWindow, "UI/Window/SeasonPass/UISeasonPassWindow", false, "-F-T-", false,
     ARGS(openSeasonPassWindow())},
    {"SeasonPassReceiveWindow", eWindow::SeasonPassReceiveWindow, "UI/Window/SeasonPass/UISeasonPassReceiveWindow", false, "F----", false,
     ARGS(openSeasonPassReceiveWindow(1, true, nullptr))},
    {"SeasonPassPurchasePremiumWindow", eWindow::SeasonPassPurchasePremiumWindow, "UI/Window/SeasonPass/UISeasonPassPurchasePremiumWindow", false, "F----", false,
     ARGS(openSeasonPassPurchasePremiumWindow(nullptr))},
    {"FindLocationWindow", eWindow::FindLocationWindow, "UI/Window/UIFindLocationWindow/UIFindLocationWindow", false, "-----", false, CD(openFindLocationWindow)},
    {"PVPLobbyWindow (clearing)", eWindow::PVPLobbyWindow, "UI/WindowPVP/UIPVPLobbyWindow/UIPVPLobbyWindow", true, "FF-T-", false,
     true, [](GameUIManager& m, UIGameWindowCreateData* d) { m.openPVPLobbyWindow(*d, true); }},
    {"PVPLobbyWindow", eWindow::PVPLobbyWindow, "UI/WindowPVP/UIPVPLobbyWindow/UIPVPLobbyWindow", false, "FF-T-", false,
     true, [](GameUIManager& m, UIGameWindowCreateData* d) { m.openPVPLobbyWindow(*d, false); }},
    {"PVPRoomInfoWindow", eWindow::PVPRoomInfoWindow, "UI/WindowPVP/UIPVPRoomInfoWindow/UIPVPRoomInfoWindow", false, "FF-T-", false, CD(openPVPRoomInfoWindow)},
    {"PVPInviteCodeWindow", eWindow::PVPInviteCodeWindow, "UI/WindowPVP/UIPVPInviteCodeWindow/UIPVPInviteCodeWindow", false, "FF-T-", false, CD(openPVPInviteCodeWindow)},
    {"PVPRoomWindow", eWindow::PVPRoomWindow, "UI/WindowPVP/UIPVPRoomWindow/UIPVPRoomWindow", true, "-F-T-", false, CD(openPVPRoomWindow)},
    {"PVPEquipmentWindow", eWindow::PVPEquipmentWindow, "UI/WindowPVP/UIPVPEquipmentWindow/UIPVPEquipmentWindow", true, "---T-", false, CD(openPVPEquipmentWindow)},
    {"PVPRankingWindow", eWindow::PVPRankingWindow, "UI/WindowPVP/UIPVPRankingWindow/UIPVPRankingWindow", false, "F--T-", false, CD(openPVPRankingWindow)},
    {"PVPResultWindow", eWindow::PVPResultWindow, "UI/WindowPVP/UIPVPResultWindow/UIPVPResultWindow", true, "-FFT-", false, CD(openPVPResultWindow)},
    {"PVPSuccessWindow", eWindow::PVPSuccessWindow, "UI/WindowPVP/UIPVPSuccessWindow/UIPVPSuccessWindow", false, "-FT--", false, CD(openPVPSuccessWindow)},
    {"PVPShopWindow", eWindow::PVPShopWindow, "UI/WindowPVP/UIPVPShopWindow/UIPVPShopWindow", false, "FF-T-", false, CD(openPVPShopWindow)},
    {"PVPUserProfileWindow", eWindow::PVPUserProfileWindow, "UI/WindowPVP/UIPVPUserProfileWindow/UIPVPUserProfileWindow", false, "FFF--", false, CD(openPVPUserProfileWindow)},
    {"PVPTipWindow", eWindow::PVPTipWindow, "UI/WindowPVP/UIPVPTipWindow/UIPVPTipWindow", false, "F--F-", false, CD(openPVPTipWindow)},
    {"PVPInvitationEventWindow", eWindow::PVPInvitationEventWindow, "UI/WindowPVP/UIPVPInvitationEventWindow/UIPVPInvitationEventWindow", false, "F--F-", false, CD(openPVPInvitationEventWindow)},
    {"PVPInvitationRewardWindow", eWindow::PVPInvitationRewardWindow, "UI/WindowPVP/UIPVPInvitationRewardWindow/UIPVPInvitationRewardWindow", false, "F--F-", false, CD(openPVPInvitationRewardWindow)},
    {"PVPGuideWindow", eWindow::PVPGuideWindow, "UI/WindowPVP/UIPVPGuideWindow/UIPVPGuideWindow", false, "F--F-", false, CD(openPVPGuideWindow)},
};

#undef CD
#undef ARGS

// Not the path of any row, so the window underneath is never mistaken for the one being opened.
constexpr const char* kPrior = "UI/Window/UIPriorWindow/UIPriorWindow";

class WindowTableTest : public Fixture {
protected:
    // Opens a plain window, then runs the opener with `caller` (or its own record); returns what the new
    // window was opened with.
    UIGameWindowCreateData openRow(const Row& row, UIGameWindowCreateData* caller, bool& priorSurvived) {
        // Starts each pass with no open windows. Otherwise the window of the previous pass could
        // still be open under the same path, and the settings read back could be those of the
        // earlier opening.
        manager->removeAllNavigation();
        UIGameWindowCreateData prior;
        prior.lastWindowDeactive = false;
        manager->tryOpenWindow<UIGameWindow>(kPrior, prior);
        row.open(*manager, caller);
        priorSurvived = manager->isOpenedByPath(kPrior);
        // The record is copied out because seen points into the window, which the next pass
        // closes. A window that did not open yields a default record, so the caller has to check
        // isOpenedByPath before it compares settings.
        const UIGameWindowCreateData* seen = this->seen(row.path);
        return seen ? *seen : UIGameWindowCreateData{};
    }
};

// Any character other than T and F counts as not forced, so a mistyped cell behaves like '-'. With
// a caller's value of true, 'F' gives false and '-' gives true.
bool expected(char cell, bool otherwise) { return cell == 'T' ? true : cell == 'F' ? false : otherwise; }

TEST_F(WindowTableTest, EveryOpenerUsesItsPathAndForcesItsSettings) {
    // Without this template the prior window could not open, and priorSurvived would be false even
    // for rows that leave other windows alone.
    addTemplate(kPrior);
    int windows = 0;
    std::string last;
    for (const Row& row : kRows) {
        // Adds the row's label to each failure below; the checks are shared by the whole table and
        // would not otherwise say which window failed.
        SCOPED_TRACE(row.member);
        EXPECT_STREQ(row.constant, row.path);
        // Neighbouring rows that share a path register and count it once: the two ToastWindow rows
        // add one to windows. Such rows must stay next to each other, since a row moved away from
        // its twin would be counted again and the total at the end would be off.
        if (last != row.path) addTemplate(row.path), ++windows;
        last = row.path;

        // A caller's record passes through where nothing is forced; a new record keeps its defaults.
        const UIGameWindowCreateData defaults;
        std::vector<std::optional<bool>> callerValues = {std::nullopt};
        // Both values are needed to see a forced setting: one that is forced true also reads true
        // when the caller had true, and only the pass with false shows the difference. An opener
        // without a caller's record gets the single empty value and is measured against the
        // defaults.
        if (row.takesCreateData) callerValues = {true, false};
        for (std::optional<bool> value : callerValues) {
            UIGameWindowCreateData caller;
            if (value) {
                // All five settings start alike, so the expected result follows from the pattern
                // alone. For ShopWindow, "---T-" with false everywhere must give false, false,
                // false, true, false; with true everywhere all five stay true.
                caller.lastWindowDeactive = caller.useBlockTouchToClose = caller.useBlockEscapeKey = *value;
                caller.useBlur = caller.useOpenEvent = *value;
            }
            bool priorSurvived = false;
            UIGameWindowCreateData seen = openRow(row, value ? &caller : nullptr, priorSurvived);
            // Stops the whole test, since openRow hands back a default record when nothing opened
            // and the comparisons below could then pass by chance.
            ASSERT_TRUE(manager->isOpenedByPath(row.path)) << "not opened";
            const UIGameWindowCreateData& base = value ? caller : defaults;
            EXPECT_EQ(priorSurvived, !row.clears);
            EXPECT_EQ(seen.lastWindowDeactive, expected(row.forced[0], base.lastWindowDeactive));
            EXPECT_EQ(seen.useBlockTouchToClose, expected(row.forced[1], base.useBlockTouchToClose));
            EXPECT_EQ(seen.useBlockEscapeKey, expected(row.forced[2], base.useBlockEscapeKey));
            EXPECT_EQ(seen.useBlur, expected(row.forced[3], base.useBlur));
            EXPECT_EQ(seen.useOpenEvent, expected(row.forced[4], base.useOpenEvent));
            EXPECT_EQ(seen.isRecycleWindow, row.recycled);
        }
    }
    EXPECT_EQ(windows, 70);  // every eWindow member but the daily reserve window (its own test)
}

TEST_F(WindowTableTest, OpenersFillTheirRecordsFromTheirArguments) {
    for (const char* path : {eWindow::ToastWindow, eWindow::NewUserPackageWindow, eWindow::CouponWindow,
                             eWindow::ObserveMapWindow})
        addTemplate(path);
    // One counter serves both callbacks: the map adds 10 and the toast adds 1, so 10 after the
    // first close and 11 after the second show which callback ran and that each ran once.
    int closed = 0;
    // None of the three openers that follow is a clearing one in the table, so this toast and the
    // pointer to it stay usable until the end. No frame is stepped either, so its 2.5 second delay
    // cannot run out.
    manager->openToastWindow("desc", [&] { ++closed; }, 2.5f, true);
    auto* toast = manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->m_desc.get()->text(), "desc");
    EXPECT_FLOAT_EQ(toast->closeDelay(), 2.5f);
    manager->openNewUserPackageWindow(0.75f);
    EXPECT_FLOAT_EQ(window(eWindow::NewUserPackageWindow)->openDelay(), 0.75f);
    manager->openCouponWindow();
    EXPECT_FALSE(window(eWindow::CouponWindow)->useFadeClose());
    manager->openObserveMapWindow([&] { closed += 10; });
    window(eWindow::ObserveMapWindow)->onCloseImmediate();
    EXPECT_EQ(closed, 10);
    toast->onCloseImmediate();
    EXPECT_EQ(closed, 11);
}

TEST_F(WindowTableTest, PackageWindowsAreDistinctButEachOpensOnce) {
    for (const char* path : {eWindow::NewbiePackageWindow, eWindow::LeviathanPackageWindow,
                             eWindow::GraywhalePackageWindow, eWindow::NewUserPackageWindow})
        addTemplate(path);
    UIGameWindowCreateData newbie;
    manager->openNewbiePackageWindow(newbie);
    manager->openLeviathanPackageWindow(0.0f);
    manager->openGraywhalePackageWindow(0.0f);
    manager->openNewUserPackageWindow(0.0f);
    // A second request for a path that is already open adds no window: five calls, four windows.
    // The four paths share a folder and differ only in their last part, so the count also shows
    // that they are not taken for one another.
    manager->openLeviathanPackageWindow(0.0f);
    EXPECT_EQ(manager->windowCount(), 4);
}

TEST_F(WindowTableTest, NotEnoughGoldTriggersTheWarningHapticEvenWhenNothingOpens) {
    GameWindowPlatformStandIn platform;
    manager->openNotEnoughGoldWindow(50);  // no template: nothing opens
    EXPECT_EQ(manager->windowCount(), 0);
    // Expected once although the window count is zero, so the haptic must not depend on a window
    // being built.
    EXPECT_EQ(platform.warningHaptics, 1);
}

TEST_F(WindowTableTest, HatcheryEventWindowReinitialisesTheRewardsPlatformOnlyInTheSingleGame) {
    addTemplate(eWindow::UIHatcheryEventWindow);
    GameWindowPlatformStandIn platform;
    manager->openHatcheryEventWindow(0.0f);
    window(eWindow::UIHatcheryEventWindow)->onCloseImmediate();
    // Read after opening and closing together, so the test pins the total for the round trip and
    // not which of the two steps made the call.
    EXPECT_EQ(platform.rewardsPlatformInitialised, 1);

    Engine::Scenes::registerScene("Aquarium", [] {});
    // The second round repeats the steps with the same manager and template in another scene. The
    // counter is not reset in between, so staying at 1 means that this round made no call.
    Engine::Scenes::loadScene("Aquarium");
    Engine::Driver::step(kFrame);
    manager->openHatcheryEventWindow(0.0f);
    // Shows that the window did open in the new scene; otherwise an unchanged counter would prove
    // nothing.
    ASSERT_NE(window(eWindow::UIHatcheryEventWindow), nullptr);
    window(eWindow::UIHatcheryEventWindow)->onCloseImmediate();
    EXPECT_EQ(platform.rewardsPlatformInitialised, 1);
}

TEST_F(WindowTableTest, UpdateMessageWindowMovesUnderTheLoadingCanvas) {
    addTemplate(eWindow::UpdateMessageWindow);
    // The loading canvas has to exist before the opener runs, since the window's parent is checked
    // straight after it with no frame stepped.
    Engine::Object* loading = Engine::Object::create("LoadingCanvas");
    loading->setTag(GameUIManager::kLoadingCanvasTag);
    Engine::RectTransform::ensure(loading);
    manager->openUpdateMessageWindow(UIMessageWindowCreateData{});
    UIGameWindow* w = window(eWindow::UpdateMessageWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->object()->parent(), loading);
    auto* rect = Engine::RectTransform::ensure(w->object());
    // The move must also leave the window without an offset or extra size relative to its new
    // parent; one component of each is sampled.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
}

}  // namespace
