#pragma once
// The game's one entry to the analytics and remote-configuration service. initialize() starts it once;
// every log and user property is dropped (not queued) until the remote defaults are registered.
// The ready flag is set by a service completion and read by the main thread, so it is atomic.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "Scripts/Services/GameServices.h"

class AnalyticsManager {
public:
    static void initialize(std::function<void()> callback);
    static bool initialized() { return m_initialized.load(std::memory_order_acquire); }

    static void logEvent(std::string_view name);
    static void logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);
    static void logEvent(std::string_view name, std::string_view parameterName, double parameterValue);
    static void logEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue);
    static void logEvent(std::string_view name, std::string_view parameterName, int parameterValue);

    static void setUserPropertyGold(int64_t gold);
    static void setUserPropertyCaughtFish(int64_t count);
    static void setUserPropertyUpgrade(std::string_view propertyName, int level);
    static void logUserPVPPlayLevelEvent(int level);

    // The bucket labels (inclusive upper bounds); none where nothing is set or logged.
    static std::string_view goldBucket(int64_t gold);
    static std::string_view caughtFishBucket(int64_t count);
    static std::optional<std::string_view> upgradeBand(int level);
    static std::optional<std::string_view> pvpLevelBand(int level);

    // Back to not started (tests).
    static void reset();

    // The manager in the service registry; the game installs one at start-up.
    class Service : public IAnalyticsService {
    public:
        Service() : m_installed(this) {}
        void logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
        void setUserPropertyGold(int64_t gold) override;
        void setUserPropertyCaughtFish(int64_t count) override;
        void setUserPropertyUpgrade(std::string_view propertyName, int level) override;

    private:
        ScopedService<IAnalyticsService> m_installed;
    };

private:
    static void initializeRemoteConfig();
    static void FetchDataAsync();
    static void setUserProperty(std::string_view name, std::string_view value);

    static inline std::atomic<bool> m_initialized{false};
    static inline std::atomic<bool> m_app{false};
};
