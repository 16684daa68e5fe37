#pragma once
// The remote-configuration values the player model reads (the analytics service's remote settings).
// Until the service fills them every key reads as its default; tests and the service set them.
#include <string>
#include <string_view>

class GameRemoteConfig {
public:
    static bool getBool(std::string_view key, bool defaultValue = false);
    static void setBool(std::string_view key, bool value);
    // Back to defaults.
    static void clear();

    static constexpr const char* kHatcheryEvent = "HatcheryEvent";
};
