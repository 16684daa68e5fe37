/*
 * Starts the analytics service and remote config, then passes events and user properties on as
 * text. Startup is a chain of callbacks: dependency check, remote defaults, then the start of a
 * fetch, after which m_initialized is set. Logging calls made while initialized() is false are
 * dropped, not queued. Gold, fish counts and levels are first reduced to band labels, and Service
 * offers the same static functions through an object.
 */
#include "Scripts/Analytics/AnalyticsManager.h"

#include <array>
#include <charconv>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Services/AnalyticsService.h"
#include "Engine/Services/RemoteConfig.h"
#include "Engine/Time/DateTimeText.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Analytics/RemoteKeys.h"

using Corvex::Console;

namespace {

// One step of a band table: upTo is inclusive, and a value takes the first band it fits, so tables
// must be in ascending order.
template <class T>
struct Band {
    T upTo;
    std::string_view label;
};

// Does not check initialized() itself; each caller does so first.
void send(std::string_view name, Engine::AnalyticsService::Parameters parameters) {
    Engine::AnalyticsService::instance().logEvent(name, parameters);
}

// The result argument is only traced; the status in lastFetchInfo() decides whether the fetched
// values are activated.
void FetchComplete(Engine::RemoteConfig::eFetchResult result) {
    using R = Engine::RemoteConfig;
    if (result == R::eFetchResult::Cancelled) Console::trace("Fetch canceled.");
    else if (result == R::eFetchResult::Faulted) Console::trace("Fetch encountered an error.");
    else Console::trace("Fetch completed successfully!");

    const R::FetchInfo info = R::instance().lastFetchInfo();
    switch (info.status) {
        case R::eLastFetchStatus::Success:
            // info is captured by value because the activation may finish after this function has
            // returned.
            R::instance().activate([info](bool) {
                Console::trace("Remote data loaded and ready (last fetch time {0}).",
                               Engine::DateTimeText::toInvariant(info.fetchTime));
            });
            break;
        // Nothing is activated on failure and no new fetch is started here; the reason is only
        // traced.
        case R::eLastFetchStatus::Failure:
            if (info.reason == R::eFetchFailureReason::Throttled)
                Console::trace("Fetch throttled until " + Engine::DateTimeText::toInvariant(info.throttledEndTime));
            else if (info.reason == R::eFetchFailureReason::Error)
                Console::trace("Fetch failed for unknown reason");
            break;
        case R::eLastFetchStatus::Pending: Console::trace("Latest Fetch call still pending."); break;
    }
}

}  // namespace

// The callback runs whether or not the dependencies are available, so a startup step waiting on it
// is not held up by missing analytics.
void AnalyticsManager::initialize(std::function<void()> callback) {
    Console::trace("AnalyticsManager initialize");
    Engine::AnalyticsService::instance().checkAndFixDependencies(
        [callback = std::move(callback)](Engine::eDependencyStatus status) {
            if (status == Engine::eDependencyStatus::Available) {
                // The release store makes the writes before it visible to a thread that reads the
                // flag with acquire order.
                m_app.store(true, std::memory_order_release);
                initializeRemoteConfig();
            } else {
                Console::error("Could not resolve all analytics dependencies: {0}",
                               Engine::dependencyStatusName(status));
            }
            // Remote config finishes through its own callback, so m_initialized may still be false
            // here, and an event logged from this callback may be dropped.
            if (callback) callback();
        });
}

void AnalyticsManager::initializeRemoteConfig() {
    // The defaults go in before the fetch, so the keys have values even if the fetch fails.
    Engine::RemoteConfig::instance().setDefaults(RemoteKeys::defaults(), [] {
        Console::trace("RemoteConfig configured and ready!");
        FetchDataAsync();
        // The fetch has only been started at this point: the flag means that defaults are in place
        // and events may be sent, not that fetched values have arrived.
        m_initialized.store(true, std::memory_order_release);
    });
}

void AnalyticsManager::FetchDataAsync() {
    Console::trace("Fetching data...");
    Engine::RemoteConfig::instance().fetch(0.0, &FetchComplete);
}

// Closes the gate again: later events are dropped until initialize() has run its chain once more.
void AnalyticsManager::reset() {
    m_initialized.store(false, std::memory_order_release);
    m_app.store(false, std::memory_order_release);
}

void AnalyticsManager::logEvent(std::string_view name) {
    if (!initialized()) return;
    send(name, {});
}

void AnalyticsManager::logEvent(std::string_view name, std::string_view parameterName,
                                std::string_view parameterValue) {
    if (!initialized()) return;
    send(name, {{std::string(parameterName), std::string(parameterValue)}});
}

void AnalyticsManager::logEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    if (!initialized()) return;
    // std::to_chars writes the shortest text that reads back as the same double, with a point in
    // every locale: 0.5 becomes "0.5". That takes at most 24 characters, so 32 are enough. No
    // terminating zero is written, hence the string built from the range up to end.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, parameterValue).ptr;
    send(name, {{std::string(parameterName), std::string(text, end)}});
}

// The number travels as decimal text, 250 as "250", like the other parameter types.
void AnalyticsManager::logEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) {
    if (!initialized()) return;
    send(name, {{std::string(parameterName), std::to_string(parameterValue)}});
}

// Without this overload an int argument would be ambiguous, since it converts equally well to
// double and to int64_t.
void AnalyticsManager::logEvent(std::string_view name, std::string_view parameterName, int parameterValue) {
    logEvent(name, parameterName, static_cast<int64_t>(parameterValue));
}

void AnalyticsManager::setUserProperty(std::string_view name, std::string_view value) {
    if (!initialized()) return;
    Engine::AnalyticsService::instance().setUserProperty(name, value);
}

// 1000 still falls in Gold_1000, 1001 goes to Gold_5000, and anything over 200000 gets the open
// label. Zero and negative amounts land in the first band, so there is always a label.
std::string_view AnalyticsManager::goldBucket(int64_t gold) {
    static constexpr std::array<Band<int64_t>, 8> kBands{{{1000, eAnalyticsUserProperty::Gold_1000},
                                                          {5000, eAnalyticsUserProperty::Gold_5000},
                                                          {10000, eAnalyticsUserProperty::Gold_10000},
                                                          {30000, eAnalyticsUserProperty::Gold_30000},
                                                          {50000, eAnalyticsUserProperty::Gold_50000},
                                                          {70000, eAnalyticsUserProperty::Gold_70000},
                                                          {100000, eAnalyticsUserProperty::Gold_100000},
                                                          {200000, eAnalyticsUserProperty::Gold_200000}}};
    for (const auto& band : kBands)
        if (gold <= band.upTo) return band.label;
    return eAnalyticsUserProperty::Gold_200000Plus;
}

// Works like goldBucket(): 50 gives FishCount_50, 51 gives FishCount_100, and 1001 gives
// FishCount_1000Plus.
std::string_view AnalyticsManager::caughtFishBucket(int64_t count) {
    static constexpr std::array<Band<int64_t>, 8> kBands{{{5, eAnalyticsUserProperty::FishCount_5},
                                                          {10, eAnalyticsUserProperty::FishCount_10},
                                                          {20, eAnalyticsUserProperty::FishCount_20},
                                                          {50, eAnalyticsUserProperty::FishCount_50},
                                                          {100, eAnalyticsUserProperty::FishCount_100},
                                                          {200, eAnalyticsUserProperty::FishCount_200},
                                                          {500, eAnalyticsUserProperty::FishCount_500},
                                                          {1000, eAnalyticsUserProperty::FishCount_1000}}};
    for (const auto& band : kBands)
        if (count <= band.upTo) return band.label;
    return eAnalyticsUserProperty::FishCount_1000Plus;
}

// Has no open band at the top: level 4 gives Level_10 and 60 gives Level_60, but 61 gives nullopt.
// Levels below 2 also get Level_2.
std::optional<std::string_view> AnalyticsManager::upgradeBand(int level) {
    static constexpr std::array<Band<int>, 8> kBands{{{2, eAnalyticsUserProperty::Level_2},
                                                      {3, eAnalyticsUserProperty::Level_3},
                                                      {10, eAnalyticsUserProperty::Level_10},
                                                      {20, eAnalyticsUserProperty::Level_20},
                                                      {30, eAnalyticsUserProperty::Level_30},
                                                      {40, eAnalyticsUserProperty::Level_40},
                                                      {50, eAnalyticsUserProperty::Level_50},
                                                      {60, eAnalyticsUserProperty::Level_60}}};
    for (const auto& band : kBands)
        if (level <= band.upTo) return band.label;
    return std::nullopt;
}

// The labels name both ends, yet only the upper one is tested, so each lower end follows from the
// band before it: 10 gives Level_1_To_10, 11 gives Level_11_To_30. Above 120 there is no band, and
// 0 or less falls in the first.
std::optional<std::string_view> AnalyticsManager::pvpLevelBand(int level) {
    static constexpr std::array<Band<int>, 7> kBands{{{10, eAnalyticsParameterValue::Level_1_To_10},
                                                      {30, eAnalyticsParameterValue::Level_11_To_30},
                                                      {50, eAnalyticsParameterValue::Level_31_To_50},
                                                      {80, eAnalyticsParameterValue::Level_51_To_80},
                                                      {100, eAnalyticsParameterValue::Level_81_To_100},
                                                      {110, eAnalyticsParameterValue::Level_101_To_110},
                                                      {120, eAnalyticsParameterValue::Level_111_To_120}}};
    for (const auto& band : kBands)
        if (level <= band.upTo) return band.label;
    return std::nullopt;
}

void AnalyticsManager::setUserPropertyGold(int64_t gold) {
    setUserProperty(eAnalyticsUserPropertyName::UserGold, goldBucket(gold));
}

void AnalyticsManager::setUserPropertyCaughtFish(int64_t count) {
    setUserProperty(eAnalyticsUserPropertyName::UserCaughtFish, caughtFishBucket(count));
}

// Above level 60 there is no band and nothing is sent, so the property keeps the value it had.
void AnalyticsManager::setUserPropertyUpgrade(std::string_view propertyName, int level) {
    if (auto band = upgradeBand(level)) setUserProperty(propertyName, *band);
}

// Level 45 is logged as Level_31_To_50; a level above 120 logs no event at all.
void AnalyticsManager::logUserPVPPlayLevelEvent(int level) {
    if (auto band = pvpLevelBand(level))
        logEvent(eAnalyticsEvent::EventPVPPlay, eAnalyticsParameter::PlayUserLevelCount, *band);
}

void AnalyticsManager::Service::logEvent(std::string_view name, std::string_view parameterName,
                                         std::string_view parameterValue) {
    // An empty parameter name selects the event without parameters, and the value is then ignored.
    if (parameterName.empty()) AnalyticsManager::logEvent(name);
    else AnalyticsManager::logEvent(name, parameterName, parameterValue);
}
// This and the forwards below go through the static functions, so the initialized() check and the
// bands apply to callers of the service too.
void AnalyticsManager::Service::setUserPropertyGold(int64_t gold) { AnalyticsManager::setUserPropertyGold(gold); }
void AnalyticsManager::Service::setUserPropertyCaughtFish(int64_t count) {
    AnalyticsManager::setUserPropertyCaughtFish(count);
}
void AnalyticsManager::Service::setUserPropertyUpgrade(std::string_view propertyName, int level) {
    AnalyticsManager::setUserPropertyUpgrade(propertyName, level);
}
