/*
 * Gives window tests a common start: templates that build their objects in code, a root canvas and
 * a manager pointed at it. Tests then open windows by path through the two open helpers. The
 * canvas has to exist and carry its tag before initialize is called, because the manager finds it
 * by that tag. A derived fixture that overrides SetUp or TearDown must call this one, or the
 * manager stays null or the templates stay registered.
 */
#pragma once
// A fresh engine with a tagged root canvas, a window manager over it and a few window templates.
#include <string>

#include "Corvex/UI/UIManager.h"
#include "Corvex/UI/UIWindow.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace UITest {

class WindowManager : public Corvex::UIManager<WindowManager> {};

// A window that counts what the manager does to it.
class CountingWindow : public Corvex::UIWindow {
public:
    int initialized = 0;
    int refreshed = 0;
    void initialize(Corvex::UIWindowCreateData& createData) override {
        UIWindow::initialize(createData);
        ++initialized;
    }
    void refresh() override { ++refreshed; }
};

inline Engine::Object* windowObject(const char* name) {
    Engine::Object* o = Engine::Object::create(name);
    Engine::RectTransform::ensure(o);
    o->addComponent<CountingWindow>();
    return o;
}

class Fixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Scenes::registerScene("UI", [] {});
        Engine::Scenes::loadScene("UI");
        for (const char* path : {"UI/Window/UIWindowA", "UI/Window/UIWindowB", "UI/Window/UIWindowC"}) {
            std::string p(path);
            // The factory runs long after the loop, so it captures its own copy of the string.
            Engine::Templates::registerTemplate(p, [p] { return windowObject(p.c_str()); });
        }
        // An object without any window component, for opens that must fail after the template was
        // found.
        Engine::Templates::registerTemplate("UI/Window/UIPlain", [] {
            Engine::Object* o = Engine::Object::create("Plain");
            Engine::RectTransform::ensure(o);
            return o;
        });
        Engine::Object* root = Engine::Object::create("RootCanvas");
        root->setTag("UIRoot");
        Engine::RectTransform::ensure(root);
        root->addComponent<Engine::Canvas>();
        manager = WindowManager::instance();
        manager->initialize("UIRoot");
    }
    void TearDown() override {
        for (const char* path : {"UI/Window/UIWindowA", "UI/Window/UIWindowB", "UI/Window/UIWindowC", "UI/Window/UIPlain"})
            Engine::Templates::unregisterTemplate(path);
        EngineFixture::TearDown();
    }

    CountingWindow* open(const char* path) { return manager->openWindow<CountingWindow>(path); }
    // Takes the data by value: whatever openWindow writes into it, such as managedCloseCallback,
    // stays in the copy. Call the manager directly when the test needs it.
    CountingWindow* open(const char* path, Corvex::UIWindowCreateData data) {
        return manager->openWindow<CountingWindow>(path, data);
    }

    WindowManager* manager = nullptr;
};

}  // namespace UITest
