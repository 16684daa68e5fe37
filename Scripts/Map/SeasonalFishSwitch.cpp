/*
 * Resolves a switch from the remote text first and the shipped resource second, ending with a
 * default-built setting when neither parses. Text that is present but unreadable logs an error;
 * having no remote value does not.
 */
#include "Scripts/Map/SeasonalFishSwitch.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/Resources.h"
#include "Scripts/Services/GameRemoteConfig.h"

namespace {
// Built at first use, so a source installed during static initialization already finds it
// constructed.
SeasonalFishSwitch::TextSource& source() {
    static SeasonalFishSwitch::TextSource s;
    return s;
}

std::optional<std::string> remoteText(std::string_view key) {
    if (source()) return source()(key);
    std::string text = GameRemoteConfig::getString(key);
    // Empty text counts as absent, which takes read() to the shipped default without an error
    // line.
    if (text.empty()) return std::nullopt;
    return text;
}
}  // namespace

AnniversaryFishRemoteSetting SeasonalFishSwitch::read(std::string_view key, std::string_view defaultPath) {
    if (std::optional<std::string> text = remoteText(key)) {
        if (auto parsed = AnniversaryFishRemoteSetting::parse(*text)) return *parsed;
        // There is no return here: after logging, control goes on to the shipped default.
        Corvex::Console::error("Remote value of {0} is not a seasonal fish switch: {1}; the shipped default is used",
                               key, *text);
    }
    const std::string path(defaultPath);
    if (Engine::Resources::exists(path)) {
        if (auto text = Engine::Resources::loadText(path)) {
            if (auto parsed = AnniversaryFishRemoteSetting::parse(*text)) return *parsed;
            Corvex::Console::error("{0} is not a seasonal fish switch; {1} is off", path, key);
            return {};
        }
    }
    // Also reached when the resource exists but its text does not load.
    Corvex::Console::warning("{0} is missing; {1} is off", path, key);
    return {};
}

void SeasonalFishSwitch::setTextSource(TextSource s) { source() = std::move(s); }
