#pragma once
// The phone's remote-configuration service, done locally. Values are texts read as bool, integer, double
// or text. What answers a key, first to last: the activated document, the registered defaults, an empty value.
// The document comes from the settings file "remote_config.json" in the data folder:
//     { "address": "http://host:port/config.json", "values": { "HatcheryEvent": true } }
// With an address, fetch() gets a JSON object over HTTP; a good answer becomes the fetched document and is
// kept in "remote_config_last.json", so a failed fetch (now or at a later start) keeps the last good one.
// Without an address the settings file's "values" are the fetched document. Completions run on the main thread.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Time/DateTime.h"

namespace Engine {

class RemoteConfig {
public:
    enum class eValueSource { Static, Default, Remote };
    struct Value {
        std::string text;
        eValueSource source = eValueSource::Static;
        bool boolValue() const;  // "true" or a number other than 0
        long long longValue() const;
        double doubleValue() const;
    };
    enum class eLastFetchStatus { Success, Failure, Pending };
    enum class eFetchFailureReason { Invalid, Throttled, Error };
    struct FetchInfo {
        eLastFetchStatus status = eLastFetchStatus::Pending;
        eFetchFailureReason reason = eFetchFailureReason::Invalid;
        DateTime fetchTime;
        DateTime throttledEndTime;
    };
    enum class eFetchResult { Completed, Faulted, Cancelled };

    static constexpr const char* kSettingsFile = "remote_config.json";
    static constexpr const char* kLastFetchedFile = "remote_config_last.json";
    // A document larger than this is refused.
    static constexpr size_t kMaxDocumentBytes = 1 << 20;

    static RemoteConfig& instance();

    using Defaults = std::vector<std::pair<std::string, std::string>>;
    void setDefaults(Defaults defaults, std::function<void()> done);
    // cacheExpiration is accepted for the callers' sake: every fetch really fetches.
    void fetch(double cacheExpirationSeconds, std::function<void(eFetchResult)> done);
    // Makes the fetched document the active one; done(true) when there was one.
    void activate(std::function<void(bool)> done);
    FetchInfo lastFetchInfo() const;

    Value getValue(std::string_view key) const;
    std::vector<std::string> keys() const;

    void reset();

private:
    RemoteConfig() = default;
    void finishFetch(bool ok, std::map<std::string, std::string> document, const std::string& error,
                     std::function<void(eFetchResult)> done);

    mutable std::mutex m_mutex;
    std::map<std::string, std::string, std::less<>> m_defaults;
    std::map<std::string, std::string, std::less<>> m_active;
    std::optional<std::map<std::string, std::string>> m_fetched;
    FetchInfo m_info;
};

}  // namespace Engine
