#pragma once
// Where the player model finds its neighbours: the game flow, the UI shell's window openers, and the
// analytics, games-service and sound calls beyond PlatformCalls. Each neighbour installs itself when it
// starts and uninstalls when it goes; until then the lookups answer none and the calls are recorded
// (tests read the record) and do nothing else.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IGameFlow;
class IGameUIManager;

class GameServices {
public:
    static IGameFlow* gameFlow();
    static void setGameFlow(IGameFlow* flow);
    static IGameUIManager* uiManager();
    static void setUIManager(IGameUIManager* manager);

    struct AnalyticsEvent {
        std::string name;
        std::string parameterName;  // empty for an event without a parameter
        std::string parameterValue;
        bool operator==(const AnalyticsEvent&) const = default;
    };
    struct UserProperty {
        std::string name;
        std::string value;
        bool operator==(const UserProperty&) const = default;
    };
    struct Record {
        std::vector<AnalyticsEvent> events;
        std::vector<UserProperty> userProperties;
        std::vector<long long> leaderboard;
        std::vector<bool> bgm;
        std::vector<bool> se;
    };

    // AnalyticsManager.logEvent
    static void logEvent(std::string_view name);
    static void logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);
    // AnalyticsManager.setUserPropertyUpgrade: the label of the level's band; above 60 nothing is set.
    static void setUserPropertyUpgrade(std::string_view propertyName, int level);
    static std::optional<std::string_view> upgradeBand(int level);
    // GameSocialManager.setLeaderboard
    static void setLeaderboard(long long caughtFishCount);
    // SoundManager.setActiveBgm / setActiveSE
    static void setActiveBgm(bool active);
    static void setActiveSE(bool active);

    using LogEvent = std::function<void(const AnalyticsEvent&)>;
    using SetUserProperty = std::function<void(const UserProperty&)>;
    using SetLeaderboard = std::function<void(long long)>;
    using SetActiveChannel = std::function<void(bool isBgm, bool active)>;
    // An empty function goes back to recording.
    static void install(LogEvent logEvent, SetUserProperty setUserProperty);
    static void install(SetLeaderboard setLeaderboard);
    static void install(SetActiveChannel setActiveChannel);

    static const Record& record();
    static void clearRecord();
};
