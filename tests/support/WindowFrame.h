#pragma once
// The game's window frame built in code, for windows that a test defines itself: screen block, outside-touch
// block, the panel with its canvas group and one text line, with the window component W wired to them.
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIWindowBlock.h"

namespace TestSupport {

template <class W>
struct WindowFrame {
    Engine::Object* root = nullptr;
    W* window = nullptr;
    Engine::Text* desc = nullptr;
};

// The root is named after the template path's file name, as the window manager names its copies.
template <class W>
WindowFrame<W> makeWindowFrame(const std::string& path) {
    WindowFrame<W> frame;
    Engine::Object* root = Engine::Object::create(GameUIManager::windowNameOf(path));
    frame.root = root;
    Engine::RectTransform::ensure(root);
    Engine::Object* screenBlock = Engine::Object::create("ScreenBlock", root);
    Engine::RectTransform::ensure(screenBlock);
    Engine::Object* outside = Engine::Object::create("Block", root);
    Engine::RectTransform::ensure(outside);
    Engine::Object* panel = Engine::Object::create("Panel", root);
    Engine::RectTransform* panelRect = Engine::RectTransform::ensure(panel);
    panel->addComponent<Engine::CanvasGroup>();
    Engine::Object* desc = Engine::Object::create("Desc", panel);
    Engine::RectTransform::ensure(desc);
    frame.desc = desc->addComponent<Engine::Text>();
    frame.window = root->addComponent<W>();
    frame.window->m_screenBlock = screenBlock;
    frame.window->m_windowBlock = outside->addComponent<UIWindowBlock>();
    frame.window->m_windowTransform = panelRect;
    return frame;
}

}  // namespace TestSupport
