#pragma once
// The pay windows as a player meets them: the player model (UserModuleFixture), the window templates and the
// string table from Content, a 720x1280 overlay canvas that takes touches with the window manager over it,
// a single game whose HUD hides while a window is open, and the real ad manager over the local ad network
// (switched per test). One frame is 0.1 s of the clock; the ad network's answers arrive the frame after.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Game/GameBase.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "Scripts/UI/Window/UIWindowBlock.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/UI/eWindow.h"
#include "tests/support/UserModuleFixture.h"
#include "tests/support/WindowFrame.h"

namespace PayTest {

class TestHud : public UIFishingGameBase {
public:
    void onCreated() override {}
    std::vector<bool> shown;
    void setActiveMainPanel(bool active, bool) override { shown.push_back(active); }
};
class TestGame : public GameBase {};

// A window of a later screen, built in code, that keeps the tab it was opened on.
class LaterWindow : public UIGameWindow {
public:
    int opened = 0;
    int tab = -1;
    void initialize(Corvex::UIWindowCreateData& createData) override {
        ++opened;
        if (auto* e = dynamic_cast<UIEquipmentWindowCreateData*>(&createData)) tab = static_cast<int>(e->tabType);
        if (auto* s = dynamic_cast<UIShopWindowCreateData*>(&createData)) tab = s->tabType;
        UIGameWindow::initialize(createData);
    }
};

inline Engine::Object* makeWindow(const std::string& path, bool toast) {
    if (toast) {
        auto frame = TestSupport::makeWindowFrame<UIToastWindow>(path);
        frame.window->m_desc = frame.desc;
        return frame.root;
    }
    return TestSupport::makeWindowFrame<LaterWindow>(path).root;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PackageEvent {
    ePackageType type;
    bool active;
    bool operator==(const PackageEvent&) const = default;
};

class PayFixture : public UserModuleFixture {
protected:
    void SetUp() override {
        UserModuleFixture::SetUp();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::AdNetwork::instance().reset();
        Engine::ServiceDispatcher::clear();
        Engine::Screen::setSize(720, 1280);
        // The generated pictures of the build, as the game loads them.
        Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
        Engine::SpriteAtlasLoader::loadAll();
        LocalManager::instance()->loadJson(readFile(TestSupport::sourceDir() + "/Content/Data/Table/StringTable.json"));
        const auto report = Engine::TemplateLoader::loadDirectory(TestSupport::sourceDir() + "/Content/Templates");
        for (const auto& e : report.errors) ADD_FAILURE() << e.message;
        // Windows of screens still to come: stand-ins, so that what opens them can be seen.
        for (const char* path : {eWindow::EquipmentWindow, eWindow::ShopWindow, eWindow::GoldToastWindow}) {
            if (Engine::Resources::loadTemplate(path)) continue;
            const bool toast = std::string(path) == eWindow::GoldToastWindow;
            Engine::Templates::registerTemplate(path, [path, toast] { return makeWindow(path, toast); });
            m_standIns.push_back(path);
        }
        Engine::Scenes::registerScene("SingleGame", [] {});
        Engine::Scenes::loadScene("SingleGame");

        canvas = Engine::Object::create("Canvas");
        canvas->setTag(GameUIManager::kRootCanvasTag);
        Engine::RectTransform::ensure(canvas)->setSizeDelta({720, 1280});
        // An overlay canvas is laid out in screen pixels: its rect covers the screen.
        canvas->transform()->setPosition({360, 640, 0});
        canvas->addComponent<Engine::Canvas>();
        canvas->addComponent<Engine::GraphicRaycaster>();
        manager = GameUIManager::instance();
        manager->initialize(GameUIManager::kRootCanvasTag);

        Engine::Object* gameObject = Engine::Object::create("Game");
        auto* game = gameObject->addComponent<TestGame>();
        hud = gameObject->addComponent<TestHud>();
        game->setUI(hud);
        GameManager::instance()->setGame(eGameType::Single, game);

        using Corvex::Events::EventHandler;
        using Corvex::Events::EventManager;
        packageSubscription = EventManager::subscribe<UIPackageSetActiveEventArgs>(
            eUIPackageEvent::SetAcitve,
            [this](const UIPackageSetActiveEventArgs& p) { packageEvents.push_back({p.packageType, p.active}); });
        ads = GameAdsManager::instance();
        ads->initialize(false);
        frames(3);
        ASSERT_TRUE(ads->adsInitialized());
        ASSERT_TRUE(ads->isRewardLoaded());
        m_services.clear();
    }
    void TearDown() override {
        for (const auto& path : m_standIns) Engine::Templates::unregisterTemplate(path);
        Engine::SpriteAtlasLoader::clear();
        Engine::ServiceDispatcher::clear();
        Engine::AdNetwork::instance().reset();
        Engine::Network::clearOverride();
        Engine::Time::setTimeScale(1.0f);
        UserModuleFixture::TearDown();
    }

    // One frame: last frame's service answers first, then the clock and the frame move together.
    void frame(float dt = 0.1f) {
        Engine::ServiceDispatcher::drain();
        m_clock->advance(Engine::TimeSpan::fromSeconds(dt));
        Engine::Driver::step(dt);
    }
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // A finger down and up on the middle of the object, where a player would press it.
    void tap(Engine::Object* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const Engine::Vector3 at = target->transform()->position();
        Engine::Input::injectTap({at.x, at.y});
        frames(2);
    }
    Engine::Object* find(UIGameWindow* window, const std::string& path) const {
        if (!window) return nullptr;
        Engine::Transform* t = window->object()->transform()->find(path);
        return t ? t->object() : nullptr;
    }
    static std::string textOf(const Engine::Ref<Engine::Text>& text) { return text ? text->text() : "<none>"; }
    static bool activeOf(const Engine::Ref<Engine::Object>& object) { return object && object->activeInHierarchy(); }

    // The frame drawn as the game draws it, with the generated pictures of the build, written where
    // TIDECREST_SHOT_DIR says (else the temporary folder).
    std::string shot(const std::string& name) {
        Engine::Canvas::forceUpdateCanvases();
        Engine::SoftwareRenderer::renderFrame();
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        const std::string path =
            (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name + ".png";
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path));
        return path;
    }

    Engine::Object* canvas = nullptr;
    GameUIManager* manager = nullptr;
    TestHud* hud = nullptr;
    GameAdsManager* ads = nullptr;
    std::vector<PackageEvent> packageEvents;
    Corvex::Events::EventSubscription packageSubscription;

private:
    std::vector<std::string> m_standIns;
};

}  // namespace PayTest
