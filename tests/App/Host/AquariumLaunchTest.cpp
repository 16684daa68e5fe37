// The aquarium screen in the launched game, as a player takes it from the single game: fish sent in from the
// catch bag, their tiles and life gauges, gold collected from the safe after a while, a feeding paid by a
// watched ad, two more slots (one for an ad, one for gold), a sale that compacts the slots, a decoration
// dragged to a new place that a relaunch still shows, the screenshot file and its share, and back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Services/AndroidBridge.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Constant/GameConstants.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/Game/UISingleGame.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Map/AquariumFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Scenes/AquariumScene.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIAquariumFishLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroup.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumScene.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/UISingleGame/UISingleGameBottom.h"
#include "Scripts/UI/Window/UIBuyWindow/UIBuyWindow.h"
#include "Scripts/UI/Window/UICarryWindow/UICarryWindow.h"
#include "Scripts/UI/Window/UINotEnoughGoldWindow/UINotEnoughGoldWindow.h"
#include "Scripts/UI/Window/UIScreenShotWindow/UIScreenShotWindow.h"
#include "Scripts/UI/Window/UISellWindow/UISellWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

constexpr int kAquarium = 1;
constexpr int kDecoId = 22;
const int kFishIds[] = {1, 2, 3};

class AquariumLaunchTest : public TestSupport::LaunchFixture {
protected:
    AquariumLaunchTest() : LaunchFixture("aquarium") {}
    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::SpriteAtlasLoader::loadAll();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        Engine::SpriteAtlasLoader::clear();
        LaunchFixture::TearDown();
    }

    static void launchToIdle() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 30));
        User::instance().userTutorial().completeAll();
        User::instance().userInfo().setIsShowCartoon(true);
        ASSERT_TRUE(runUntil(atIdle, 1500));
        frames(60);  // the HUD's fade-in
        // The day's popups (the daily reward) are not this test's.
        GameUIManager::instance()->closeAllWindows();
        frames(30);
    }
    static void relaunch() {
        Engine::Driver::reset();
        resetGameProcessState();
        Engine::Preferences::resetShared();
        GameHost::registerContent();
        Engine::SpriteAtlasLoader::loadAll();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static Engine::Object* child(Engine::Object* root, const char* path) {
        Engine::Object* o = root ? root->findChild(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // A finger down and up on the object's centre, as the screen sees it.
    static void tap(Engine::Object* target, int settle = 3) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const Engine::Vector3 at = target->transform()->position();
        Engine::Input::injectTap({at.x, at.y});
        frames(settle);
    }
    static void enterAquarium() {
        SingleGame* game = singleGame();
        auto* hud = game ? dynamic_cast<UISingleGame*>(game->ui()) : nullptr;
        UISingleGameBottom* bottom = hud ? hud->uiSingleGameBottom() : nullptr;
        ASSERT_NE(bottom, nullptr);
        tap(child(bottom->object(), "WindowButtons/Aquarium"));
        ASSERT_TRUE(runUntil([] { return currentScene<AquariumScene>() != nullptr; }, 600));
        ASSERT_TRUE(runUntil([] { return GameUILoadingManager::instance()->loadingCount() == 0; }, 600));
        frames(30);
    }
    static UIAquariumScene* ui() { return UIAquariumScene::current(); }
    static Engine::Object* panelObject(const char* path) {
        UIAquariumScene* s = ui();
        return s ? child(s->object(), path) : nullptr;
    }
    static std::vector<UIAquariumFishLayoutGroupItem*> tiles() {
        std::vector<UIAquariumFishLayoutGroupItem*> out;
        UIAquariumScene* s = ui();
        UIAquariumFishLayoutGroup* list = s ? s->uiAquariumPanel()->uiAquariumSlots()->aquariumFishLayoutGroup() : nullptr;
        if (!list) return out;
        for (UILayoutGroupItem* item : list->items())
            if (auto* tile = dynamic_cast<UIAquariumFishLayoutGroupItem*>(item)) out.push_back(tile);
        return out;
    }
    static int visibleTiles() {
        int n = 0;
        for (auto* t : tiles()) n += t->object()->activeSelf() ? 1 : 0;
        return n;
    }
    template <class W>
    static W* window(const char* path) {
        return GameUIManager::instance()->getWindowByPath<W>(path);
    }
    static UserAquarium& aquarium() { return User::instance().userAquarium(); }
    static AquariumFieldMap* field() {
        AquariumScene* scene = currentScene<AquariumScene>();
        return scene && scene->mapMgr() ? scene->mapMgr()->getFieldMap<AquariumFieldMap>() : nullptr;
    }
    // Every open window closed the way its close button does it, top first.
    static void closeAllWindows() {
        for (int guard = 0; guard < 8; ++guard) {
            Corvex::UIWindow* top = GameUIManager::instance()->getLastWindow();
            if (!top) break;
            top->onClose();
            frames(30);
        }
    }
    static std::string shotDir() {
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        return dir ? std::string(dir) : std::filesystem::temp_directory_path().string();
    }
    static void shot(const std::string& name) {
        const std::string path = shotDir() + "/" + name;
        Engine::SoftwareRenderer::renderFrame();
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path)) << path;
    }
};

TEST_F(AquariumLaunchTest, FromTheSingleGameThroughEveryAquariumControlAndBack) {
    launchToIdle();
    UserCarry& carry = User::instance().userCarry();
    // Caught earlier: in the bag and in the catalogue.
    for (int id : kFishIds) {
        carry.addFish(id);
        User::instance().userCatalog().addFish(id);
    }
    carry.addFish(kDecoId);
    User::instance().userCatalog().addFish(kDecoId);
    enterAquarium();
    ASSERT_NE(ui(), nullptr);

    // One tile per slot of the aquarium, the locked ones hidden; the four open ones empty.
    const int slotCount = static_cast<int>(aquarium().getSlotEnumerator(kAquarium).size());
    EXPECT_EQ(static_cast<int>(tiles().size()), slotCount);
    EXPECT_EQ(visibleTiles(), 4);
    EXPECT_EQ(panelObject("MainCanvas/Panel/CarryCount/Count")->getComponent<Engine::Text>()->text(), "4/" +
              std::to_string(HudSupport::row<BoatTable>(eTable::Boat, User::instance().userBoat().equipId())->carry));
    shot("aquarium-empty.png");

    // The bag: send mode, then every carried fish into the aquarium.
    tap(panelObject("MainCanvas/Panel/Bag"), 30);
    auto* bag = window<UICarryWindow>(eWindow::CarryWindow);
    ASSERT_NE(bag, nullptr);
    tap(bag->m_btnSendAquarium->object(), 10);
    for (int sent = 0; sent < 4; ++sent) {
        UIFishLayoutGroup* list = bag->m_uiFishLayoutGroup.get();
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->itemCount(), 0);
        tap(list->items().front()->object(), 40);
    }
    EXPECT_EQ(carry.count(), 0);
    EXPECT_EQ(aquarium().getFishcount(kAquarium), 4);
    closeAllWindows();
    EXPECT_TRUE(ui()->mainCanvas()->enabled());
    ASSERT_EQ(field()->fishes().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        UIAquariumFishLayoutGroupItem* tile = tiles()[static_cast<size_t>(i)];
        EXPECT_GT(tile->aquariumSlot().fishId, 0);
        EXPECT_TRUE(tile->followsLife());
        EXPECT_GT(tile->gaugeFill(), 0.9f);
        EXPECT_FLOAT_EQ(tile->panelAlpha(), 1.0f);
    }
    EXPECT_EQ(panelObject("MainCanvas/Panel/CarryCount/Count")->getComponent<Engine::Text>()->text().substr(0, 2), "0/");

    // Time passes: the safe fills, the collect button lights up and empties it into the wallet.
    auto* collect = panelObject("MainCanvas/Panel/Safe/Collect")->getComponent<Engine::Button>();
    frames(240);
    const int64_t safe = aquarium().getSafeGold(kAquarium);
    ASSERT_GT(safe, 0);
    EXPECT_TRUE(collect->interactable());
    EXPECT_FLOAT_EQ(collect->object()->getComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    shot("aquarium-fish.png");
    const int64_t wallet = User::instance().userCurrency().gold();
    tap(collect->object(), 2);
    EXPECT_GE(User::instance().userCurrency().gold(), wallet + safe);
    EXPECT_EQ(aquarium().getSafeGold(kAquarium), 0);
    frames(2);
    EXPECT_FALSE(collect->interactable());
    EXPECT_FLOAT_EQ(collect->object()->getComponent<Engine::CanvasGroup>()->alpha(), 0.5f);
    closeAllWindows();  // the toast

    // Feeding by a watched ad: a cool-down starts, and a second tap during it shows no ad.
    ScheduleWork* feed = GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsAquariumFeed, kAquarium);
    ASSERT_EQ(feed, nullptr);
    Engine::Object* feedButton = panelObject("MainCanvas/Panel/Safe/Feed");
    ASSERT_TRUE(runUntil([feedButton] { return feedButton->activeInHierarchy(); }, 120));
    EXPECT_EQ(feedButton->tag(), "TutorialAquariumFeedButton");
    tap(feedButton, 3);
    ASSERT_TRUE(runUntil([] { return GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsAquariumFeed, kAquarium); }, 120));
    frames(5);
    for (auto* tile : tiles())
        if (tile->object()->activeSelf()) {
            EXPECT_TRUE(tile->followsLife());
        }
    const int64_t goldBeforeSecondFeed = User::instance().userCurrency().gold();
    ASSERT_TRUE(runUntil([feedButton] { return feedButton->activeInHierarchy(); }, 120));
    tap(feedButton, 10);
    EXPECT_EQ(GameUIManager::instance()->windowCount(), 0);
    EXPECT_EQ(User::instance().userCurrency().gold(), goldBeforeSecondFeed);
    EXPECT_NE(panelObject("MainCanvas/Panel/Safe/Feed/Time")->getComponent<Engine::Text>()->text().find(':'), std::string::npos);

    // One more slot for an ad (row 4), then one for gold (row 5), then too little gold for the next.
    ASSERT_EQ(aquarium().getSlotCount(kAquarium), 4);
    tap(panelObject("MainCanvas/Panel/Slots/Strip/Expand"), 30);
    auto* buy = window<UIBuyWindow>(eWindow::BuyWindow);
    ASSERT_NE(buy, nullptr);
    shot("aquarium-buy-ads.png");
    tap(buy->m_btnAds->object(), 3);
    ASSERT_TRUE(runUntil([] { return aquarium().getSlotCount(kAquarium) == 5; }, 120));
    frames(5);
    EXPECT_EQ(visibleTiles(), 5);
    closeAllWindows();
    User::instance().userCurrency().setGold(10000);
    tap(panelObject("MainCanvas/Panel/Slots/Strip/Expand"), 30);
    buy = window<UIBuyWindow>(eWindow::BuyWindow);
    ASSERT_NE(buy, nullptr);
    tap(buy->m_btnYes->object(), 5);
    EXPECT_EQ(aquarium().getSlotCount(kAquarium), 6);
    EXPECT_EQ(User::instance().userCurrency().gold(), 7000);
    EXPECT_EQ(visibleTiles(), 6);
    closeAllWindows();
    // Row 6 is an ad again; row 7 asks for more gold than the wallet holds.
    tap(panelObject("MainCanvas/Panel/Slots/Strip/Expand"), 30);
    buy = window<UIBuyWindow>(eWindow::BuyWindow);
    ASSERT_NE(buy, nullptr);
    tap(buy->m_btnAds->object(), 3);
    ASSERT_TRUE(runUntil([] { return aquarium().getSlotCount(kAquarium) == 7; }, 120));
    closeAllWindows();
    User::instance().userCurrency().setGold(100);
    tap(panelObject("MainCanvas/Panel/Slots/Strip/Expand"), 30);
    buy = window<UIBuyWindow>(eWindow::BuyWindow);
    ASSERT_NE(buy, nullptr);
    tap(buy->m_btnYes->object(), 30);
    EXPECT_NE(window<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow), nullptr);
    EXPECT_NE(window<UIBuyWindow>(eWindow::BuyWindow), nullptr);
    EXPECT_EQ(aquarium().getSlotCount(kAquarium), 7);
    EXPECT_EQ(User::instance().userCurrency().gold(), 100);
    shot("aquarium-not-enough-gold.png");
    closeAllWindows();

    // A sale: the second fish for its price plus the crew bonus; the third and fourth move down one slot.
    const auto before = aquarium().getSlotEnumerator(kAquarium);
    const int soldId = before[1].second.fishId;
    const FishRow* sold = HudSupport::row<FishTable>(eTable::Fish, soldId);
    ASSERT_NE(sold, nullptr);
    tap(tiles()[1]->object(), 30);
    auto* sell = window<UISellWindow>(eWindow::SellWindow);
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(sell->tableId(), soldId);
    shot("aquarium-sell.png");
    const int64_t goldBeforeSale = User::instance().userCurrency().gold();
    tap(child(sell->object(), "Panel/Yes"), 30);
    EXPECT_EQ(aquarium().getFishcount(kAquarium), 3);
    EXPECT_GE(User::instance().userCurrency().gold(), goldBeforeSale + sold->price);
    const auto after = aquarium().getSlotEnumerator(kAquarium);
    EXPECT_EQ(after[1].second.fishId, before[2].second.fishId);
    EXPECT_EQ(after[2].second.fishId, before[3].second.fishId);
    EXPECT_LE(after[3].second.fishId, 0);
    frames(10);
    EXPECT_EQ(tiles()[1]->aquariumSlot().fishId, before[2].second.fishId);
    EXPECT_EQ(field()->fishes().size(), 3u);
    closeAllWindows();

    // Decoration mode: the decoration is dragged to the lower left and the place saved on close.
    tap(panelObject("MainCanvas/Panel/Deco"), 30);
    ASSERT_EQ(field()->mode(), AquariumFieldMap::eMode::Deco);
    shot("aquarium-deco.png");
    Fish* deco = nullptr;
    for (Fish* f : field()->fishes())
        if (f->fishType() == eFishType::Deco) deco = f;
    ASSERT_NE(deco, nullptr);
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const Engine::Vector3 original = deco->transform()->position();
    const Engine::Vector2 centre = deco->getBounds().center();
    const Engine::Vector3 from = camera->worldToScreenPoint({centre.x, centre.y, 0.0f});
    const Engine::Vector2 to{200.0f, 400.0f};
    Engine::Input::injectTouchDown(0, {from.x, from.y});
    frames(2);
    EXPECT_EQ(field()->touchedFish(), deco);
    for (int i = 1; i <= 10; ++i) {
        Engine::Input::injectTouchMove(0, {from.x + (to.x - from.x) * i / 10.0f, from.y + (to.y - from.y) * i / 10.0f});
        frames(1);
    }
    Engine::Input::injectTouchUp(0, to);
    frames(3);
    const Engine::Vector3 dragged = deco->transform()->position();
    tap(child(window<UIGameWindow>(eWindow::AquariumDecoWindow)->object(), "Panel/Done"), 30);
    EXPECT_EQ(field()->mode(), AquariumFieldMap::eMode::None);

    // The tips.
    tap(panelObject("MainCanvas/Panel/Tip"), 30);
    ASSERT_NE(window<UIGameWindow>(eWindow::AquariumTipWindow), nullptr);
    shot("aquarium-tip.png");
    closeAllWindows();

    // The screenshot: the panel off and the logo on for the picture only, the file written, the share asked.
    std::filesystem::remove(GameConstants::ScreenShotPath());
    Engine::AndroidBridge::clearSharedFiles();
    tap(panelObject("MainCanvas/Panel/ScreenShot"), 30);
    auto* picture = window<UIScreenShotWindow>(eWindow::ScreenShotWindow);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(panelObject("ScreenShotLogo")->activeSelf());
    ASSERT_TRUE(std::filesystem::exists(GameConstants::ScreenShotPath()));
    auto png = Engine::PngFile::read(GameConstants::ScreenShotPath());
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width(), Engine::Screen::width());
    shot("aquarium-screenshot.png");
    tap(child(picture->object(), "Panel/Share"), 3);
    ASSERT_EQ(Engine::AndroidBridge::sharedFiles().size(), 1u);
    EXPECT_EQ(Engine::AndroidBridge::sharedFiles()[0].subject, "Tidecrest");
    tap(child(picture->object(), "Panel/Header/Close"), 40);
    EXPECT_EQ(window<UIScreenShotWindow>(eWindow::ScreenShotWindow), nullptr);
    EXPECT_TRUE(ui()->mainCanvas()->enabled());

    // The exit: back to the single game, the fish no longer earning.
    tap(panelObject("MainCanvas/Panel/Exit"), 3);
    ASSERT_TRUE(runUntil(atIdle, 1500));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::Aquarium);

    // A relaunch keeps the decoration where it was dragged (uids are handed out afresh at load).
    relaunch();
    launchToIdle();
    bool found = false;
    for (const auto& [key, slot] : aquarium().getSlotEnumerator(kAquarium))
        if (slot.fishId == kDecoId) {
            found = true;
            ASSERT_TRUE(slot.fishPos.has_value());
            // Stored to the hundredth.
            EXPECT_NEAR(slot.fishPos->x, dragged.x, 0.01f);
            EXPECT_NEAR(slot.fishPos->y, dragged.y, 0.01f);
        }
    EXPECT_TRUE(found);
    enterAquarium();
    for (Fish* f : field()->fishes())
        if (f->fishType() == eFishType::Deco) {
            // It sways about its place, which is the dragged one and not where it stood before.
            const Engine::Vector3 p = f->transform()->position();
            EXPECT_LT((p - dragged).magnitude(), 0.6f);
            EXPECT_GT((p - original).magnitude(), (dragged - original).magnitude() - 0.6f);
        }
    shot("aquarium-relaunched.png");
}

}  // namespace
