#pragma once
// The phone's local notification service, done locally: channels are registered in memory, scheduled
// notifications are kept in "notifications.json" in the data folder (so they outlive the process, as on a
// phone) until they are cancelled. One that is due counts as displayed until it is dismissed.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Engine {

struct NotificationChannelInfo {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    std::vector<long long> vibrationPattern;
    int lockScreenVisibility = 1;
};

struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
    bool showTimestamp = false;
    bool showInForeground = false;
};

class LocalNotifications {
public:
    static constexpr const char* kFile = "notifications.json";

    static LocalNotifications& instance();

    void initialize() { m_initialized = true; }
    bool isInitialized() const { return m_initialized; }
    void registerChannel(const NotificationChannelInfo& channel);
    const std::vector<NotificationChannelInfo>& channels() const { return m_channels; }

    // The new notification's id; 0 (with an error line) when the channel is unknown or it could not be kept.
    int sendNotification(LocalNotification notification);
    void cancelScheduledNotification(int id);
    void cancelDisplayedNotification(int id);
    void cancelAllScheduledNotifications();
    void cancelAllDisplayedNotifications();
    void cancelAllNotifications();

    // Every kept notification, by fire time.
    std::vector<LocalNotification> all() const;
    // The kept notifications of a file (the tool reads another player's folder); none when it is damaged.
    static std::optional<std::vector<LocalNotification>> readFile(const std::string& path);

    void reset();

private:
    LocalNotifications() = default;
    std::vector<LocalNotification> load() const;
    bool save(const std::vector<LocalNotification>& notifications) const;

    bool m_initialized = false;
    std::vector<NotificationChannelInfo> m_channels;
};

}  // namespace Engine
