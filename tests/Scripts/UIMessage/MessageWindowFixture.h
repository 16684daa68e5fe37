#pragma once
// The game's message windows and toasts from their template files, over a 720x1280 root canvas with the
// window manager, the string table and a player model (the tutorial fixture's), driven by taps through the
// input path and the back key. The pictures are the build's generated atlases.
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Paths.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/Window/UIMessageWindow/UIMessageWindow.h"
#include "tests/Scripts/Tutorial/TutorialFixture.h"

class MessageWindowFixture : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        // Touches reach the windows through the root canvas, as in the game's scenes.
        canvas->addComponent<Engine::GraphicRaycaster>();
        Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
        Engine::SpriteAtlasLoader::loadAll();
    }
    void TearDown() override {
        Engine::SpriteAtlasLoader::clear();
        TutorialFixture::TearDown();
    }

    // A point of the canvas well away from every window panel.
    static constexpr Engine::Vector2 kOutside{360.0f, 80.0f};

    // A press and release at a screen point, and the frames the window needs to answer.
    static void tapAt(Engine::Vector2 point) {
        Engine::Input::injectTap(point);
        frames(3);
    }
    // The centre of an object's rect on the screen (the overlay canvas is laid out in screen pixels).
    static Engine::Vector2 centreOf(const Engine::Object* object) {
        const Engine::Vector3 p = object->transform()->position();
        return {p.x, p.y};
    }
    static void tap(const Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        tapAt(centreOf(button->object()));
    }
    static void pressBack() {
        Engine::Input::injectKey(Engine::KeyCode::Escape, true);
        frames(1);
        Engine::Input::injectKey(Engine::KeyCode::Escape, false);
        frames(2);
    }
    static bool shown(const Engine::Ref<Engine::Button>& button) {
        return button.get() && button.get()->object()->activeInHierarchy();
    }
    // The open window of a path, once its fade-in is over.
    template <class T>
    T* opened(const std::string& path) {
        T* window = windows->getWindowByPath<T>(path);
        if (window) seconds(0.4);
        return window;
    }

    std::vector<std::string> calls;
    std::function<void()> record(const std::string& what) {
        return [this, what] { calls.push_back(what); };
    }
};
