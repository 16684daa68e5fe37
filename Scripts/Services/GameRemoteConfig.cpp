/*
 * Looks a key up among the values set locally, then in the remote service, and falls back to the
 * caller's default. Local values exist for bool and long only, in two separate maps, so getDouble
 * and getString go straight to the service. One mutex guards both maps, and the getters release it
 * before they ask the service.
 */
#include "Scripts/Services/GameRemoteConfig.h"

#include <map>
#include <mutex>
#include <optional>

#include "Engine/Services/RemoteConfig.h"

namespace {
std::mutex s_lock;
// Built on first use, so a call made during the static initialisation of another file finds a
// ready map. The transparent comparison lets find take a string_view without building a string.
std::map<std::string, bool, std::less<>>& values() {
    static std::map<std::string, bool, std::less<>> map;
    return map;
}
std::map<std::string, long long, std::less<>>& longValues() {
    static std::map<std::string, long long, std::less<>> map;
    return map;
}
// None when the service knows no value for the key.
std::optional<Engine::RemoteConfig::Value> serviceValue(std::string_view key) {
    auto value = Engine::RemoteConfig::instance().getValue(key);
    // A Static source means the service has nothing of its own for the key; turning it into none
    // lets the caller's default win, so getBool(key, true) stays true for an unknown key.
    if (value.source == Engine::RemoteConfig::eValueSource::Static) return std::nullopt;
    return value;
}
}  // namespace

bool GameRemoteConfig::getBool(std::string_view key, bool defaultValue) {
    {
        std::lock_guard lock(s_lock);
        if (auto it = values().find(key); it != values().end()) return it->second;
    }
    auto value = serviceValue(key);
    return value ? value->boolValue() : defaultValue;
}

long long GameRemoteConfig::getLong(std::string_view key, long long defaultValue) {
    {
        std::lock_guard lock(s_lock);
        if (auto it = longValues().find(key); it != longValues().end()) return it->second;
    }
    auto value = serviceValue(key);
    return value ? value->longValue() : defaultValue;
}

double GameRemoteConfig::getDouble(std::string_view key, double defaultValue) {
    auto value = serviceValue(key);
    return value ? value->doubleValue() : defaultValue;
}

std::string GameRemoteConfig::getString(std::string_view key, std::string_view defaultValue) {
    auto value = serviceValue(key);
    return value ? value->text : std::string(defaultValue);
}

// Replaces an earlier value for the same key; getLong does not see it, as it reads the other map.
void GameRemoteConfig::setBool(std::string_view key, bool value) {
    std::lock_guard lock(s_lock);
    values()[std::string(key)] = value;
}

void GameRemoteConfig::setLong(std::string_view key, long long value) {
    std::lock_guard lock(s_lock);
    longValues()[std::string(key)] = value;
}

void GameRemoteConfig::clear() {
    std::lock_guard lock(s_lock);
    values().clear();
    longValues().clear();
}
