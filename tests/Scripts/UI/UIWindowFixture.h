/*
 * Lets window tests open windows through GameUIManager and read back what each was opened with. A
 * test registers a path with addTemplate, the manager builds the window through makeWindow, and
 * the Recording layer notes the settings on the way into the real initialize. The lookups seen,
 * initializedCount and window then find the open window by its path, while run and pressBack move
 * the engine forward in fixed frames.
 */
#pragma once
// A fresh engine with a tagged root canvas, the game's window manager over it, window templates built in
// code, and a current game whose HUD records how windows show and hide it.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Game/GameBase.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "tests/support/WindowFrame.h"
#include "tests/support/EngineFixture.h"

namespace UIWindowTest {

struct HudCall {
    bool active;
    bool fade;
    bool operator==(const HudCall&) const = default;
};

class TestHud : public UIFishingGameBase {
public:
    std::vector<HudCall> calls;
    // Records without calling the base, so the order and arguments of the calls are kept but no
    // panel changes.
    void setActiveMainPanel(bool active, bool isFade) override { calls.push_back({active, isFade}); }
};
class TestGame : public GameBase {};

// A window that remembers the settings it was opened with.
template <class Base>
class Recording : public Base {
public:
    UIGameWindowCreateData seen;
    int initialized = 0;
    void initialize(Corvex::UIWindowCreateData& createData) override {
        // Copied before Base::initialize, so seen holds what the opener passed in and not what the
        // window makes of it. The copy goes field by field: a setting missing from this list stays
        // at its default in seen. A record of another type leaves all of seen at its defaults, yet
        // initialized still counts the call.
        if (auto* data = dynamic_cast<UIGameWindowCreateData*>(&createData)) {
            seen.lastWindowDeactive = data->lastWindowDeactive;
            seen.useBlockTouchToClose = data->useBlockTouchToClose;
            seen.useBlockEscapeKey = data->useBlockEscapeKey;
            seen.useBlur = data->useBlur;
            seen.useOpenEvent = data->useOpenEvent;
            seen.useCloseEvent = data->useCloseEvent;
            seen.isRecycleWindow = data->isRecycleWindow;
            seen.fadeOpenDelay = data->fadeOpenDelay;
        }
        ++initialized;
        Base::initialize(createData);
    }
};
using RecordingWindow = Recording<UIGameWindow>;
using RecordingToast = Recording<UIToastWindow>;

// The game's window frame: screen block, panel with its canvas group, outside block and a text line.
inline Engine::Object* makeWindow(const std::string& path) {
    // The choice goes by substring: "UI/Window/UIGoldToastWindow/UIGoldToastWindow" gets a
    // RecordingToast with its text line wired to m_desc, while
    // "UI/Window/UIShopWindow/UIShopWindow" gets a RecordingWindow.
    if (path.find("Toast") != std::string::npos) {
        auto frame = TestSupport::makeWindowFrame<RecordingToast>(path);
        frame.window->m_desc = frame.desc;
        return frame.root;
    }
    return TestSupport::makeWindowFrame<RecordingWindow>(path).root;
}

class Fixture : public TestSupport::EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Scenes::registerScene("SingleGame", [] {});
        Engine::Scenes::loadScene("SingleGame");
        Engine::Object* canvas = Engine::Object::create("Canvas");
        // The manager is initialized below with this same tag, so the canvas must exist and carry
        // it first.
        canvas->setTag(GameUIManager::kRootCanvasTag);
        Engine::RectTransform::ensure(canvas);
        canvas->addComponent<Engine::Canvas>();
        manager = GameUIManager::instance();
        manager->initialize(GameUIManager::kRootCanvasTag);

        Engine::Object* gameObject = Engine::Object::create("Game");
        auto* game = gameObject->addComponent<TestGame>();
        hud = gameObject->addComponent<TestHud>();
        game->setUI(hud);
        GameManager::instance()->setGame(eGameType::Single, game);
        // Drops whatever the wiring above recorded, so a test's first entry comes from its own
        // windows.
        hud->calls.clear();
    }
    void TearDown() override {
        for (const auto& path : m_paths) Engine::Templates::unregisterTemplate(path);
        Engine::Time::setTimeScale(1.0f);
        EngineFixture::TearDown();
    }

    void addTemplate(const std::string& path) {
        // The path is captured by value because the builder runs later, when the caller's string
        // may be gone.
        Engine::Templates::registerTemplate(path, [path] { return makeWindow(path); });
        m_paths.push_back(path);
    }
    UIGameWindow* window(const std::string& path) const { return manager->getWindowByPath<UIGameWindow>(path); }
    // What the open window of that path was opened with; none when it is not open.
    const UIGameWindowCreateData* seen(const std::string& path) const {
        // The two recording types are siblings, so a toast is not a RecordingWindow and each type
        // has to be tried. The pointer reaches into the live window; copy the record if it is
        // needed after the window closes.
        if (auto* w = manager->getWindowByPath<RecordingWindow>(path)) return &w->seen;
        if (auto* t = manager->getWindowByPath<RecordingToast>(path)) return &t->seen;
        return nullptr;
    }
    int initializedCount(const std::string& path) const {
        if (auto* w = manager->getWindowByPath<RecordingWindow>(path)) return w->initialized;
        if (auto* t = manager->getWindowByPath<RecordingToast>(path)) return t->initialized;
        return 0;
    }
    void run(float seconds) {
        // The small margin absorbs float rounding in the running sum, which could otherwise add a
        // frame: 1.5 seconds gives 90 steps, and zero gives none.
        for (float t = 0.0f; t + 1e-5f < seconds; t += kFrame) Engine::Driver::step(kFrame);
    }
    void pressBack() {
        // Press and release each get a frame of their own, so one call advances two frames.
        Engine::Input::injectKey(Engine::KeyCode::Escape, true);
        Engine::Driver::step(kFrame);
        Engine::Input::injectKey(Engine::KeyCode::Escape, false);
        Engine::Driver::step(kFrame);
    }

    GameUIManager* manager = nullptr;
    TestHud* hud = nullptr;

private:
    std::vector<std::string> m_paths;
};

}  // namespace UIWindowTest
