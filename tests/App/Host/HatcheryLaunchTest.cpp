// The hatchery in the launched game, played by touch on the real screens: from the single game's HUD into
// the hatchery; two aquarium fish mated for the price, the wait, the egg; a feed by a watched ad and an
// entertainment; the egg grown into a baby and the baby into a fish shown by the evolve window; a stored
// parent sent back to the aquarium; the exit back to the single game. A relaunch on the same data folder
// finds the returned parent in the aquarium once and no longer in the mating slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/Game/UISingleGame.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Map/HatcheryFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Scenes/HatcheryScene.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIHatcherySlotLayoutGroupItem.h"
#include "Scripts/UI/Scene/Hatchery/UIHatcheryScene.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/UISingleGame/UISingleGameBottom.h"
#include "Scripts/UI/Window/UIEvolveFishWindow/UIEvolveFishWindow.h"
#include "Scripts/UI/Window/UIHatcheryWindow/UIHatcheryWindow.h"
#include "Scripts/UI/Window/UIMessageWindow/UIMessageWindow.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserHatchery.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

constexpr int kParent1 = 1;
constexpr int kParent2 = 2;
constexpr float kFrame = 1.0f / 60.0f;

class HatcheryLaunchTest : public TestSupport::LaunchFixture {
protected:
    HatcheryLaunchTest() : LaunchFixture("hatchery") {}
    void SetUp() override {
        LaunchFixture::SetUp();
        // The device clock moves with the frames and jumps where the test waits for growth.
        m_clock = std::make_shared<Engine::ManualClockSource>(GameHost::scriptClock());
        setDeviceClock(m_clock);
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::SpriteAtlasLoader::loadAll();
    }
    void TearDown() override {
        Engine::SpriteAtlasLoader::clear();
        LaunchFixture::TearDown();
    }

    void tick() {
        m_clock->advance(Engine::TimeSpan::fromSeconds(kFrame));
        frame();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    template <class F>
    bool until(F done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            tick();
        }
        return done();
    }
    // The app runs on for a while, in half-second frames: the timers count game time.
    void wait(double seconds) {
        constexpr float kStep = 0.5f;
        for (double done = 0.0; done < seconds; done += kStep) {
            m_clock->advance(Engine::TimeSpan::fromSeconds(kStep));
            Engine::ServiceDispatcher::drain();
            Engine::Driver::step(kStep);
        }
        ticks(6);
    }

    // A returning player at the single game's Idle, past the tutorials.
    void launchToIdle() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(until([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 60));
        User::instance().userTutorial().completeAll();
        User::instance().userInfo().setIsShowCartoon(true);
        ASSERT_TRUE(until(atIdle, 1500));
        ticks(60);
        // The returning player's popups of the day (login gifts and the like) are not this test's.
        ui()->closeAllWindows();
        ticks(30);
    }
    void relaunch() {
        Engine::Driver::reset();
        resetGameProcessState();
        Engine::Preferences::resetShared();
        GameHost::registerContent();
        Engine::SpriteAtlasLoader::loadAll();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // A finger down and up on the object's centre, as the screen sees it.
    void tap(Engine::Object* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const Engine::Vector3 at = target->transform()->position();
        Engine::Input::injectTap({at.x, at.y});
        ticks(3);
    }
    template <class C>
    void tap(const Engine::Ref<C>& component) {
        ASSERT_NE(component.get(), nullptr);
        tap(component->object());
    }
    static Engine::Object* child(Engine::Object* root, const std::string& path) {
        Engine::Transform* t = root ? root->transform()->find(path) : nullptr;
        return t ? t->object() : nullptr;
    }
    static UIHatcheryScene* sceneUi() {
        HatcheryScene* scene = currentScene<HatcheryScene>();
        return scene ? scene->getUI<UIHatcheryScene>() : nullptr;
    }
    static Engine::Object* panelButton(const std::string& name) {
        UIHatcheryScene* ui = sceneUi();
        return ui ? child(ui->object(), "MainCanvas/Panel/" + name) : nullptr;
    }
    static GameUIManager* ui() { return GameUIManager::instance(); }
    static UIHatcheryWindow* mating() { return ui()->getWindowByPath<UIHatcheryWindow>(eWindow::HatcheryWindow); }
    static UIHatcheryFishCellView* cellOf(int index) {
        UIHatcheryWindow* w = mating();
        UIHatcheryFishScrollController* grid = w ? w->scrollController() : nullptr;
        if (!grid || !grid->m_scroller) return nullptr;
        const auto& data = grid->dataAt(index);
        for (Engine::ListRowView* view : grid->m_scroller->activeViews())
            if (auto* row = dynamic_cast<UIHatcheryFishCellGridView*>(view))
                for (const auto& item : row->m_cellViewItems)
                    if (item && item->m_cellView && item->m_cellView->data() == data) return item->m_cellView.get();
        return nullptr;
    }
    static UIHatcherySlotLayoutGroupItem* tile(int slotId) {
        UIHatcheryScene* s = sceneUi();
        UIHatcheryPanel* panel = s ? s->uiHatcheryPanel() : nullptr;
        UIHatcherySlots* slots = panel ? panel->uiAquariumSlots() : nullptr;
        UIHatcherySlotLayoutGroup* list = slots ? slots->hatcherySlotLayoutGroup() : nullptr;
        if (!list) return nullptr;
        return list->findItem<UIHatcherySlotLayoutGroupItem>(
            [slotId](UIHatcherySlotLayoutGroupItem* t) { return t && t->slotId() == slotId; });
    }
    static HatcheryFieldMap* fieldMap() {
        HatcheryScene* scene = currentScene<HatcheryScene>();
        return scene && scene->mapMgr() ? scene->mapMgr()->getFieldMap<HatcheryFieldMap>() : nullptr;
    }
    static bool noWindow() { return ui()->windowCount() == 0; }
    static bool loaded() { return GameUILoadingManager::instance()->loadingCount() == 0; }
    static int countOf(int fishId) {
        int n = 0;
        for (const auto& [id, slot] : User::instance().userAquarium().getSlotEnumerator(1)) n += slot.fishId == fishId ? 1 : 0;
        return n;
    }
    // Yes on the question the tile asked.
    void answerYes() {
        ASSERT_TRUE(until([] { return ui()->getWindowByPath<UIMessageWindow>(eWindow::MessageWindow) != nullptr; }, 60));
        ticks(30);
        tap(ui()->getWindowByPath<UIMessageWindow>(eWindow::MessageWindow)->m_btnYes);
        ticks(30);
    }
    void closeWindow(UIGameWindow* w) {
        ASSERT_NE(w, nullptr);
        tap(child(w->object(), "Panel/Header/Close"));
        ASSERT_TRUE(until(noWindow, 120)) << ui()->windowCount() << " open, mating " << (mating() != nullptr) << " toast "
                                          << ui()->isOpenedByPath(eWindow::ToastWindow);
        ticks(20);
    }
    static void shot(const std::string& name) {
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        const std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name;
        Engine::Canvas::forceUpdateCanvases();
        Engine::SoftwareRenderer::renderFrame();
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path)) << path;
    }

    std::shared_ptr<Engine::ManualClockSource> m_clock;
};

TEST_F(HatcheryLaunchTest, MateGrowEvolveAndAReturnedParentIsNotDuplicatedAfterARelaunch) {
    launchToIdle();
    User& user = User::instance();
    ASSERT_NE(user.userAquarium().addFish(1, kParent1), nullptr);
    ASSERT_NE(user.userAquarium().addFish(1, kParent2), nullptr);
    user.userCurrency().setGold(10000);

    // The HUD's hatchery button, through the loading screen.
    SingleGame* game = singleGame();
    auto* hud = game ? dynamic_cast<UISingleGame*>(game->ui()) : nullptr;
    ASSERT_NE(hud, nullptr);
    tap(child(hud->uiSingleGameBottom()->object(), "WindowButtons/Hatchery"));
    ASSERT_TRUE(until([] { return sceneUi() != nullptr; }, 600))
        << GameSceneManager::instance()->currentSceneName() << " loading " << GameUILoadingManager::instance()->loadingCount()
        << " windows " << ui()->windowCount() << " scene " << (currentScene<HatcheryScene>() != nullptr);
    ASSERT_TRUE(until(loaded, 600));
    ticks(60);
    UIHatcheryScene* scene = sceneUi();
    ASSERT_NE(scene->uiHatcheryPanel(), nullptr);
    EXPECT_FALSE(scene->uiHatcheryPanel()->m_objWarning->activeSelf());  // two fish to mate
    shot("hatchery-launch-scene.png");
    // The area banner names the hatchery, then goes after its time.
    EXPECT_TRUE(scene->m_uiAreaTitle->object()->activeSelf());
    ticks(200);
    EXPECT_FALSE(scene->m_uiAreaTitle->object()->activeSelf());

    // Mating: both aquarium fish for the price.
    tap(panelButton("Mating"));
    ASSERT_TRUE(until([] { return mating() != nullptr; }, 60));
    ticks(30);
    // The window hides the scene's main canvas with a fade of its own object.
    EXPECT_FALSE(scene->mainCanvas()->enabled());
    tap(cellOf(0)->object());
    tap(cellOf(1)->object());
    EXPECT_EQ(mating()->m_mateFish_1->fishId(), kParent1);
    EXPECT_EQ(mating()->m_mateFish_2->fishId(), kParent2);
    tap(mating()->m_btnMate);
    EXPECT_EQ(user.userCurrency().gold(), 9000);
    EXPECT_EQ(user.userAquarium().getFishcount(1), 0);
    EXPECT_TRUE(user.userHatchery().isMatingSlotFull(1));
    shot("hatchery-launch-mating.png");

    // The wait, then the egg.
    wait(601.0);
    ASSERT_TRUE(user.userHatchery().isMatingComplete(1));
    EXPECT_TRUE(mating()->m_btnMakeEgg->interactable());
    tap(mating()->m_btnMakeEgg);
    ASSERT_EQ(user.userHatchery().getCreatureCount(), 1);
    const int eggUid = user.userHatchery().hatcherySlots().at(1).creatureUID;
    ASSERT_NE(fieldMap(), nullptr);
    EXPECT_NE(fieldMap()->getCreature(eggUid), nullptr);
    // The egg's toast goes by itself.
    ASSERT_TRUE(until([] { return !ui()->isOpenedByPath(eWindow::ToastWindow); }, 300));
    ticks(30);
    closeWindow(mating());
    EXPECT_TRUE(scene->mainCanvas()->enabled());
    auto* group = scene->mainCanvas()->object()->getComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-3f);

    // A feed for a watched ad, then an entertainment.
    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Completed);
    tap(panelButton("Feed"));
    ASSERT_TRUE(until([&] { return user.userHatchery().feedCount() == 4; }, 300));
    tap(panelButton("Entertain"));
    ASSERT_TRUE(until([&] { return user.userHatchery().entertainCount() == 2; }, 300));
    ticks(30);
    EXPECT_TRUE(scene->uiHatcheryPanel()->m_textEntertainTime->object()->activeInHierarchy());
    shot("hatchery-launch-fed.png");

    // The egg grows into a baby (the feed and the entertainment only shorten the wait).
    const auto* eggRow = HudSupport::row<CreatureTable>(eTable::Creature, user.userHatchery().hatcherySlots().at(1).creatureTypeById);
    ASSERT_NE(eggRow, nullptr);
    wait(eggRow->growthTime);
    ASSERT_NE(tile(1), nullptr);
    ASSERT_TRUE(until([] { return tile(1) && tile(1)->isGrowthComplete(); }, 30));
    tap(tile(1)->object());
    answerYes();
    ASSERT_EQ(user.userHatchery().hatcherySlots().at(1).creatureType, eCreatureType::Baby);
    EXPECT_NE(fieldMap()->getCreature(user.userHatchery().hatcherySlots().at(1).creatureUID), nullptr);
    EXPECT_EQ(fieldMap()->creatures().size(), 1u);

    // The baby grows into a fish for aquarium 1, shown by the evolve window.
    const auto* babyRow = HudSupport::row<CreatureTable>(eTable::Creature, user.userHatchery().hatcherySlots().at(1).creatureTypeById);
    ASSERT_NE(babyRow, nullptr);
    wait(babyRow->growthTime + 1.0);
    ASSERT_TRUE(until([] { return tile(1) && tile(1)->isGrowthComplete(); }, 30));
    tap(tile(1)->object());
    answerYes();
    auto* evolve = ui()->getWindowByPath<UIEvolveFishWindow>(eWindow::EvolveFishWindow);
    ASSERT_NE(evolve, nullptr);
    const int newFish = evolve->fishId();
    EXPECT_EQ(countOf(newFish), 1);
    EXPECT_TRUE(user.userHatchery().isHatcherySlotsEmpty());
    ticks(30);
    shot("hatchery-launch-evolve.png");
    tap(child(evolve->object(), "Panel/Send"));
    ASSERT_TRUE(until(noWindow, 120));

    // The first stored parent goes back to the aquarium.
    ticks(20);
    tap(panelButton("Mating"));
    ASSERT_TRUE(until([] { return mating() != nullptr; }, 60));
    ticks(30);
    ASSERT_EQ(mating()->m_mateFish_1->fishId(), kParent1);
    tap(mating()->m_mateFish_1);
    EXPECT_EQ(mating()->m_mateFish_1->fishId(), 0);
    const int parentCount = countOf(kParent1);
    EXPECT_EQ(parentCount, newFish == kParent1 ? 2 : 1);
    closeWindow(mating());

    // The exit goes back to the single game.
    tap(panelButton("Exit"));
    ASSERT_TRUE(until(atIdle, 1500));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::Hatchery);

    // A relaunch reads the parent back once, in the aquarium only.
    relaunch();
    launchToIdle();
    EXPECT_EQ(countOf(kParent1), parentCount);
    const auto& slot = User::instance().userHatchery().matingSlots().at(1);
    EXPECT_EQ(slot.fishId_1, 0);
    EXPECT_EQ(slot.fishId_2, kParent2);
}

}  // namespace
