/*
 * Reads and writes text through SDL when its video is running, and otherwise through one string
 * held for the life of the process.
 */
#include "Engine/Platform/Clipboard.h"

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {
std::string& held() {
    static std::string value;
    return value;
}
bool systemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Clipboard::setText(const std::string& text) {
    // Stored before SDL is tried, so text() has something to fall back on.
    held() = text;
    if (systemClipboard() && SDL_SetClipboardText(text.c_str()) != 0)
        Log::error(std::string("Clipboard: the system clipboard refused the text: ") + SDL_GetError());
}

std::string Clipboard::text() {
    if (systemClipboard() && SDL_HasClipboardText()) {
        if (char* text = SDL_GetClipboardText()) {
            // Copied first, since SDL's buffer must be released with SDL_free.
            std::string value(text);
            SDL_free(text);
            return value;
        }
    }
    return held();
}

void Clipboard::clear() { held().clear(); }

}  // namespace Engine
