// A whole catch in the launched game, in this process: launch to the single game's Idle, charge and release
// through the button-input events, the hook sinks by a fish that can be landed, the bite, the reel through
// the input events, the result window, keep; the player model holds the fish and a relaunch on the same data
// folder reads it back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "App/GameHost.h"
#include "Content/Templates/UI/HUD/SingleGameHudTemplates.h"
#include "Content/Scenes/StartScene.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Fishing/SinglePlayerController.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UISuccessWindow/UISuccessWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserDailyReserve.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserChest.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserTutorial.h"
#include "Scripts/UI/UIBuff/UIBuffLayoutGroupItem.h"
#include "Scripts/UI/UIMapQuest/UIMapQuest.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificator.h"
#include "Scripts/UI/UIQuest/UIQuestMini.h"
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"
#include "Scripts/UI/UISummon/UISummonMini.h"
#include "Scripts/UI/UISurvival/UISurvivalButton.h"
#include "Scripts/UI/UISingleGame/UISingleGameBottom.h"
#include "Scripts/UI/UISingleGame/UISingleGameTop.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/Game/UISingleGame.h"
#include "tests/App/Host/CatchLaunchFixture.h"

namespace {


class GameCatchTest : public TestSupport::CatchLaunchFixture {
protected:
    GameCatchTest() : CatchLaunchFixture("catch") {}

    void SetUp() override {
        // A launch in a fresh process: nothing of an earlier launch in this one (the current map, the player).
        resetGameProcessState();
        LaunchFixture::SetUp();
        // The generated pictures, as the host loads them, so that the shots show them.
        Engine::SpriteAtlasLoader::loadAll();
    }
    void TearDown() override {
        Engine::SpriteAtlasLoader::clear();
        // What these launches did to the player model stays out of the next launch in this process.
        resetGameProcessState();
        LaunchFixture::TearDown();
    }

    static void launchToLogo() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 30));
        // The first map, whatever an earlier launch in this process left in the player model.
        User::instance().userMap().setCurMapId(1);
    }
    // A player past the tutorials (they guide a new player's first catch themselves), the comic seen.
    static void launchToIdle() {
        launchToLogo();
        ASSERT_FALSE(HasFatalFailure());
        User::instance().userTutorial().completeAll();
        User::instance().userInfo().setIsShowCartoon(true);
        // A returning player has booked tomorrow's daily reward: no daily reserve window at idle.
        User::instance().userDailyReserve().reserveNotify();
        ASSERT_TRUE(runUntil(atIdle, 1500));
        ASSERT_TRUE(runUntil([] { return controller() && controller()->getCurStateCase() == static_cast<int>(State::Idle); }, 60));
    }
    static std::string fieldDescription() {
        SingleGame* game = singleGame();
        MapManager* maps = game ? game->mapMgr().get() : nullptr;
        FishingFieldMap* field = maps ? maps->getFieldMap<FishingFieldMap>() : nullptr;
        if (!field) return "no fishing field";
        const PlayerStatus& status = controller()->status();
        std::string out = "bait " + std::to_string(static_cast<int>(status.curBaitSize)) + "/" +
                          std::to_string(static_cast<int>(status.defaultBaitSize)) + " rod " + std::to_string(status.power);
        for (const auto& [uid, ref] : field->fishes())
            if (Fish* fish = ref.get())
                out += "; fish " + std::to_string(fish->tableId()) + " size " + std::to_string(static_cast<int>(fish->sizeType())) +
                       " power " + std::to_string(fish->power());
        return out;
    }
    static UISuccessWindow* successWindow() {
        return GameUIManager::instance()->getWindowByPath<UISuccessWindow>(eWindow::SuccessWindow);
    }
    static void shot(const std::string& name) {
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        const std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name;
        Engine::SoftwareRenderer::renderFrame();
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path)) << path;
    }
};

TEST_F(GameCatchTest, AScriptedCatchFromLaunchEndsInTheResultWindowAndTheKeptFishSurvivesARelaunch) {
    launchToIdle();
    ASSERT_FALSE(HasFatalFailure());
    SinglePlayerController* c = controller();
    Player* rig = singleGame()->player();
    ASSERT_NE(rig, nullptr);
    const int carriedBefore = User::instance().userCarry().count();

    // The boat moves (as a move ends: the cast's landing point goes with it) so that the charged cast drops
    // the hook a little beyond a fish it can land: the sinking hook drifts back towards the boat. A fish
    // patrols; when none came, the line is reeled in and cast again, as a player would.
    PlayerHook* hook = rig->playerHook();
    ASSERT_NE(hook, nullptr);
    constexpr int kChargeFrames = 30;
    constexpr float kDrift = 1.5f;
    int casts = 0;
    for (; casts < 4 && !hook->hangedFish(); ++casts) {
        Fish* fish = landableFish(hook->position().x);
        ASSERT_NE(fish, nullptr) << "no fish this rod lands on the first map: " << fieldDescription();
        const float power = std::min(SinglePlayerController::kFullCharge, SinglePlayerController::kChargeRate * kChargeFrames / 60.0f);
        Engine::Vector3 boat = rig->position();
        boat.x = fish->transform()->position().x + kDrift - 5.0f - c->status().length * power;
        rig->setPosition(boat);
        rig->resetEndCastingPointDummy();

        // Charge and release through the button-input events: the cast, then the hook in the water.
        hold(eUIButtonInputEvent::Casting, kChargeFrames);
        ASSERT_TRUE(runUntil([] { return inState(State::Reeling); }, 600)) << "state " << c->getCurStateCase();
        // The hook sinks; a fish comes and bites, or the line is wound in again.
        if (runUntil([hook] { return hook->hangedFish() != nullptr; }, 600)) break;
        hold(eUIButtonInputEvent::Reeeling, 1800, State::Idle);
        ASSERT_TRUE(runUntil([] { return inState(State::Idle); }, 300)) << "state " << c->getCurStateCase();
    }
    ASSERT_NE(hook->hangedFish(), nullptr) << "no bite in " << casts << " casts: " << fieldDescription();
    EXPECT_EQ(c->fishingResult().result, eFishingResult::Success);
    const int caught = c->fishingResult().fishId;
    EXPECT_GT(caught, 0);
    shot("game_reeling.png");

    // Reel in through the input events until the line is in; the result window a second later.
    const int64_t caughtBefore = User::instance().userInfo().caughtFishCount();
    hold(eUIButtonInputEvent::Reeeling, 1800, State::ReelingFinish);
    ASSERT_TRUE(inState(State::ReelingFinish) || inState(State::Idle)) << "state " << c->getCurStateCase();
    // From the line in to the result window the catch goes to the store once, every record in one commit.
    const int64_t commits = Engine::Preferences::shared().commitCount();
    ASSERT_TRUE(runUntil([] { return successWindow() != nullptr; }, 180));
    EXPECT_EQ(Engine::Preferences::shared().commitCount(), commits + 1);
    EXPECT_EQ(User::instance().userInfo().caughtFishCount(), caughtBefore + 1);
    UISuccessWindow* window = successWindow();
    EXPECT_EQ(window->fishId(), caught);
    EXPECT_TRUE(User::instance().userCatalog().containFish(caught));
    for (int i = 0; i < 40; ++i) frame();  // the window's fade-in
    shot("game_result.png");

    // Keep the fish in the boat.
    Engine::Object* keep = window->object()->findChild("Panel/CarryButton");
    ASSERT_NE(keep, nullptr);
    keep->getComponent<Engine::Button>()->press();
    ASSERT_TRUE(runUntil([] { return successWindow() == nullptr; }, 180));
    UserCarry& carry = User::instance().userCarry();
    ASSERT_EQ(carry.count(), carriedBefore + 1);
    EXPECT_EQ(carry.getEnumerator().back()->fishTableId, caught);
    EXPECT_TRUE(runUntil([] { return inState(State::Idle); }, 120));

    // A relaunch on the same data folder, the player model back at its defaults first: the kept fish comes
    // from the store.
    Engine::Driver::reset();
    resetGameProcessState();
    Engine::Preferences::resetShared();
    GameHost::registerContent();
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 30));
    ASSERT_EQ(User::instance().userCarry().count(), carriedBefore + 1);
    EXPECT_EQ(User::instance().userCarry().getEnumerator().back()->fishTableId, caught);
    EXPECT_TRUE(User::instance().userCatalog().containFish(caught));
    EXPECT_EQ(User::instance().userInfo().caughtFishCount(), caughtBefore + 1);
    EXPECT_TRUE(runUntil(atIdle, 1500));
}

// A returning player (tutorials done, the comic seen, chests and a fish aboard) at idle: the whole HUD is
// faded in over the sea, the bars show the player's counts and the fishing button is there to press.
TEST_F(GameCatchTest, AReturningPlayerAtIdleSeesTheWholeHud) {
    launchToLogo();
    ASSERT_FALSE(HasFatalFailure());
    User& user = User::instance();
    user.userTutorial().completeAll();
    user.userInfo().setIsShowCartoon(true);
    // Tomorrow's daily reward booked, as a returning player has it: no daily reserve window over the HUD.
    user.userDailyReserve().reserveNotify();
    int uid = 0;
    user.userChest().acquireChest(1, uid, 0, 0);
    user.userCarry().addFish(1);
    ASSERT_TRUE(runUntil(atIdle, 1500));
    for (int i = 0; i < 60; ++i) frame();  // the main panel's fade

    UISingleGame* hud = singleGame()->uiSingleGame();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->mainCanvasGroup(), nullptr);
    EXPECT_FLOAT_EQ(hud->mainCanvasGroup()->alpha(), 1.0f);
    UISingleGameTop* top = hud->uiSingleGameTop();
    UISingleGameBottom* bottom = hud->uiSingleGameBottom();
    ASSERT_TRUE(top && bottom);
    EXPECT_TRUE(top->object()->activeInHierarchy());
    EXPECT_TRUE(top->m_uiSingleGameInfo->object()->activeInHierarchy());
    ASSERT_NE(bottom->uiFishingButton(), nullptr);
    EXPECT_TRUE(bottom->uiFishingButton()->object()->activeInHierarchy());
    EXPECT_TRUE(bottom->m_objWindowButtons->activeInHierarchy());
    const std::string carried = std::to_string(user.userCarry().count()) + "/";
    EXPECT_GE(user.userCarry().count(), 1);
    EXPECT_EQ(bottom->m_textCarryCount->text().rfind(carried, 0), 0u) << bottom->m_textCarryCount->text();
    EXPECT_EQ(top->uiPlayChestNotificator()->itemCount(), 1);
    // The HUD's pooled widgets (floating texts, fly-ins) have their pools from start-up.
    for (const std::string& path : singleGameHudPoolTemplatePaths())
        EXPECT_TRUE(GamePoolManager::instance()->existPool(path.substr(path.find_last_of('/') + 1))) << path;
    shot("game_idle_hud.png");
}

}  // namespace
