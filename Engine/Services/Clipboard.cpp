/*
 * Routes clipboard reads and writes to an installed backend, or to a string held in this process
 * when there is none. setBackend accepts a backend with both calls or drops it, so reads and
 * writes go to the same place. The file backend is a pair of closures over a path, which a caller
 * passes to setBackend.
 */
#include "Engine/Services/Clipboard.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <unistd.h>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

struct ClipboardState {
    Clipboard::Backend backend;
    std::string local;  // the in-process clipboard, used while no backend is installed
};

ClipboardState& state() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static auto* s = new ClipboardState();
    return *s;
}

}  // namespace

std::string Clipboard::getText() {
    ClipboardState& s = state();
    return s.backend.get ? s.backend.get() : s.local;
}

void Clipboard::setText(const std::string& text) {
    ClipboardState& s = state();
    if (s.backend.set) s.backend.set(text);
    else s.local = text;
}

void Clipboard::setBackend(Backend backend) {
    ClipboardState& s = state();
    if (backend.get && backend.set) s.backend = std::move(backend);
    else s.backend = {};
}

Clipboard::Backend Clipboard::fileBackend(const std::string& path) {
    Backend b;
    b.get = [path]() -> std::string {
        std::ifstream in(path, std::ios::binary);
        if (!in) return {};
        std::ostringstream text;
        text << in.rdbuf();
        return in.bad() ? std::string() : text.str();
    };
    b.set = [path](const std::string& text) {
        // The process id keeps two processes sharing the path from filling the same part file.
        const std::string part = path + ".part-" + std::to_string(static_cast<long>(::getpid()));
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            out << text;
            // Flushing here brings a full disk to light before the rename; the check below also
            // catches a failed open.
            out.flush();
            if (!out) {
                Log::error("clipboard: " + part + " could not be written; the clipboard keeps its text");
                std::error_code ec;
                std::filesystem::remove(part, ec);
                return;
            }
        }
        std::error_code ec;
        std::filesystem::rename(part, path, ec);
        if (ec) {
            Log::error("clipboard: " + path + " could not be replaced (" + ec.message() + ")");
            std::filesystem::remove(part, ec);
        }
    };
    return b;
}

void Clipboard::reset() {
    ClipboardState& s = state();
    s.backend = {};
    s.local.clear();
}

}  // namespace Engine
