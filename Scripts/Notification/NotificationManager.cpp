/*
 * Sets up the device's notification service and then stands between the game and the platform
 * object that talks to it. The platform pointer doubles as the initialized flag: each request
 * tests it and does nothing while it is null. Requests made before initialize() are not stored for
 * later.
 */
#include "Scripts/Notification/NotificationManager.h"

#include "Engine/Services/LocalNotifications.h"
#include "Scripts/Notification/AndroidNotificationPlatform.h"

// The id must stay equal to NotificationHelper::kChannelId, since Android 8 and later do not show
// a notification whose channel is unregistered.
NotificationChannel NotificationManager::defaultChannel() {
    return NotificationChannel("channel_01", "Default_Channel", "Generic notifications");
}

void NotificationManager::initialize(const std::vector<NotificationChannel>& channels) {
    auto& device = Engine::LocalNotifications::instance();
    // The service is started before any channel is registered with it.
    device.initialize();
    for (const auto& channel : channels) {
        Engine::NotificationChannelInfo info;
        info.id = channel.Id;
        info.name = channel.Name;
        info.description = channel.Description;
        // Style and Privacy go over as bare numbers, so the enum values themselves are the
        // contract with the service.
        info.importance = static_cast<int>(channel.Style);
        info.canBypassDnd = channel.HighPriority;
        info.canShowBadge = channel.ShowsBadge;
        info.enableLights = channel.ShowLights;
        info.enableVibration = channel.Vibrates;
        info.vibrationPattern.assign(channel.VibrationPattern.begin(), channel.VibrationPattern.end());
        info.lockScreenVisibility = static_cast<int>(channel.Privacy);
        device.registerChannel(info);
    }
    // Made only after the channels are registered, so isInitialized() also means that this loop
    // has finished. An empty channel list still gets a platform.
    m_platform = std::make_unique<AndroidNotificationPlatform>();
    // Clears what an earlier run of the game left behind; the next pause schedules a fresh set.
    m_platform->cancelAllNotifiCations();
}

void NotificationManager::sendNotification(const NotificationData& data) {
    if (m_platform) m_platform->sendNotification(data);
}

void NotificationManager::cancelNotification(int notificationId) {
    if (m_platform) m_platform->cancelNotification(notificationId);
}

void NotificationManager::dismissNotification(int notificationId) {
    if (m_platform) m_platform->dismissNotification(notificationId);
}

void NotificationManager::cancelAllScheduledNotifications() {
    if (m_platform) m_platform->cancelAllScheduledNotifications();
}

void NotificationManager::dismissAllDisplayedNotifications() {
    if (m_platform) m_platform->dismissAllDisplayedNotifications();
}

void NotificationManager::cancelAllNotifications() {
    if (m_platform) m_platform->cancelAllNotifiCations();
}
