/*
 * Keeps boolean settings in one process-wide map, with a mutex held for each read, write and
 * clear.
 */
#include "Scripts/Game/Services/GameRemoteConfig.h"

#include <map>
#include <mutex>

namespace {
std::mutex s_lock;
// Built on first use; std::less<> lets find() take a string_view without making a string.
std::map<std::string, bool, std::less<>>& values() {
    static std::map<std::string, bool, std::less<>> map;
    return map;
}
}  // namespace

bool GameRemoteConfig::getBool(std::string_view key, bool defaultValue) {
    std::lock_guard lock(s_lock);
    auto it = values().find(key);
    return it == values().end() ? defaultValue : it->second;
}

void GameRemoteConfig::setBool(std::string_view key, bool value) {
    std::lock_guard lock(s_lock);
    values()[std::string(key)] = value;
}

void GameRemoteConfig::clear() {
    std::lock_guard lock(s_lock);
    values().clear();
}
