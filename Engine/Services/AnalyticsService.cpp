#include "Engine/Services/AnalyticsService.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Storage/DataFiles.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TrustedClock.h"

namespace Engine {

const char* dependencyStatusName(eDependencyStatus status) {
    switch (status) {
        case eDependencyStatus::Available: return "Available";
        case eDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case eDependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case eDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

AnalyticsService& AnalyticsService::instance() {
    static AnalyticsService service;
    return service;
}

void AnalyticsService::checkAndFixDependencies(std::function<void(eDependencyStatus)> done) {
    eDependencyStatus status = m_status;
    ServiceDispatcher::post([done = std::move(done), status] {
        if (done) done(status);
    });
}

bool AnalyticsService::logEvent(std::string_view name, const Parameters& parameters) {
    nlohmann::json line;
    line["time"] = DateTimeText::toIso8601(TrustedClock::utcNow());
    line["event"] = std::string(name);
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    line["parameters"] = std::move(params);

    const std::string path = DataFiles::pathOf(kEventsFile);
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // An event name or value from outside may hold anything: dump escapes it, and a bad UTF-8 byte is replaced.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) {
        Log::error("analytics: could not append to " + path);
        return false;
    }
    return true;
}

bool AnalyticsService::setUserProperty(std::string_view name, std::string_view value) {
    m_userProperties[std::string(name)] = std::string(value);
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [key, text] : m_userProperties) all[key] = text;
    if (DataFiles::writeText(kUserPropertiesFile, all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)))
        return true;
    Log::error(std::string("analytics: could not write ") + kUserPropertiesFile);
    return false;
}

std::optional<std::string> AnalyticsService::userProperty(std::string_view name) const {
    auto it = m_userProperties.find(name);
    if (it == m_userProperties.end()) return std::nullopt;
    return it->second;
}

void AnalyticsService::reset() {
    m_status = eDependencyStatus::Available;
    m_userProperties.clear();
}

}  // namespace Engine
