/*
 * Builds the database settings from a JSON resource, starting from the defaults and overwriting
 * only members that pass their checks. load() finds the resource and fromJson() validates it, so
 * one bad member costs a log line and not the whole configuration.
 */
#include "Engine/Net/CloudDatabaseSettings.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/ResourcesJson.h"

namespace Engine {

namespace {
// Leaves `into` untouched unless the member is a non-empty text, so the caller's default survives.
// An empty text counts as an error, not as a way to clear a setting.
void readText(const nlohmann::json& json, const char* key, std::string& into) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (it->is_string() && !it->get<std::string>().empty()) into = it->get<std::string>();
    else Log::error(std::string("CloudDatabaseSettings: ") + key + " is not a non-empty text");
}
}  // namespace

CloudDatabaseSettings CloudDatabaseSettings::load() {
    if (!Resources::exists("Settings/CloudDatabaseSettings")) return {};
    auto json = ResourcesJson::loadSettings("Settings/CloudDatabaseSettings");
    if (!json) return {};
    return fromJson(*json);
}

CloudDatabaseSettings CloudDatabaseSettings::fromJson(const nlohmann::json& json) {
    CloudDatabaseSettings settings;
    if (!json.is_object()) {
        Log::error("CloudDatabaseSettings: not an object; the defaults are used");
        return settings;
    }
    readText(json, "m_backend", settings.m_backend);
    if (settings.m_backend != "sqlite" && !settings.isRedis()) {
        Log::error("CloudDatabaseSettings: m_backend '" + settings.m_backend + "' is neither \"sqlite\" nor redis://host:port; the embedded file is used");
        settings.m_backend = "sqlite";
    }
    readText(json, "m_sqliteFile", settings.m_sqliteFile);
    readText(json, "m_keyPrefix", settings.m_keyPrefix);
    readText(json, "m_cacheFile", settings.m_cacheFile);
    if (auto it = json.find("m_timeoutSeconds"); it != json.end()) {
        // Accepts whole or fractional numbers above 0 and up to 600: 0 is refused, 600 is kept.
        // The type test comes first because get<double>() throws on a text.
        if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() > 0 && it->get<double>() <= 600)
            settings.m_timeoutSeconds = it->get<double>();
        else Log::error("CloudDatabaseSettings: m_timeoutSeconds is not a number of seconds from 0 to 600");
    }
    if (auto it = json.find("m_rules"); it != json.end()) {
        if (!it->is_array()) {
            Log::error("CloudDatabaseSettings: m_rules is not a list");
        } else {
            for (const auto& item : *it) {
                CloudDbListRule rule;
                std::string error;
                // Rules are judged one by one, so a bad entry is skipped while those before and
                // after it are kept.
                if (CloudDbListRule::fromJson(item, rule, error)) settings.m_rules.push_back(rule);
                else Log::error("CloudDatabaseSettings: a rule is left out: " + error);
            }
        }
    }
    return settings;
}

}  // namespace Engine
