#pragma once
// The system clipboard's text. A phone has one; here it is the desktop's while the game's window is open
// (the window installs that backend and takes it out when it closes). Without a window there is no
// system clipboard: reads answer empty text, and a write is kept in this process only, so that the game
// can still copy and paste within one run (and tests can put text on it). Main thread only.
#include <functional>
#include <string>

namespace Engine {

class Clipboard {
public:
    static std::string getText();
    static void setText(const std::string& text);

    struct Backend {
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
    };
    // Replaces the clipboard; a backend without both calls restores the in-process one.
    static void setBackend(Backend backend);
    // Back to the in-process clipboard, emptied.
    static void reset();
    // A clipboard kept in a file, for runs without a window: processes given the same file share its text
    // as windows share the desktop's. A missing or unreadable file reads as empty text; a write replaces the
    // file whole (written beside it, then renamed), so a reader never sees half a text; a failed write is
    // logged and leaves the file as it was.
    static Backend fileBackend(const std::string& path);
};

}  // namespace Engine
