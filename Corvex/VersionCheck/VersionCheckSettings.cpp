/*
 * Starts from a default-built object and overwrites only what the resource supplies, so each early
 * return hands back the built-in store address.
 */
#include "Corvex/VersionCheck/VersionCheckSettings.h"

#include <nlohmann/json.hpp>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/ResourcesJson.h"

namespace Corvex {

VersionCheckSettings VersionCheckSettings::load() {
    VersionCheckSettings settings;
    if (!Engine::Resources::exists("Settings/VersionCheckSettings")) return settings;
    auto json = Engine::ResourcesJson::loadSettings("Settings/VersionCheckSettings");
    if (!json || !json->is_object()) return settings;
    auto it = json->find("m_storePageUrl");
    if (it == json->end()) return settings;
    // Only a JSON string replaces the default; a number or null is logged and the built-in address
    // stays.
    if (it->is_string()) settings.m_storePageUrl = it->get<std::string>();
    else Console::error("VersionCheckSettings: m_storePageUrl is not a text");
    return settings;
}

}  // namespace Corvex
