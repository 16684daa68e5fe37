/*
 * Puts the engine's process-wide services into a known state before a test and builds a canvas, a
 * window manager and a game by hand on an empty scene. Time moves through frame(), which drains
 * waiting service callbacks, advances the test clock and steps the engine; frames(), pump() and
 * tap() are built on it. A test opens windows through the manager, runs frames, and then reads
 * texts, visibility and logged events through helpers that tolerate a missing window. TearDown
 * removes the match room and resets the shared services, so one test's settings don't reach the
 * next.
 */
#pragma once
// The PVP lobby and room windows as a player meets them: the player model (UserModuleFixture), the window
// templates and the string table from Content, the build's generated pictures, a 720x1280 overlay canvas
// that takes touches with the window manager over it, a single game whose HUD hides while a window is open,
// and the game manager's match-room keeper. Windows of other screens (guide, tip, ranking, shops) are
// stand-ins that keep how they were opened. One frame is 0.1 s of the clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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
#include "Engine/Services/AndroidBridge.h"
#include "Engine/Services/Clipboard.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Game/GameBase.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/Social/DeepLinkManager.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIMessageWindow/UIMessageWindow.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/UI/eWindow.h"
#include "tests/support/SpinUntil.h"
#include "tests/support/UserModuleFixture.h"
#include "tests/support/WindowFrame.h"

namespace PVPRoomTest {

// Both overrides are empty, so a request to show or hide the main panel changes nothing here and
// needs none of the HUD's parts.
class TestHud : public UIFishingGameBase {
public:
    void onCreated() override {}
    void setActiveMainPanel(bool, bool) override {}
};
class TestGame : public GameBase {};

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string rather than an error.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PVPRoomFixture : public UserModuleFixture {
protected:
    // The base set-up goes first because the user model and the recorder used below come from it.
    // Pictures, strings and templates are loaded before any window can open.
    void SetUp() override {
        UserModuleFixture::SetUp();
        // Pinned so that the windows' internet check doesn't depend on the machine running the
        // tests; a test may override it again.
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::ServiceDispatcher::clear();
        Engine::AndroidBridge::setOpener({});
        Engine::AndroidBridge::clearOpenedUrls();
        Engine::Clipboard::reset();
        GameRemoteConfig::clear();
        Engine::Screen::setSize(720, 1280);
        Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
        Engine::SpriteAtlasLoader::loadAll();
        LocalManager::instance()->loadJson(readFile(TestSupport::sourceDir() + "/Content/Data/Table/StringTable.json"));
        const auto report = Engine::TemplateLoader::loadDirectory(TestSupport::sourceDir() + "/Content/Templates");
        // Non-fatal, so each broken template is listed and the set-up still goes on.
        for (const auto& e : report.errors) ADD_FAILURE() << e.message;
        Engine::Scenes::registerScene("SingleGame", [] {});
        Engine::Scenes::loadScene("SingleGame");

        canvas = Engine::Object::create("Canvas");
        // The manager is given this tag and not the object, so the tag has to be on the canvas
        // before initialize() runs.
        canvas->setTag(GameUIManager::kRootCanvasTag);
        Engine::RectTransform::ensure(canvas)->setSizeDelta({720, 1280});
        // 360 and 640 are half of 720 and 1280. Canvas units and screen pixels are the same, which
        // lets tap() use a transform's position as a touch point.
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
        // The first visit's chain is its own test.
        user().userInfo().setIsShowedFirstPVP(true);
        // Emptied last, so logged() answers for the test's own actions and not for the set-up.
        m_services.clear();
    }
    // The room goes first, while the services it may use are still there, and the base goes last.
    void TearDown() override {
        GameNetManager::instance().removeLocalPVPRoom();
        Engine::SpriteAtlasLoader::clear();
        Engine::ServiceDispatcher::clear();
        Engine::Network::clearOverride();
        GameRemoteConfig::clear();
        Engine::AndroidBridge::useSystemOpener();
        Engine::Clipboard::reset();
        Engine::Time::setTimeScale(1.0f);
        UserModuleFixture::TearDown();
    }

    static User& user() { return User::instance(); }

    // Callbacks queued since the last frame run before the step, so the step already sees their
    // effects. The clock and the engine move by the same dt.
    void frame(float dt = 0.1f) {
        Engine::ServiceDispatcher::drain();
        m_clock->advance(Engine::TimeSpan::fromSeconds(dt));
        Engine::Driver::step(dt);
    }
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // Frames (letting a server's thread run between them) until done() holds; bounded.
    template <class F>
    bool pump(F done, int limit = 20000) {
        // Steps are 1/60 s here instead of 0.1 s; the default limit of 20000 is about 333 s of
        // game time.
        return TestSupport::stepUntil(done, [this] { frame(1.0f / 60.0f); }, limit);
    }
    // Sends a real touch to the target's position instead of calling its handler, so the raycast
    // decides who receives it. The assertions leave only this helper, and the test itself goes on
    // after a failure.
    void tap(Engine::Object* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const Engine::Vector3 at = target->transform()->position();
        Engine::Input::injectTap({at.x, at.y});
        frames(2);
    }
    template <class T>
    T* window(const char* path) const { return manager->getWindowByPath<T>(path); }
    bool isOpen(const char* path) const { return manager->isOpenedByPath(path); }
    // The text of the open text toast; empty when none is open.
    std::string toastText() const {
        auto* toast = manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
        return toast && toast->m_desc ? toast->m_desc->text() : std::string();
    }
    std::string messageText() const {
        auto* message = manager->getWindowByPath<UIMessageWindow>(eWindow::MessageWindow);
        return message && message->m_desc ? message->m_desc->text() : std::string();
    }
    // The same class as in messageText() but under another path, so each helper sees only its own
    // window's text.
    std::string updateMessageText() const {
        auto* message = manager->getWindowByPath<UIMessageWindow>(eWindow::UpdateMessageWindow);
        return message && message->m_desc ? message->m_desc->text() : std::string();
    }
    // The marker keeps a missing label apart from an empty one.
    static std::string textOf(const Engine::Ref<Engine::Text>& text) { return text ? text->text() : "<none>"; }
    // A hidden parent counts as hidden. A missing object also gives false, so false alone doesn't
    // prove that the object exists.
    static bool activeOf(const Engine::Ref<Engine::Object>& object) { return object && object->activeInHierarchy(); }
    static bool activeOf(const Engine::Object* object) { return object && object->activeInHierarchy(); }
    bool logged(const std::string& name) const {
        for (const auto& e : m_services.record().events)
            if (e.name == name) return true;
        return false;
    }

    // Layout is brought up to date before drawing, so changes made since the last frame are in the
    // picture. The name shot("pvp_room_bot") ends up as pvp_room_bot.png in TIDECREST_SHOT_DIR, or
    // in the temp directory when that isn't set.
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

private:
};

}  // namespace PVPRoomTest
