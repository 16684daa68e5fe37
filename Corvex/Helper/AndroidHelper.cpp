/*
 * Reads the API level out of the operating-system text and collects picture paths from the media
 * store, volume by volume. Text that does not parse gives 0, and a failing query is logged rather
 * than passed on.
 */
#include "Corvex/Helper/AndroidHelper.h"

#include <cctype>
#include <exception>

#include "Corvex/Debug/Console.h"
#include "Engine/Services/AndroidBridge.h"

namespace Corvex {

int AndroidHelper::getApiLevel() { return parseApiLevel(Engine::AndroidBridge::operatingSystem()); }

int AndroidHelper::parseApiLevel(std::string_view os) {
    auto dash = os.find('-');
    if (dash == std::string_view::npos) return 0;
    // Up to three characters after the dash, blanks around the number allowed; anything else is unknown
    // rather than an error (a desktop kernel release has dashes too).
    std::string_view digits = os.substr(dash + 1, 3);
    // "API-29 (" gives the slice "29 ", trimmed to "29"; "5.4.0-generic" gives "gen", which ends
    // as 0.
    size_t b = 0;
    size_t e = digits.size();
    while (b < e && digits[b] == ' ') ++b;
    while (e > b && digits[e - 1] == ' ') --e;
    if (b == e) return 0;
    int value = 0;
    for (size_t i = b; i < e; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return 0;
        // For "29" the value goes 2, then 2 * 10 + 9 = 29. Three digits at most cannot overflow.
        value = value * 10 + (digits[i] - '0');
    }
    return value;
}

std::vector<std::string> AndroidHelper::getAllGalleryImagePaths(int limit) {
    std::vector<std::string> out;
    auto accepted = [](const std::string& path) {
        auto dot = path.rfind('.');
        auto slash = path.rfind('/');
        // A dot before the last slash belongs to a folder: "/a.b/pic" has no extension.
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
        std::string ext;
        for (char c : path.substr(dot)) ext += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
    };
    try {
        for (auto volume : {Engine::AndroidBridge::eMediaVolume::External, Engine::AndroidBridge::eMediaVolume::Internal}) {
            for (const auto& path : Engine::AndroidBridge::queryImagePaths(volume)) {
                if (!accepted(path)) continue;
                out.push_back("file:///" + path);
                // Only accepted pictures count towards the limit, and reaching it leaves both
                // loops.
                if (limit > 0 && out.size() >= static_cast<size_t>(limit)) return out;
            }
        }
    } catch (const std::exception& e) {
        // Paths gathered before the failure are still returned.
        Console::exception(e);
    }
    return out;
}

}  // namespace Corvex
