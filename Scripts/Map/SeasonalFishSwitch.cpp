#include "Scripts/Map/SeasonalFishSwitch.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/Resources.h"

namespace {
SeasonalFishSwitch::TextSource& source() {
    static SeasonalFishSwitch::TextSource s;
    return s;
}
}  // namespace

std::optional<SeasonalFishSwitch> SeasonalFishSwitch::parse(std::string_view text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto activate = j.find("activate");
    auto ids = j.find("fishIds");
    if (activate == j.end() || !activate->is_boolean() || ids == j.end() || !ids->is_array()) return std::nullopt;
    SeasonalFishSwitch out;
    out.activate = activate->get<bool>();
    for (const auto& id : *ids) {
        if (!id.is_number_integer()) return std::nullopt;
        const auto v = id.get<long long>();
        if (v < 0 || v > 0x7fffffff) return std::nullopt;
        out.fishIds.push_back(static_cast<int>(v));
    }
    return out;
}

SeasonalFishSwitch SeasonalFishSwitch::read(std::string_view key, std::string_view defaultPath) {
    if (source()) {
        if (std::optional<std::string> text = source()(key)) {
            if (auto parsed = parse(*text)) return *parsed;
            Corvex::Console::error("Remote value of {0} is not a seasonal fish switch: {1}; the shipped default is used",
                                   key, *text);
        }
    }
    const std::string path(defaultPath);
    if (Engine::Resources::exists(path)) {
        if (auto text = Engine::Resources::loadText(path)) {
            if (auto parsed = parse(*text)) return *parsed;
            Corvex::Console::error("{0} is not a seasonal fish switch; {1} is off", path, key);
            return {};
        }
    }
    Corvex::Console::warning("{0} is missing; {1} is off", path, key);
    return {};
}

bool SeasonalFishSwitch::removes(int fishTableId) const {
    return !activate && std::find(fishIds.begin(), fishIds.end(), fishTableId) != fishIds.end();
}

void SeasonalFishSwitch::setTextSource(TextSource s) { source() = std::move(s); }
