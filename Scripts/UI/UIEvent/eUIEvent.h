#pragma once
// The transition events every game window registers; the member's name is the key it runs under.
#include <string_view>

enum class eUIEvent : int { Alpha = 0, Delay = 1, Scale = 2 };

constexpr std::string_view uiEventKey(eUIEvent type) {
    switch (type) {
        case eUIEvent::Alpha: return "Alpha";
        case eUIEvent::Delay: return "Delay";
        case eUIEvent::Scale: return "Scale";
    }
    return "";
}
