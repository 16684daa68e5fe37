#pragma once
// The remote-configuration values the game reads by key: a value set here (tests) first, then the remote
// service's value (the fetched one, else the registered default), else the caller's default.
#include <string>
#include <string_view>

class GameRemoteConfig {
public:
    static bool getBool(std::string_view key, bool defaultValue = false);
    static long long getLong(std::string_view key, long long defaultValue = 0);
    static double getDouble(std::string_view key, double defaultValue = 0.0);
    static std::string getString(std::string_view key, std::string_view defaultValue = {});
    static void setBool(std::string_view key, bool value);
    static void setLong(std::string_view key, long long value);
    // Forgets the values set here.
    static void clear();

    static constexpr const char* kHatcheryEvent = "HatcheryEvent";
};
