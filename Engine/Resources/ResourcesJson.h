#pragma once
// Settings files read as JSON documents, for the few readers that take them apart themselves. Kept out of
// Resources.h so that its many includers (every component among them) never see the JSON library.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine::ResourcesJson {

// The settings document at a resource path (found as Resources::loadText finds it), or none (missing:
// warning; not JSON: error).
std::optional<nlohmann::json> loadSettings(const std::string& path);

}  // namespace Engine::ResourcesJson
