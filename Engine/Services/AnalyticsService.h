#pragma once
// The phone's analytics service, done locally: each logged event is appended as one JSON line to
// "analytics_events.jsonl" in the data folder, user properties are kept and written to
// "analytics_user_properties.json". The dependency check answers on the main thread one frame later;
// tests can make it fail.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class eDependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* dependencyStatusName(eDependencyStatus status);

class AnalyticsService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* kEventsFile = "analytics_events.jsonl";
    static constexpr const char* kUserPropertiesFile = "analytics_user_properties.json";

    static AnalyticsService& instance();

    void checkAndFixDependencies(std::function<void(eDependencyStatus)> done);
    // Main thread. False (with an error line) when the line could not be written.
    bool logEvent(std::string_view name, const Parameters& parameters);
    bool setUserProperty(std::string_view name, std::string_view value);
    std::optional<std::string> userProperty(std::string_view name) const;

    // Switch for tests: the dependency check answers this status.
    void setDependencyStatus(eDependencyStatus status) { m_status = status; }
    void reset();

private:
    AnalyticsService() = default;

    eDependencyStatus m_status = eDependencyStatus::Available;
    std::map<std::string, std::string, std::less<>> m_userProperties;
};

}  // namespace Engine
