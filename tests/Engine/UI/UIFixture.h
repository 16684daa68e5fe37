#pragma once
// A fresh engine with a 1080 x 1920 screen and one overlay canvas that takes pointers.
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "tests/support/EngineFixture.h"

class UIFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        clearEngineState();
        Engine::Screen::setSize(1080, 1920);
        canvasObject = Engine::Object::create("Canvas");
        canvas = canvasObject->addComponent<Engine::Canvas>();
        raycaster = canvasObject->addComponent<Engine::GraphicRaycaster>();
        Engine::Canvas::forceUpdateCanvases();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        clearEngineState();
    }
    static void clearEngineState() {
        Engine::Input::reset();
        Engine::EventSystem::reset();
        Engine::TweenManager::reset();
        Engine::LayoutRebuilder::reset();
    }

    // A child rect of `size` centred at `pos` (from the parent's centre), with an image when asked.
    Engine::RectTransform* rect(Engine::Object* parent, const std::string& name, Engine::Vector2 pos,
                                Engine::Vector2 size, bool image = true) {
        Engine::Object* o = Engine::Object::create(name, parent);
        auto* rt = Engine::RectTransform::ensure(o);
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        if (image) o->addComponent<Engine::Image>();
        return rt;
    }

    // Screen point of the canvas centre offset by `offset` canvas units (scale factor 1).
    static Engine::Vector2 screenAt(Engine::Vector2 offset) { return Engine::Vector2(540, 960) + offset; }

    static void tap(Engine::Vector2 screen, int frames = 2);

    Engine::Object* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::GraphicRaycaster* raycaster = nullptr;
};

inline void UIFixture::tap(Engine::Vector2 screen, int frames) {
    Engine::Input::injectTap(screen);
    for (int i = 0; i < frames; ++i) Engine::Driver::step(1.0f / 60.0f);
}
