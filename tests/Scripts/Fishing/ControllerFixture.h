#pragma once
// The single game's fishing scene built in the test: the player model on a fresh save store, the game
// manager with a current single game whose HUD root carries the gauge, depth read-out, radar and move
// guide (from their template files), the fishing button, the window manager over a root canvas with the
// catch-result and toast windows, the controller with its rig, and a fish that bites the bait once it is
// deep enough. Each frame runs the engine (touch panels, routines, wall-clock works), then the controller,
// the rig and the fish, in the single game's order.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Content/Templates/UI/HUD/FishingHudTemplates.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/DataSerialize/Data/UserCarryData.h"
#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/DataSerialize/Data/UserMapQuestData.h"
#include "Scripts/DataSerialize/Data/UserSeasonPassData.h"
#include "Scripts/DataSerialize/Data/UserStatusData.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Fishing/FishTarget.h"
#include "tests/support/FishingFlowStandIn.h"
#include "Scripts/Fishing/HookedFish.h"
#include "Scripts/Fishing/SinglePlayerController.h"
#include "Scripts/Game/FishingGameBase.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/IGamePlayer.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IFishingPlay.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Game/UISingleGameSceneHelper.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/CastingPowerGauge/UICastingPowerGauge.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/MoveGuide/UIMoveGuide.h"
#include "Scripts/UI/RadarButton/UIRadarButton.h"
#include "Scripts/UI/WaterDepth/UIWaterDepth.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserStatus.h"
#include "Scripts/User/UserTimeSupport.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/Scripts/Fishing/FishingFixture.h"
#include "tests/support/ServiceRecorder.h"

namespace ControllerTest {

// The single game as the controllers and the windows see it.
class TestSingleGame : public FishingGameBase, public IGamePlayer, public IFishingGame {
public:
    Player* createPlayer() override { return nullptr; }
    eGameType gameType() const override { return GameBase::gameType(); }
    IPlayerController* getPlayerController() override { return controller.get(); }
    bool isNetworkGamePlayer() const override { return false; }
    IPlayerController* getPlayerController(const std::string&) override { return nullptr; }
    bool setSingleGameState(int, const std::vector<std::any>&) override { return true; }
    IMainPanelUI* ui() override { return dynamic_cast<IMainPanelUI*>(GameBase::ui()); }
    void checkAndShowFishMarkers() override {}
    MapManager* fieldMapManager() override { return m_mapMgr.get(); }
    CameraController* fieldCamera() override { return m_cameraController.get(); }

    Engine::Ref<SinglePlayerController> controller;

protected:
    Engine::Component* playerController() override { return controller.get(); }
    Engine::Object* instantiatePlayerController(const std::string&) override { return nullptr; }
};

// The single game's HUD root with the radar access of the windows.
class TestHud : public UIFishingGameBase, public UISingleGameSceneHelper::ISingleGameRadarUI {
public:
    UISingleGameSceneHelper::eRadarState getRadarState() const override {
        auto* radar = dynamic_cast<UIRadarButton*>(uiRadarButton());
        return radar ? static_cast<UISingleGameSceneHelper::eRadarState>(radar->state())
                     : UISingleGameSceneHelper::eRadarState::None;
    }
    void setActiveRadarTime(bool active) override {
        if (auto* radar = dynamic_cast<UIRadarButton*>(uiRadarButton())) radar->setActiveTime(active);
    }
    std::vector<std::string> panelCalls;
    void setActiveMainPanelByFishing(bool active, bool) override { panelCalls.push_back(active ? "fishing+" : "fishing-"); }
    void setActiveMainPanelByMove(bool active, bool) override { panelCalls.push_back(active ? "move+" : "move-"); }
};

// A field fish reduced to its bite: once the hook is deep enough it swims to the bait and decides the catch
// with the fish actor's own rule, as the fish does when its head reaches the bait.
class BitingFish : public Engine::Component, public HookedFish, public IFieldFish {
public:
    Engine::Transform* fishTransform() const override { return transform(); }
    Engine::Vector3 headPosition() const override { return transform()->position(); }
    int uid() const override { return 7; }
    void reset() override { ++resets; }
    void reserveRespawn() override { ++respawns; }
    Engine::Object* object() override { return Component::object(); }

    void frameUpdate() {
        auto* t = dynamic_cast<FishTarget*>(target.get());
        if (bitten || !t || !t->isFishingActive() || t->hasHangedFish() || t->curBaitHp() <= 0) return;
        if (t->hookPosition().y > -biteDepth) return;
        const FishRow* row = UserTimeSupport::findRow<FishTable>(eTable::Fish, tableId);
        ASSERT_NE(row, nullptr);
        transform()->setPosition(t->hookPosition());
        t->setDamage();
        const eFishingResult result = Fish::decideBite(t->curBaitSize(), t->rodPower(), row->eSizeType, row->power);
        if (result == eFishingResult::Success) t->hangFish(this);
        bitten = true;
        t->setFishingResult(result, tableId);
    }

    Engine::Ref<Engine::Component> target;
    int tableId = 1;
    float biteDepth = 1.0f;
    bool bitten = false;
    int resets = 0, respawns = 0;
};

class ControllerFixture : public FishingTest::FishingFixture {
protected:
    // No tutorial, loading or dialog while a test installs none of its own.
    FishingFlowStandIn m_neutralFlow;
    using State = PlayerControllerBase::eState;

    void SetUp() override {
        FishingFixture::SetUp();
        m_dir = TestSupport::makeTempDir("controllers");
        Engine::Preferences::resetShared(m_dir + "/prefs.db");
        GameCipherKey::set(TestSupport::testKeys());
        m_clock = std::make_shared<Engine::ManualClockSource>(
            *Engine::DateTime::fromParts(2025, 3, 7, 9, 0, 0, 0, Engine::DateTimeKind::Utc));
        Engine::Clocks::setSource(m_clock);
        Engine::TrustedClock::reset();
        m_services.clear();
        UIRadarButton::setFishSource({});
        User::instance().initialize();
        // The player model lives for the process: its kept lists start empty in every test.
        UserCarryData::Data carry;
        UserCatalogData::Data catalog;
        UserInfoData::Data info;
        User::instance().userCarry().setData(&carry);
        User::instance().userCatalog().setData(&catalog);
        User::instance().userInfo().setData(&info);
        UserStatusData::Data status;
        User::instance().userStatus().setData(&status);
        User::instance().userOptionItem().resetData();
        User::instance().userTutorial().completeAll();
        GameSchedulerManager::instance()->Initialize();
        GameMsgManager::instance()->initialize();
        // The game's own string table, so the texts are the real ones.
        static const std::string strings = [] {
            std::ifstream in(TestSupport::sourceDir() + "/Content/Data/Table/StringTable.json");
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }();
        LocalManager::instance()->loadJson(strings);

        FishingTest::loadTemplateFiles({"UI/Window/UIGameWindowFrame", "UI/Common/UIMessageBoxButton",
                                        "UI/Window/UIToastWindow/UIToastWindow", "UI/LayoutGroup/UIFishLayoutGroupItem",
                                        "UI/HUD/UIBaitTipBubble", "UI/Window/UISuccessWindow/UISuccessWindow"});
        FishingTest::loadTemplateFiles(fishingHudTemplatePaths());

        canvas = Engine::Object::create("Canvas");
        canvas->setTag(GameUIManager::kRootCanvasTag);
        Engine::RectTransform::ensure(canvas);
        canvas->addComponent<Engine::Canvas>();
        GameUIManager::instance()->initialize(GameUIManager::kRootCanvasTag);
        textPops = Corvex::Events::EventManager::subscribe<UITriggerTextPopEventArgs>(
            eUITriggerTextEvent::Pop, [this](const UITriggerTextPopEventArgs& text) { texts.push_back(text.desc); });
    }

    void TearDown() override {
        Engine::Time::setTimeScale(1.0f);
        UIRadarButton::setFishSource({});
        if (GameManager::initialized()) GameManager::instance()->canAddtionalMove = false;
        Engine::Preferences::resetShared();
        GameCipherKey::reset();
        Engine::TrustedClock::reset();
        Engine::Clocks::setSource(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        FishingFixture::TearDown();
    }

    template <class T>
    T* hudWidget(const std::string& path, Engine::Object* parent) {
        auto tmpl = Engine::Resources::loadTemplate(path);
        EXPECT_TRUE(tmpl.has_value()) << path;
        return tmpl ? Engine::instantiateAs<T>(*tmpl, parent) : nullptr;
    }

    // The fishing HUD's widgets from their templates under one root named `name`, checked when it wakes.
    void buildHud(const char* name) {
        Engine::Object* hudObject = Engine::Object::create(name, canvas);
        Engine::RectTransform::ensure(hudObject);
        gauge = hudWidget<UICastingPowerGauge>(kCastingPowerGaugeTemplatePath, hudObject);
        depth = hudWidget<UIWaterDepth>(kWaterDepthTemplatePath, hudObject);
        radar = hudWidget<UIRadarButton>(kRadarButtonTemplatePath, hudObject);
        guide = hudWidget<UIMoveGuide>(kMoveGuideTemplatePath, hudObject);
        auto* movePanel = hudWidget<Corvex::UIPanel>(kTouchBoatMovePanelTemplatePath, hudObject);
        button = hudWidget<UIFishingButton>(kFishingButtonTemplatePath, hudObject);
        ASSERT_TRUE(gauge && depth && radar && guide && movePanel && button);
        Engine::Object* hudRoot = Engine::Object::create("HudRoot", hudObject);
        hudRoot->setActive(false);
        hud = hudRoot->addComponent<TestHud>();
        UIFishingGameBase::Widgets w;
        w.mainCanvasGroup = Engine::Ref<Engine::CanvasGroup>(hudObject->addComponent<Engine::CanvasGroup>());
        w.uiCastingPowerGauge = Engine::Ref<Corvex::UIPanel>(gauge);
        w.uiMoveTouchPanel = Engine::Ref<Corvex::UIPanel>(movePanel);
        w.uiWaterDepth = Engine::Ref<Corvex::UIPanel>(depth);
        w.uiRadarButton = Engine::Ref<Corvex::UIPanel>(radar);
        w.uiMoveGuide = Engine::Ref<Corvex::UIPanel>(guide);
        hud->setWidgets(w);
        hudRoot->setActive(true);
    }

    // The scene with the player model as it is now (equip items and so on first).
    void build(eGameType type = eGameType::Single) {
        ASSERT_NO_FATAL_FAILURE(buildHud("UISingleGame"));

        Engine::Object* gameObject = Engine::Object::create("SingleGame");
        game = gameObject->addComponent<TestSingleGame>();
        game->setUI(hud);
        GameManager::instance()->setGame(type, game);
        controller = SinglePlayerController::create(gameObject, {"user-1", ePlayer::Own, hud});
        ASSERT_NE(controller, nullptr);
        game->controller = Engine::Ref<SinglePlayerController>(controller);
        rig = controller->player();
        ASSERT_NE(rig, nullptr);
        rig->setPosition({10.0f, 0.0f, 0.0f});
        button->initialize();

        fish = Engine::Object::create("Fish")->addComponent<BitingFish>();
        fish->target = Engine::Ref<Engine::Component>(controller);
        controller->setStateCase(State::Idle);
        Engine::Driver::step(kDt);
        texts.clear();
        m_services.clear();
    }

    void step(float dt = kDt) {
        Engine::Driver::step(dt);
        controller->update();
        rig->frameUpdate();
        if (fishArmed) fish->frameUpdate();
    }
    // Frames until the condition holds; false after `limit` frames.
    bool stepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    int state() const { return controller->getCurStateCase(); }
    bool inState(State s) const { return state() == static_cast<int>(s); }

    // The fishing button under a finger: press and release; while pressed its touch panel reports every frame.
    void press() { button->m_touchPanel->OnPointerDown(); }
    void release() { button->m_touchPanel->OnPointerUp(); }

    // Charge for `frames` held frames, release and wait for the hook to land.
    void castAndLand(int frames = 30) {
        press();
        steps(frames);
        release();
        ASSERT_TRUE(stepUntil([this] { return inState(State::Reeling); })) << "state " << state();
    }
    // Hold the reel until the reel is in.
    void reelIn() {
        press();
        ASSERT_TRUE(stepUntil([this] { return !inState(State::Reeling) && !inState(State::Fail) && !inState(State::ReelRewind); }))
            << "state " << state();
        release();
    }

    std::vector<int> soundIds() const {
        std::vector<int> out;
        for (const auto& s : m_services.record().sounds) out.push_back(s.resId);
        return out;
    }
    bool hasSound(int id) const {
        const auto ids = soundIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    bool logged(const std::string& name, const std::string& value) const {
        for (const auto& e : m_services.record().events)
            if (e.name == name && e.parameterValue == value) return true;
        return false;
    }
    template <class THolder>
    std::shared_ptr<typename THolder::Data> stored(eUserDataKey key) {
        UserDataSerializer serializer;
        serializer.readData(key);
        return serializer.getData<THolder>(key);
    }
    bool windowOpen(const char* path) const { return GameUIManager::instance()->isOpenedByPath(path); }

    Engine::Object* canvas = nullptr;
    TestHud* hud = nullptr;
    TestSingleGame* game = nullptr;
    SinglePlayerController* controller = nullptr;
    Player* rig = nullptr;
    BitingFish* fish = nullptr;
    bool fishArmed = false;
    UICastingPowerGauge* gauge = nullptr;
    UIWaterDepth* depth = nullptr;
    UIRadarButton* radar = nullptr;
    UIMoveGuide* guide = nullptr;
    UIFishingButton* button = nullptr;
    std::vector<std::string> texts;
    Corvex::Events::EventSubscription textPops;
    TestSupport::ServiceRecorder m_services;
    std::shared_ptr<Engine::ManualClockSource> m_clock;
    std::string m_dir;
};

}  // namespace ControllerTest
