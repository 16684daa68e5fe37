#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Screen.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/UI/Button.h"
#include "Scripts/Constant/eStringGrade.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/UI/Window/UISuccessWindow/UISuccessWindow.h"
#include "Scripts/UI/Window/UISuccessWindow/UISuccessWindowCreateData.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/User/UserMapQuest.h"
#include "Scripts/User/UserStatus.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserSeasonPass.h"
#include "tests/Scripts/Fishing/ControllerFixture.h"
#include "tests/support/FishingFlowStandIn.h"

namespace {

using ControllerTest::ControllerFixture;

class SinglePlayerControllerTest : public ControllerFixture {
protected:
    UISuccessWindow* successWindow() const {
        return GameUIManager::instance()->getWindowByPath<UISuccessWindow>(eWindow::SuccessWindow);
    }
    void pressWindowButton(const std::string& path) {
        UISuccessWindow* w = successWindow();
        ASSERT_NE(w, nullptr);
        Engine::Object* o = w->object()->find(path);
        ASSERT_NE(o, nullptr) << path;
        o->getComponent<Engine::Button>()->press();
    }
};

// The whole catch, driven only by the fishing button: charge, cast, the bite, the reel, the result window
// one second after the reel is in, keep; the player model holds the catch and the store has it.
TEST_F(SinglePlayerControllerTest, AWholeCatchThroughTheFishingButtonEndsKeptAndStored) {
    User::instance().userSeasonPass().start();
    ASSERT_TRUE(User::instance().userSeasonPass().isPlaying());
    const int keysBefore = User::instance().userSeasonPass().keysBuffer();
    ASSERT_NE(User::instance().userMapQuest().getQuest(1), nullptr);
    const int questBefore = User::instance().userMapQuest().getQuest(1)->questClearValue;
    build();
    ASSERT_TRUE(inState(State::Idle));
    EXPECT_EQ(button->mode(), UIFishingButton::eMode::Casting);

    // Charge: 30 held frames at 1.2 a second.
    press();
    step();
    ASSERT_TRUE(inState(State::ControlPower));
    steps(29);
    EXPECT_NEAR(controller->controlPower(), 0.6f, 0.03f);
    EXPECT_TRUE(gauge->object()->activeSelf());
    EXPECT_NEAR(gauge->m_imgGauge->fillAmount(), controller->controlPower(), 1e-5f);
    const float landX = rig->position().x + 5.0f + controller->status().length * controller->controlPower();

    // Cast: released, the hook flies and lands near the charged point.
    release();
    EXPECT_TRUE(inState(State::Casting));
    EXPECT_FALSE(gauge->object()->activeSelf());
    EXPECT_NEAR(rig->castingEndPointDummy()->position().x, landX, 1e-3f);
    ASSERT_TRUE(stepUntil([this] { return inState(State::Reeling); }));
    EXPECT_TRUE(logged("EventFishing", "Start"));
    EXPECT_TRUE(hasSound(11004));
    EXPECT_EQ(button->mode(), UIFishingButton::eMode::Reeling);
    EXPECT_TRUE(depth->object()->activeSelf());
    EXPECT_TRUE(radar->canClick);

    // The bite, once the hook has sunk.
    fishArmed = true;
    ASSERT_TRUE(stepUntil([this] { return fish->bitten; }));
    EXPECT_EQ(controller->fishingResult().result, eFishingResult::Success);
    EXPECT_EQ(controller->fishingResult().fishId, 1);
    EXPECT_EQ(controller->status().curBaitHp, controller->status().defaultBaitHp - 1);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), StringHelper::get(2013));
    EXPECT_TRUE(hasSound(11007));
    EXPECT_TRUE(hasSound(11003));
    EXPECT_TRUE(inState(State::Reeling));
    EXPECT_EQ(rig->playerHook()->hangedFish(), fish);

    // Reel in (strike, then hold).
    reelIn();
    ASSERT_TRUE(inState(State::ReelingFinish));
    EXPECT_TRUE(logged("EventFishing", "Success"));
    EXPECT_FALSE(depth->object()->activeSelf());
    EXPECT_FALSE(windowOpen(eWindow::SuccessWindow));
    steps(55);
    EXPECT_FALSE(windowOpen(eWindow::SuccessWindow));
    steps(10);
    ASSERT_TRUE(windowOpen(eWindow::SuccessWindow));
    EXPECT_TRUE(inState(State::Idle));
    EXPECT_EQ(controller->fishingResult().result, eFishingResult::None);
    UISuccessWindow* w = successWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fishId(), 1);
    EXPECT_TRUE(w->m_objNewPanel->activeSelf());
    EXPECT_TRUE(hasSound(11011));

    // The catch is recorded when the window opens.
    User& user = User::instance();
    EXPECT_TRUE(user.userCatalog().containFish(1));
    ASSERT_NE(user.userMapQuest().getQuest(1), nullptr);
    EXPECT_EQ(user.userMapQuest().getQuest(1)->questClearValue, questBefore + 1);
    EXPECT_EQ(user.userSeasonPass().keysBuffer(), keysBefore + 1);  // a Small fish is one key

    // Keep.
    steps(30);  // the fade-in
    pressWindowButton("Panel/CarryButton");
    ASSERT_TRUE(stepUntil([this] { return !windowOpen(eWindow::SuccessWindow); }, 120));
    EXPECT_EQ(user.userCarry().count(), 1);
    EXPECT_EQ(user.userCarry().getEnumerator().front()->fishTableId, 1);
    EXPECT_EQ(rig->playerHook()->hangedFish(), nullptr);
    EXPECT_EQ(fish->respawns, 1);
    EXPECT_TRUE(logged("EventCarryFish", ""));

    // In the store.
    auto catalog = stored<UserCatalogData>(eUserDataKey::Catalog);
    ASSERT_NE(catalog, nullptr);
    EXPECT_EQ(catalog->fishIds, std::vector<int32_t>{1});
    auto carried = stored<UserCarryData>(eUserDataKey::Carry);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->carryDatas, std::vector<int32_t>{1});
    auto quests = stored<UserMapQuestData>(eUserDataKey::MapQuest);
    ASSERT_NE(quests, nullptr);
    ASSERT_FALSE(quests->mapQuestDatas.empty());
    EXPECT_EQ(quests->mapQuestDatas.front().questClearValue, questBefore + 1);
    auto pass = stored<UserSeasonPassData>(eUserDataKey::SeasonPass);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->keysBuffer, keysBefore + 1);
}

// Each failed bite: its text and the failure sound, the bait hidden, one second later the rewind, and the
// reel ends back in Idle with the HUD shown again.
TEST_F(SinglePlayerControllerTest, FailedBitesShowTheirTextPlayTheFailSoundAndRewind) {
    struct Case {
        int fishId;
        eFishingResult result;
        std::function<std::string()> text;
    };
    const std::vector<Case> cases = {
        // A Small fish of power 3 against the first rod (2.5): the first rod level with that power.
        {2, eFishingResult::FailedByPower,
         [] {
             const auto& rods = *GameTableManager::instance().getTable<RodTable>(eTable::Rod);
             return StringHelper::get(2015, {rods.getNeedLevelByPower(3.0f)});
         }},
        // A Big fish against the starting bait: the grade below the fish's size.
        {7, eFishingResult::FailedByGrade, [] { return StringHelper::get(2011, {eStringGrade::get(2)}); }},
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fishId);
        texts.clear();
        m_services.clear();
        hud->panelCalls.clear();
        fish->tableId = c.fishId;
        fish->bitten = false;
        castAndLand();
        fishArmed = true;
        ASSERT_TRUE(stepUntil([this] { return fish->bitten; }));
        fishArmed = false;
        EXPECT_EQ(controller->fishingResult().result, c.result);
        ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
        EXPECT_EQ(texts.front(), c.text());
        EXPECT_EQ(texts.front().find("{0}"), std::string::npos);
        EXPECT_NE(texts.front().find("You need"), std::string::npos);
        EXPECT_TRUE(hasSound(11005));
        EXPECT_FALSE(hasSound(11003));
        EXPECT_TRUE(inState(State::Fail));
        EXPECT_FALSE(rig->playerHook()->m_meshBait->enabled());
        steps(58);
        EXPECT_TRUE(inState(State::Fail));
        ASSERT_TRUE(stepUntil([this] { return !inState(State::Fail); }, 5));
        EXPECT_TRUE(inState(State::ReelRewind));
        ASSERT_TRUE(stepUntil([this] { return inState(State::Idle); }));
        EXPECT_TRUE(rig->playerHook()->m_meshBait->enabled());
        EXPECT_TRUE(logged("EventFishing", "Fail"));
        EXPECT_FALSE(windowOpen(eWindow::SuccessWindow));
        EXPECT_EQ(hud->panelCalls.back(), "fishing+");
        EXPECT_EQ(controller->fishingResult().result, eFishingResult::None);
    }
    EXPECT_EQ(GameManager::instance()->fishingFailedCount, 2);
}

// A failed bite ends the cast's bites: a second fish at the bait during the fail pause and the rewind bites
// nothing, so the failure text shows once and the result is not overwritten.
TEST_F(SinglePlayerControllerTest, AfterAFailedBiteNoOtherFishBitesInTheSameCast) {
    build();
    fish->tableId = 2;  // too strong for the first rod
    castAndLand();
    fishArmed = true;
    ASSERT_TRUE(stepUntil([this] { return fish->bitten; }));
    ASSERT_EQ(controller->fishingResult().result, eFishingResult::FailedByPower);
    EXPECT_FALSE(controller->isFishingActive());
    // Another fish, this one landable, comes to the bait while the controller is in Fail and rewinds.
    fish->tableId = 1;
    fish->bitten = false;
    int frames = 0;
    while (!inState(State::Idle) && frames++ < 600) step();
    fishArmed = false;
    EXPECT_TRUE(inState(State::Idle));
    EXPECT_FALSE(fish->bitten);
    ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
    EXPECT_NE(texts.front().find("You need"), std::string::npos);
    EXPECT_EQ(rig->playerHook()->hangedFish(), nullptr);
    EXPECT_EQ(GameManager::instance()->fishingFailedCount, 1);
    // The next cast takes a bite again.
    castAndLand();
    EXPECT_TRUE(controller->isFishingActive());
}

// A full boat refuses the cast: toast 2020, the failure sound, still Idle.
TEST_F(SinglePlayerControllerTest, AFullBoatShowsTheCarryToastAndStaysIdle) {
    build();
    const int limit = controller->status().carryLimit;
    ASSERT_GT(limit, 0);
    for (int i = 0; i < limit - 1; ++i) User::instance().userCarry().addFish(1);
    press();
    step();
    EXPECT_TRUE(inState(State::ControlPower));  // one place left
    release();
    ASSERT_TRUE(stepUntil([this] { return inState(State::Reeling); }));
    reelIn();
    ASSERT_TRUE(stepUntil([this] { return inState(State::Idle); }));

    User::instance().userCarry().addFish(1);
    m_services.clear();
    press();
    step();
    EXPECT_TRUE(inState(State::Idle));
    EXPECT_EQ(soundIds(), std::vector<int>{11005});
    ASSERT_TRUE(windowOpen(eWindow::ToastWindow));
    auto* toast = GameUIManager::instance()->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->m_desc->text(), StringHelper::get(2020));
    release();
    steps(5);
    EXPECT_TRUE(inState(State::Idle));
}

// One of each equipped option item goes with a reel in which a fish bit, none with a reel without a bite.
TEST_F(SinglePlayerControllerTest, OptionItemsAreUsedOnlyByAReelWithABite) {
    UserOptionItem& items = User::instance().userOptionItem();
    items.acquire(1, 3);  // bait guard
    items.acquire(9, 3);  // fish item
    ASSERT_TRUE(items.equip(eAbilityType::BaitGuard, 1));
    ASSERT_TRUE(items.equip(eAbilityType::Fish, 9));
    build();
    EXPECT_TRUE(controller->hasEquipItem(eAbilityType::BaitGuard));

    castAndLand();
    reelIn();
    ASSERT_TRUE(stepUntil([this] { return inState(State::Idle); }));
    EXPECT_EQ(items.getCount(1), 3);
    EXPECT_EQ(items.getCount(9), 3);

    fish->tableId = 2;  // a power failure is a bite too
    castAndLand();
    fishArmed = true;
    ASSERT_TRUE(stepUntil([this] { return fish->bitten; }));
    fishArmed = false;
    ASSERT_TRUE(stepUntil([this] { return inState(State::Idle); }));
    EXPECT_EQ(items.getCount(1), 2);
    EXPECT_EQ(items.getCount(9), 2);
    // The controller's snapshot follows the player model.
    EXPECT_EQ(controller->status().items.at(1), 2);
    EXPECT_EQ(controller->status().items.at(9), 2);
}

// Inputs outside the state they serve do nothing, not even their input event.
TEST_F(SinglePlayerControllerTest, InputsOutsideTheirStateAreDropped) {
    build();
    int raised = 0;
    controller->onReelingStart.addListener([&] { ++raised; });
    controller->onControlPowerEnd.addListener([&] { ++raised; });
    controller->inputReelingStart();
    controller->inputControlPowerEnd();
    controller->inputMove(PlayerControllerBase::MoveDirection::Right);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(inState(State::Idle));
    controller->setStateCase(State::None);
    controller->inputControlPowerStart();
    EXPECT_TRUE(inState(State::None));
    EXPECT_FALSE(controller->isFishingActive());
}

// A window opened without a caught fish records nothing, and keep keeps nothing (no fish 0 in the boat).
TEST_F(SinglePlayerControllerTest, AResultWindowWithoutAFishRecordsAndKeepsNothing) {
    build();
    UISuccessWindowCreateData data;
    data.fishId = 0;
    GameUIManager::instance()->openSuccessWindow(data);
    ASSERT_TRUE(windowOpen(eWindow::SuccessWindow));
    steps(30);
    pressWindowButton("Panel/CarryButton");
    ASSERT_TRUE(stepUntil([this] { return !windowOpen(eWindow::SuccessWindow); }, 120));
    EXPECT_EQ(User::instance().userCarry().count(), 0);
    EXPECT_TRUE(User::instance().userCatalog().fishIds().empty());
    auto carried = stored<UserCarryData>(eUserDataKey::Carry);
    EXPECT_TRUE(!carried || carried->carryDatas.empty());
}

}  // namespace

namespace {

// The result window as the player sees it after a first catch, written for a look.
TEST_F(SinglePlayerControllerTest, ResultWindowShot) {
    Engine::Screen::setSize(720, 1280);
    build();
    UISuccessWindowCreateData data;
    data.fishId = 1;
    GameUIManager::instance()->openSuccessWindow(data);
    steps(30);
    UISuccessWindow* w = successWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->m_textName->text().empty());
    EXPECT_EQ(w->m_textPrice->text(), "12");
    Engine::SoftwareRenderer::renderFrame();
    const char* dir = std::getenv("TIDECREST_SHOT_DIR");
    const std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/success_window.png";
    ASSERT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path));
}

}  // namespace

namespace {

// Using the caught fish as bait: the fish's size becomes the bait grade (the largest size one grade
// lower), the fish is not carried, and the toast names the new grade; a decoration cannot be bait.
TEST_F(SinglePlayerControllerTest, UsingTheCatchAsBaitSetsTheBaitGradeFromTheFishSize) {
    build();
    auto fishOfSize = [](eSizeType size, eFishType type) {
        for (const auto& row : GameTableManager::instance().getTable<FishTable>(eTable::Fish)->rows())
            if (row.eSizeType == size && row.fishType == type) return row.id;
        return 0;
    };
    struct Case {
        eSizeType fishSize;
        eSizeType bait;
    };
    for (Case c : {Case{eSizeType::Large, eSizeType::Large}, Case{eSizeType::BigHuge, eSizeType::Huge}}) {
        const int fishId = fishOfSize(c.fishSize, eFishType::Fish);
        ASSERT_NE(fishId, 0);
        SCOPED_TRACE(fishId);
        rig->playerHook()->hang(fish);
        UISuccessWindowCreateData data;
        data.fishId = fishId;
        GameUIManager::instance()->openSuccessWindow(data);
        steps(30);
        pressWindowButton("Panel/UseBaitButton");
        ASSERT_TRUE(stepUntil([this] { return !windowOpen(eWindow::SuccessWindow); }, 120));
        EXPECT_EQ(controller->status().curBaitSize, c.bait);
        EXPECT_EQ(User::instance().userStatus().eCurrentBaitSize(), c.bait);
        EXPECT_EQ(rig->playerHook()->hangedFish(), nullptr);
        EXPECT_EQ(User::instance().userCarry().count(), 0);
        ASSERT_TRUE(windowOpen(eWindow::ToastWindow));
        auto* toast = GameUIManager::instance()->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
        EXPECT_EQ(toast->m_desc->text(), StringHelper::get(2121, {eStringGrade::get(static_cast<int>(c.bait))}));
        toast->onCloseImmediate();
        steps(2);
    }

    const int deco = fishOfSize(eSizeType::Small, eFishType::Deco);
    ASSERT_NE(deco, 0);
    UISuccessWindowCreateData data;
    data.fishId = deco;
    GameUIManager::instance()->openSuccessWindow(data);
    steps(30);
    pressWindowButton("Panel/UseBaitButton");
    steps(30);
    EXPECT_TRUE(windowOpen(eWindow::SuccessWindow));
    ASSERT_TRUE(windowOpen(eWindow::ToastWindow));
    auto* toast = GameUIManager::instance()->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
    EXPECT_EQ(toast->m_desc->text(), StringHelper::get(2228));
}

// The first catch of a fish marks it new and plays the first-catch sound; the second does neither.
TEST_F(SinglePlayerControllerTest, OnlyTheFirstCatchOfAFishIsNew) {
    build();
    for (bool first : {true, false}) {
        m_services.clear();
        UISuccessWindowCreateData data;
        data.fishId = 1;
        GameUIManager::instance()->openSuccessWindow(data);
        UISuccessWindow* w = successWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_objNewPanel->activeSelf(), first);
        EXPECT_FLOAT_EQ(w->m_rectPriceGroup->anchoredPosition().y, first ? -62.0f : -49.0f);
        EXPECT_EQ(hasSound(UISuccessWindow::kSoundFirstCatch), first);
        steps(30);
        pressWindowButton("Panel/CarryButton");
        ASSERT_TRUE(stepUntil([this] { return !windowOpen(eWindow::SuccessWindow); }, 120));
    }
    EXPECT_EQ(User::instance().userCarry().count(), 2);
}

}  // namespace

namespace {

// A promotion fish: the HUD hides, its dialog plays, the costume toast shows when the player followed the
// link, and the result window opens only after every window has closed.
TEST_F(SinglePlayerControllerTest, APromotionFishPlaysItsDialogBeforeTheResultWindow) {
    const auto& ads = GameTableManager::instance().getTable<InHouseAdFishTable>(eTable::InHouseAdFish)->rows();
    ASSERT_FALSE(ads.empty());
    const InHouseAdFishRow& ad = ads.front();
    std::vector<int> dialogs;
    int dialogFrames = 0;
    FishingFlowStandIn hooks;
    hooks.playDialogFn = [&](int flowId) {
        dialogs.push_back(flowId);
        dialogFrames = 10;
    };
    hooks.isDialogPlayingFn = [&] {
        if (dialogFrames == 1) User::instance().userInfo().setInHouseAdGranted(true);  // the link was followed
        return dialogFrames-- > 0;
    };
    build();
    fish->tableId = ad.fishId;
    User::instance().userStatus().setECurrentBaitSize(eSizeType::Huge);
    controller->status().curBaitSize = eSizeType::Huge;
    controller->status().power = 1000.0f;
    castAndLand();
    fishArmed = true;
    ASSERT_TRUE(stepUntil([this] { return fish->bitten; }));
    ASSERT_EQ(controller->fishingResult().result, eFishingResult::Success);
    reelIn();
    steps(61);
    EXPECT_EQ(dialogs, std::vector<int>{ad.firstEncountDialogFlowId});
    ASSERT_TRUE(stepUntil([this] { return windowOpen(eWindow::ToastWindow); }, 30));
    EXPECT_FALSE(User::instance().userInfo().inHouseAdGranted());
    EXPECT_FALSE(windowOpen(eWindow::SuccessWindow));
    auto* toast = GameUIManager::instance()->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
    ASSERT_NE(toast, nullptr);
    const CostumeRow* costume = UserTimeSupport::findRow<CostumeTable>(eTable::Costume, ad.rewardCostumeId);
    ASSERT_NE(costume, nullptr);
    EXPECT_EQ(toast->m_desc->text(), StringHelper::get(2113, {StringHelper::get(costume->nameId)}));
    toast->onCloseImmediate();
    ASSERT_TRUE(stepUntil([this] { return windowOpen(eWindow::SuccessWindow); }, 30));
    EXPECT_EQ(successWindow()->fishId(), ad.fishId);
    EXPECT_TRUE(inState(State::Idle));
}

}  // namespace
