#pragma once
// The single-game HUD over a player model: the HUD's template files, the string table, the HUD pools, a root
// canvas 720x1280 with the window manager over it, and a current single game whose HUD root shows and hides
// the two bars as the window manager asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Content/Templates/UI/HUD/SingleGameHudTemplates.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Game/GameBase.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Summon/SummonManager.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/UIMapQuest/UIMapQuest.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificator.h"
#include "Scripts/UI/UIQuest/UIQuestMini.h"
#include "Scripts/UI/UIBuff/UIBuffLayoutGroupItem.h"
#include "Scripts/UI/UISeasonPass/UISeasonPassButton.h"
#include "Scripts/UI/UISingleGame/UISingleGameBottom.h"
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"
#include "Scripts/UI/UISummon/UISummonMini.h"
#include "Scripts/UI/UISurvival/UISurvivalButton.h"
#include "Scripts/UI/UISurvival/UISurvivalPlayingStatusContent.h"
#include "Scripts/User/UserModuleSupport.h"
#include "Scripts/UI/UISingleGame/UISingleGameTop.h"
#include "tests/support/UserModuleFixture.h"

namespace HudTest {

// Shows and hides the two bars as the single game's HUD root does.
class TestHud : public UIFishingGameBase {
public:
    void onCreated() override {}
    void setActiveMainPanel(bool active, bool isFade) override {
        if (top) top->setActivePanel(active, isFade, 0.2f);
        if (bottom) bottom->setActivePanel(active, isFade, 0.2f);
    }
    UISingleGameTop* top = nullptr;
    UISingleGameBottom* bottom = nullptr;
};
class TestGame : public GameBase {};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HudFixture : public UserModuleFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        UserModuleFixture::SetUp();
        GameSettings::unload();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::Screen::setSize(720, 1280);
        loadStrings();
        loadHudTemplates();
        Engine::Scenes::registerScene("SingleGame", [] {});
        Engine::Scenes::loadScene("SingleGame");

        canvas = Engine::Object::create("Canvas");
        canvas->setTag(GameUIManager::kRootCanvasTag);
        Engine::RectTransform* rect = Engine::RectTransform::ensure(canvas);
        rect->setSizeDelta({720, 1280});
        // An overlay canvas is laid out in screen pixels: its rect covers the screen.
        canvas->transform()->setPosition({360, 640, 0});
        canvas->addComponent<Engine::Canvas>();
        manager = GameUIManager::instance();
        manager->initialize(GameUIManager::kRootCanvasTag);

        for (const std::string& path : singleGameHudPoolTemplatePaths())
            GamePoolManager::instance()->createPool(path, 2, -1, true, false);

        Engine::Object* gameObject = Engine::Object::create("Game");
        game = gameObject->addComponent<TestGame>();
        hud = gameObject->addComponent<TestHud>();
        game->setUI(hud);
        GameManager::instance()->setGame(eGameType::Single, game);
        SummonManager::instance();
        ResourceManager::instance();
    }
    void TearDown() override {
        Engine::Network::clearOverride();
        Engine::Time::setTimeScale(1.0f);
        GameSettings::unload();
        UserModuleFixture::TearDown();
    }

    static void loadStrings() {
        LocalManager::instance()->loadJson(readFile(TestSupport::sourceDir() + "/Content/Data/Table/StringTable.json"));
    }
    // Every file under UI/HUD, UI/Survival, UI/LayoutGroup (the fish cell), UI/Common and UI/Profile (the profile
    // button's picture), read together so that placed templates resolve.
    static void loadHudTemplates() {
        std::map<std::string, std::string> files;
        const std::filesystem::path root = TestSupport::sourceDir() + "/Content/Templates";
        for (const char* folder : {"UI/HUD", "UI/Survival", "UI/LayoutGroup", "UI/Common", "UI/Profile",
                                   "UI/Profile/UserIcon", "UI/Profile/UserFrame"})
            for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
                if (entry.path().extension() != ".json") continue;
                const std::string path = std::string(folder) + "/" + entry.path().stem().string();
                files[path] = readFile(entry.path());
            }
        const auto report = Engine::TemplateLoader::loadTexts(files);
        for (const auto& e : report.errors) ADD_FAILURE() << e.message;
    }

    template <class T>
    T* place(const std::string& path) {
        auto tmpl = Engine::Resources::loadTemplate(path);
        EXPECT_TRUE(tmpl.has_value()) << path;
        if (!tmpl) return nullptr;
        // Placed as the HUD root places its panels: the template's own rect, anchored in the canvas.
        Engine::Object* copy = Engine::instantiate(*tmpl, canvas);
        return copy ? copy->getComponent<T>() : nullptr;
    }
    // Both bars placed and initialised as the single game does: top first.
    void placeBars() {
        top = place<UISingleGameTop>(kSingleGameTopTemplatePath);
        bottom = place<UISingleGameBottom>(kSingleGameBottomTemplatePath);
        ASSERT_NE(top, nullptr);
        ASSERT_NE(bottom, nullptr);
        hud->top = top;
        hud->bottom = bottom;
        top->initialize();
        bottom->initialize();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Driver::step(kFrame);
    }
    // Clock and frames together, as while the app runs.
    void run(double seconds) {
        for (double done = 0.0; done + 1e-9 < seconds; done += kFrame) {
            m_clock->advance(Engine::TimeSpan::fromSeconds(kFrame));
            Engine::Driver::step(kFrame);
        }
    }
    static std::string text(const Engine::Ref<Engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
    static bool shown(const Engine::Object* o) { return o && o->activeSelf(); }
    template <class C>
    static bool shown(const Engine::Ref<C>& c) {
        return c && c->object()->activeSelf();
    }
    static bool shown(const Engine::Ref<Engine::Object>& o) { return o && o->activeSelf(); }

    Engine::Object* canvas = nullptr;
    GameUIManager* manager = nullptr;
    TestGame* game = nullptr;
    TestHud* hud = nullptr;
    UISingleGameTop* top = nullptr;
    UISingleGameBottom* bottom = nullptr;
};

}  // namespace HudTest
