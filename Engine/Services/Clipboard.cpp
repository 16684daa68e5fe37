#include "Engine/Services/Clipboard.h"

#include <utility>

namespace Engine {
namespace {

struct ClipboardState {
    Clipboard::Backend backend;
    std::string local;  // the in-process clipboard, used while no backend is installed
};

ClipboardState& state() {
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

void Clipboard::reset() {
    ClipboardState& s = state();
    s.backend = {};
    s.local.clear();
}

}  // namespace Engine
