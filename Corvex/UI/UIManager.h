#pragma once
// The window manager component: the single T (the game's window manager derives from it) over a window stack,
// with typed entry points. The stack does the work; this only checks that a window is the W asked for.
#include <string>
#include <type_traits>

#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/UI/UIWindow.h"
#include "Corvex/UI/UIWindowCreateData.h"
#include "Corvex/UI/UIWindowStack.h"

namespace Corvex {

template <class T>
class UIManager : public MonoSingleton<T>, public UIWindowStack {
public:
    using UIWindowStack::getLastWindow;

    // A W built from the template at resPath, or null: a window of that name is open, the template is missing,
    // or it carries no W (the copy is destroyed and nothing is pushed). A failed open leaves the navigations
    // and the window below as they were.
    template <class W>
    W* openWindow(const std::string& resPath, UIWindowCreateData& createData) {
        static_assert(std::is_base_of_v<UIWindow, W>, "a window manager opens windows");
        return dynamic_cast<W*>(openWindowOfType(resPath, createData, &isWindowOf<W>));
    }
    // With a default record.
    template <class W>
    W* openWindow(const std::string& resPath) {
        UIWindowCreateData createData;
        return openWindow<W>(resPath, createData);
    }

    template <class W>
    W* getWindow(const std::string& windowName) const {
        return dynamic_cast<W*>(findWindow(windowName));
    }
    template <class W>
    W* getLastWindow() const {
        return dynamic_cast<W*>(getLastWindow());
    }

private:
    template <class W>
    static bool isWindowOf(const UIWindow* window) {
        return dynamic_cast<const W*>(window) != nullptr;
    }
};

}  // namespace Corvex
