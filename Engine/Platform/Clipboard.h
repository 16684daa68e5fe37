#pragma once
// The system clipboard's text. While SDL's video is up (the game window is open) it is the desktop's own
// clipboard; headless, and whenever SDL refuses, it is a value kept in this process, so a copy is still there
// to paste back within the run. Main thread only.
#include <string>

namespace Engine {

class Clipboard {
public:
    static void setText(const std::string& text);
    // The last text put there; empty when there is none.
    static std::string text();
    // Forgets the in-process value (tests).
    static void clear();
};

}  // namespace Engine
