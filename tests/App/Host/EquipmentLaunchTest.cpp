// The equipment and upgrade screens of a launched game, opened from the HUD's buttons and worked by taps: a
// crew bought brings its costume marked new until that costume is equipped; the rod, the line and the reel
// go up once for gold and once more by a watched ad (the local ad network stands in for the real one) when
// the gold is gone; a catch that fails for lack of rod power offers the rod's upgrade, taken once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/UI/Button.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIEquipmentLayoutGroups.h"
#include "Scripts/UI/LayoutGroup/UIUpgradeLayoutGroup.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/UISingleGame/UISingleGameBottom.h"
#include "Scripts/UI/Window/UIEquipmentWindow/UIEquipmentWindow.h"
#include "Scripts/UI/Window/UIRodUpgradeWindow/UIRodUpgradeWindow.h"
#include "Scripts/UI/Window/UIUpgradeWindow/UIUpgradeWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/Tutorial/ClickTutorial.h"
#include "Scripts/Tutorial/TapTutorial.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/LayoutGroup/UIOptionItemLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIOptionItemLayoutGroupItem.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserDailyReserve.h"
#include "Scripts/User/UserModules.h"
#include "tests/App/Host/CatchLaunchFixture.h"

namespace {

using Row = UIUpgradeLayoutGroupItem;
using eUpgradeType = Row::eUpgradeType;

class EquipmentLaunchTest : public TestSupport::CatchLaunchFixture {
protected:
    static constexpr int kLastTutorialGroup = 14;
    static constexpr int kOptionTutorialGroup = 5;

    EquipmentLaunchTest() : CatchLaunchFixture("equiplaunch") {}

    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::SpriteAtlasLoader::loadAll();
        Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Completed);
    }
    void TearDown() override {
        Engine::SpriteAtlasLoader::clear();
        LaunchFixture::TearDown();
    }

    // A returning player at the single game's Idle: past the tutorials, the comic seen, on the first map.
    static void launchToIdle(int leaveGroup = 0) {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 30));
        User::instance().userMap().setCurMapId(1);
        if (leaveGroup == 0) {
            User::instance().userTutorial().completeAll();
        } else {
            for (int group = 1; group <= kLastTutorialGroup; ++group)
                if (group != leaveGroup) User::instance().userTutorial().completeGroup(group);
        }
        User::instance().userInfo().setIsShowCartoon(true);
        // A returning player has booked tomorrow's daily reward: no daily reserve window at idle.
        User::instance().userDailyReserve().reserveNotify();
        ASSERT_TRUE(runUntil(atIdle, 1500));
        ASSERT_TRUE(runUntil([] { return inState(State::Idle); }, 60));
        for (int i = 0; i < 60; ++i) frame();  // the HUD's fade-in
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A finger down and up on the object's centre, as the screen sees it.
    static void tap(Engine::Object* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const Engine::Vector3 at = target->transform()->position();
        Engine::Input::injectTap({at.x, at.y});
        frames(2);
    }
    template <class C>
    static void tap(const Engine::Ref<C>& ref) {
        ASSERT_NE(ref.get(), nullptr);
        tap(ref->object());
    }
    static void tapHud(const char* button) {
        auto* bottom = Engine::Object::findFirstObjectOfType<UISingleGameBottom>(true);
        ASSERT_NE(bottom, nullptr);
        tap(bottom->object()->findChild(std::string("WindowButtons/") + button));
        frames(30);
    }
    static GameUIManager* manager() { return GameUIManager::instance(); }
    template <class T>
    static T* window(const char* path) {
        return GameUIManager::instance()->getWindowByPath<T>(path);
    }
    template <class C>
    static bool shown(const Engine::Ref<C>& ref) {
        return ref && ref->object()->activeInHierarchy();
    }
    static bool shown(const Engine::Ref<Engine::Object>& ref) { return ref && ref->activeInHierarchy(); }
    static void shot(const std::string& name) {
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        const std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name;
        Engine::SoftwareRenderer::renderFrame();
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path)) << path;
    }
    static Row* upgradeRow(UIUpgradeWindow* w, eUpgradeType type) {
        if (!w || !w->uiUpgradeLayoutGroup()) return nullptr;
        return w->uiUpgradeLayoutGroup()->findItem<Row>([type](Row* r) { return r && r->type() == type; });
    }
    static int level(eUpgradeType type) {
        User& u = User::instance();
        switch (type) {
            case eUpgradeType::Rod: return u.userRod().level();
            case eUpgradeType::FishLine: return u.userFishLine().level();
            case eUpgradeType::Reel: return u.userReel().level();
        }
        return -1;
    }
    static int price(eUpgradeType type) {
        User& u = User::instance();
        switch (type) {
            case eUpgradeType::Rod: return u.userRod().upgradePrice();
            case eUpgradeType::FishLine: return u.userFishLine().upgradePrice();
            case eUpgradeType::Reel: return u.userReel().upgradePrice();
        }
        return -1;
    }
    // The nearest fish of the field that bites this rod's bait and is too strong for it.
    static Fish* tooStrongFish(float nearX) { return nearestFish(nearX, eFishingResult::FailedByPower); }
};

constexpr eUpgradeType kGear[] = {eUpgradeType::Rod, eUpgradeType::FishLine, eUpgradeType::Reel};

TEST_F(EquipmentLaunchTest, ACrewBoughtFromTheHudBringsItsCostumeMarkedNewUntilItIsWorn) {
    launchToIdle();
    ASSERT_FALSE(HasFatalFailure());
    // The first crew not owned that is sold for gold and comes with a costume.
    int crewId = 0;
    const CrewRow* crew = nullptr;
    for (const auto& [id, entry] : User::instance().userCrew().getCrewsEnumerator()) {
        const CrewRow* row = HudSupport::row<CrewTable>(eTable::Crew, id);
        if (!entry.isAcquired && row && row->priceType == ePriceType::Gold && row->costumeId > 0) {
            crewId = id;
            crew = row;
            break;
        }
    }
    ASSERT_NE(crew, nullptr) << "no crew for gold in the table";
    const int costume = crew->costumeId;
    User::instance().userCurrency().setGold(static_cast<int64_t>(crew->price) + 5);

    tapHud("Equipment");
    auto* w = window<UIEquipmentWindow>(eWindow::EquipmentWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(eEquipmentTab::OptionItem));
    tap(w->object()->findChild("Panel/Tabs/Crew"));
    frames(6);
    ASSERT_EQ(w->tab()->selectTabItemId(), static_cast<int>(eEquipmentTab::Crew));
    auto* row = w->uiCrewLayoutGroup()->findItem<UICrewLayoutGroupItem>(
        [crewId](UICrewLayoutGroupItem* r) { return r && r->tableId() == crewId; });
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(shown(row->m_btnBuy));
    tap(row->m_btnBuy);
    frames(4);
    EXPECT_EQ(User::instance().userCurrency().gold(), 5);
    EXPECT_TRUE(User::instance().userCrew().isAcquired(crewId));
    EXPECT_TRUE(User::instance().userCostume().isNewAcquired(costume));
    ASSERT_TRUE(shown(row->m_btnEquip));
    // The toast takes the next touch: wait for it to go.
    ASSERT_TRUE(runUntil([] { return window<UIGameWindow>(eWindow::ToastWindow) == nullptr; }, 600));
    tap(row->m_btnEquip);
    EXPECT_EQ(User::instance().userCrew().equipId(), crewId);
    EXPECT_TRUE(shown(row->m_equippedPanel));
    shot("launch_equipment_crew.png");

    tap(w->object()->findChild("Panel/Tabs/Costume"));
    frames(30);  // the pages' cross-fade
    auto* look = w->uiCostumeLayoutGroup()->findItem<UICostumeLayoutGroupItem>(
        [costume](UICostumeLayoutGroupItem* r) { return r && r->costumeId() == costume; });
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(shown(look->m_objNewPanel));
    EXPECT_TRUE(shown(look->m_unequippedPanel));
    shot("launch_equipment_costume_new.png");
    tap(look->object()->findChild("UnequippedPanel/Equip"));
    frames(2);
    EXPECT_EQ(User::instance().userCostume().equipId(), costume);
    EXPECT_FALSE(User::instance().userCostume().isNewAcquired(costume));
    EXPECT_TRUE(shown(look->m_equippedPanel));
    EXPECT_FALSE(shown(look->m_objNewPanel));
}

// The option tab's tutorial points at the list's first row and waits for a touch there; the tap step after
// it takes a touch anywhere; then the list is the player's.
TEST_F(EquipmentLaunchTest, TheOptionTabsTutorialIsPassedByTouchingItsRow) {
    launchToIdle(kOptionTutorialGroup);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(User::instance().userTutorial().isCompleted(500));
    tapHud("Equipment");
    auto* w = window<UIEquipmentWindow>(eWindow::EquipmentWindow);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(runUntil([] { return dynamic_cast<ClickTutorial*>(TutorialManager::instance().current()) != nullptr; }, 120));
    Engine::Ref<ClickTutorial> step(dynamic_cast<ClickTutorial*>(TutorialManager::instance().current()));
    // The step holds the tagged row's button, not a timeout.
    ASSERT_TRUE(runUntil([step] { return step.get() && step->button() != nullptr; }, 120));
    Engine::Object* target = step->button()->object();
    EXPECT_EQ(target, Engine::Object::findWithTag(UIOptionItemLayoutGroupItem::kTutorialTag));
    auto* row = target->getComponent<UIOptionItemLayoutGroupItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tableId(), 1);
    frames(60);  // the step's fade-in
    shot("launch_option_tutorial.png");
    EXPECT_FALSE(User::instance().userTutorial().isCompleted(500));
    tap(row->m_textName);
    ASSERT_TRUE(runUntil([] { return User::instance().userTutorial().isCompleted(500); }, 60));
    ASSERT_TRUE(runUntil([] { return dynamic_cast<TapTutorial*>(TutorialManager::instance().current()) != nullptr; }, 120));
    frames(60);
    Engine::Input::injectTap({360.0f, 640.0f});
    ASSERT_TRUE(runUntil([] { return User::instance().userTutorial().isCompleted(501); }, 60));
    ASSERT_TRUE(runUntil([] { return TutorialManager::instance().current() == nullptr; }, 120));
    EXPECT_TRUE(manager()->isOpenedByPath(eWindow::EquipmentWindow));
}

TEST_F(EquipmentLaunchTest, TheGearGoesUpForGoldThenByAnAdOnceTheGoldIsGone) {
    launchToIdle();
    ASSERT_FALSE(HasFatalFailure());
    for (eUpgradeType type : kGear) ASSERT_EQ(level(type), 1);
    int64_t total = 0;
    for (eUpgradeType type : kGear) total += price(type);
    User::instance().userCurrency().setGold(total);

    tapHud("Upgrade");
    auto* w = window<UIUpgradeWindow>(eWindow::UpgradeWindow);
    ASSERT_NE(w, nullptr);
    // Level 1 is odd: the gold buttons; each pays its price.
    for (eUpgradeType type : kGear) {
        SCOPED_TRACE(static_cast<int>(type));
        Row* row = upgradeRow(w, type);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(shown(row->m_objUpgradeButtonContent));
        tap(row->m_btnUpgrade);
        frames(2);
        EXPECT_EQ(level(type), 2);
    }
    EXPECT_EQ(User::instance().userCurrency().gold(), 0);
    // At level 2, even and short of gold online: every row offers its ad, with the missing amount.
    for (eUpgradeType type : kGear) {
        SCOPED_TRACE(static_cast<int>(type));
        Row* row = upgradeRow(w, type);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(shown(row->m_objUgradeAdsButtonContent));
        EXPECT_FALSE(shown(row->m_objUpgradeButtonContent));
    }
    shot("launch_upgrade_ads.png");
    const int shows = Engine::AdNetwork::instance().showCount("tidecrest-android-reward-0");
    for (eUpgradeType type : kGear) {
        SCOPED_TRACE(static_cast<int>(type));
        Row* row = upgradeRow(w, type);
        ASSERT_NE(row, nullptr);
        tap(row->m_btnAdsUpgrade);
        ASSERT_TRUE(runUntil([type] { return level(type) == 3; }, 180));
    }
    EXPECT_EQ(User::instance().userCurrency().gold(), 0);
    EXPECT_EQ(Engine::AdNetwork::instance().showCount("tidecrest-android-reward-0"), shows + 3);
    // Level 3 is odd again: the gold buttons are back.
    for (eUpgradeType type : kGear) EXPECT_TRUE(shown(upgradeRow(w, type)->m_objUpgradeButtonContent));
}

TEST_F(EquipmentLaunchTest, ACatchFailedForRodPowerOffersTheRodOnceAndTheOfferIsTaken) {
    launchToIdle();
    ASSERT_FALSE(HasFatalFailure());
    User::instance().userInfo().setIsShowedNewUserPackage(true);
    ASSERT_EQ(User::instance().userRod().level(), 1);
    const int rodPrice = User::instance().userRod().upgradePrice();
    User::instance().userCurrency().setGold(rodPrice);
    SinglePlayerController* c = controller();
    Player* rig = singleGame()->player();
    ASSERT_NE(rig, nullptr);
    PlayerHook* hook = rig->playerHook();
    ASSERT_NE(hook, nullptr);

    // Cast a little beyond a fish too strong for the rod until one bites and breaks free.
    constexpr int kChargeFrames = 30;
    constexpr float kDrift = 1.2f;
    bool failed = false;
    for (int casts = 0; casts < 4 && !failed; ++casts) {
        Fish* fish = tooStrongFish(hook->position().x);
        ASSERT_NE(fish, nullptr) << "no fish on the first map is too strong for the first rod";
        const float power = std::min(SinglePlayerController::kFullCharge, SinglePlayerController::kChargeRate * kChargeFrames / 60.0f);
        Engine::Vector3 boat = rig->position();
        // The sinking hook drifts back towards the boat by about its depth and a fifth.
        const float drift = kDrift * std::fabs(fish->transform()->position().y);
        boat.x = fish->transform()->position().x + drift - 5.0f - c->status().length * power;
        rig->setPosition(boat);
        rig->resetEndCastingPointDummy();
        hold(eUIButtonInputEvent::Casting, kChargeFrames);
        ASSERT_TRUE(runUntil([] { return inState(State::Reeling); }, 600)) << "state " << c->getCurStateCase();
        failed = runUntil([] { return inState(State::Fail); }, 600);
        if (failed) break;
        hold(eUIButtonInputEvent::Reeeling, 1800, State::Idle);
        ASSERT_TRUE(runUntil([] { return inState(State::Idle); }, 300)) << "state " << c->getCurStateCase();
    }
    ASSERT_TRUE(failed) << "no fish took the bait";
    // The line comes in and the offer opens over the HUD.
    ASSERT_TRUE(runUntil([] { return window<UIRodUpgradeWindow>(eWindow::RodUpgradeWindow) != nullptr; }, 1200))
        << "state " << c->getCurStateCase();
    auto* offer = window<UIRodUpgradeWindow>(eWindow::RodUpgradeWindow);
    frames(40);
    EXPECT_FALSE(offer->isDone());
    EXPECT_EQ(offer->m_textLevel->text(), "Lv 1");
    EXPECT_TRUE(shown(offer->m_btnUpgrade));
    EXPECT_TRUE(shown(offer->m_btnAdsUpgrade));
    shot("launch_rod_offer.png");

    tap(offer->m_btnUpgrade);
    frames(4);
    EXPECT_EQ(User::instance().userRod().level(), 2);
    EXPECT_EQ(User::instance().userCurrency().gold(), 0);
    EXPECT_TRUE(offer->isDone());
    EXPECT_EQ(offer->m_textLevel->text(), "Lv 2");
    EXPECT_FALSE(shown(offer->m_btnUpgrade));
    EXPECT_FALSE(shown(offer->m_btnAdsUpgrade));
    EXPECT_TRUE(shown(offer->m_objUpgradeCompleteDesc));
    shot("launch_rod_offer_done.png");
    // Done, it offers nothing more: a second gold or ad upgrade changes nothing.
    User::instance().userCurrency().setGold(100000);
    offer->onUpgrade();
    offer->onAdsUpgrade();
    frames(60);
    EXPECT_EQ(User::instance().userRod().level(), 2);
    EXPECT_EQ(User::instance().userCurrency().gold(), 100000);
    tap(offer->m_btnOk);
    ASSERT_TRUE(runUntil([] { return window<UIRodUpgradeWindow>(eWindow::RodUpgradeWindow) == nullptr; }, 120));
}

}  // namespace
