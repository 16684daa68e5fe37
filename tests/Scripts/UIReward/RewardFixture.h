#pragma once
// The reward windows as a player meets them: the pay screens' fixture (player model, Content templates and
// string table, a touchable 720x1280 canvas, a single game with its HUD), and the toasts that announce rewards.
#include <string>

#include "Engine/UI/Image.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/UIPay/PayFixture.h"

namespace RewardTest {

class RewardFixture : public PayTest::PayFixture {
protected:
    template <class W>
    W* openedWindow(const char* path) {
        frames(5);  // the fade-in
        return manager->getWindowByPath<W>(path);
    }
    UIToastWindow* toast(const char* path) const { return manager->getWindowByPath<UIToastWindow>(path); }
    static std::string spriteOf(const Engine::Ref<Engine::Image>& image) { return image ? image->spriteName() : "<none>"; }
    static std::string toastText(UIToastWindow* toast) { return toast ? textOf(toast->m_desc) : "<none>"; }
};

}  // namespace RewardTest
