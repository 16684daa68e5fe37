/*
 * Lets a test start a tutorial step, move the engine through its opening and closing, and read
 * back what was completed or logged. SetUp prepares the scene and the shared managers before run
 * or runAs is called. Because those managers outlive a single test, TearDown disposes the tutorial
 * and puts the reload hook and time scale back.
 */
#pragma once
// A player model with the game tables, a tagged root canvas under the game's window manager, the tutorial
// templates read from Content/Templates, and the manager's reload counted instead of run. Frames are stepped
// at 60 per second; real time moves with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Tutorial/Tutorial.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserModuleFixture.h"

class TutorialFixture : public UserModuleFixture {
protected:
    // A file that cannot be opened gives an empty string, not an error, because the two stream
    // iterators are then equal from the start.
    static std::string readText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        UserModuleFixture::SetUp();
        // A static local runs its initialiser once per process, so the templates are loaded by the
        // first test and reused by later ones.
        static const bool loaded = [] {
            Engine::TemplateLoader::loadDirectory(TestSupport::sourceDir() + "/Content/Templates");
            return true;
        }();
        (void)loaded;
        Engine::Screen::setSize(720, 1280);
        LocalManager::instance()->loadJson(readText(TestSupport::sourceDir() + "/Content/Data/Table/StringTable.json"));
        canvas = Engine::Object::create("RootCanvas");
        canvas->setTag(GameUIManager::kRootCanvasTag);
        // An overlay canvas is laid out in screen pixels: its rect covers the screen.
        Engine::RectTransform::ensure(canvas)->setSizeDelta({720, 1280});
        canvas->transform()->setPosition({360, 640, 0});
        canvas->addComponent<Engine::Canvas>();
        windows = GameUIManager::instance();
        windows->initialize(GameUIManager::kRootCanvasTag);
        reloads = 0;
        // The hook captures this fixture, so TearDown has to clear it before the fixture is
        // destroyed.
        TutorialManager::setReload([this] { ++reloads; });
        Engine::Time::setTimeScale(1.0f);
    }
    void TearDown() override {
        TutorialManager::instance().Dispose();
        TutorialManager::setReload(nullptr);
        Engine::Time::setTimeScale(1.0f);
        UserModuleFixture::TearDown();
    }

    static TutorialManager& manager() { return TutorialManager::instance(); }
    static Tutorial* run(int id, bool forceRun = false) {
        manager().runTutorial(id, forceRun);
        return manager().current();
    }
    // Null when no step is current or when the current one is of another class, so tests assert
    // the result before using it.
    template <class T>
    static T* runAs(int id) {
        return dynamic_cast<T*>(run(id));
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Driver::step(kFrame);
    }
    // Rounds up to whole frames. The small subtraction absorbs float error: 0.3f * 60 is about
    // 18.0000007 and would otherwise cost 19 frames, not 18.
    static void seconds(double s) { frames(static_cast<int>(std::ceil(s * 60.0 - 1e-6))); }
    static int runningId() { return manager().runningId(); }
    // Steps live on screen: every tutorial object still in the scene.
    static int stepsOnScreen() {
        int n = 0;
        for (Tutorial* t : Engine::Object::findObjectsOfType<Tutorial>(true))
            if (!t->isDestroying()) ++n;
        return n;
    }
    // Matches the whole name, so id 20 does not count events of id 200. The record adds up over
    // repeated runs within a test until it is cleared.
    int completeEvents(int id) const {
        const std::string name = "EventTutorialComplete_" + std::to_string(id);
        const auto& events = m_services.record().events;
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }
    bool logged(const std::string& name) const {
        const auto& events = m_services.record().events;
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
    }
    // The step's open delay and fade-in are over.
    static void openFully(const TutorialRow& row) { seconds(row.openDelayTime + row.fadeOpenTime + 0.05); }
    // The extra 0.1 s is six frames past the computed end, enough for the next step of a chain to
    // have started when the caller checks runningId.
    static void closeFully(const TutorialRow& row) { seconds(row.fadeCloseTime + row.closeDelayTime + 0.1); }

    Engine::Object* canvas = nullptr;
    GameUIManager* windows = nullptr;
    int reloads = 0;
};
