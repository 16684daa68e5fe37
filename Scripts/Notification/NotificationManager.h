#pragma once
// Registers the notification channels once and forwards every request to the device's platform; before
// initialize() every request is ignored.
#include <memory>
#include <vector>

#include "Corvex/Pattern/MonoSingleton.h"
#include "Scripts/Notification/INotificationPlatform.h"
#include "Scripts/Notification/NotificationChannel.h"

class NotificationData;

class NotificationManager : public Corvex::MonoSingleton<NotificationManager> {
public:
    void initialize(const std::vector<NotificationChannel>& channels);
    bool isInitialized() const { return m_platform != nullptr; }

    void sendNotification(const NotificationData& data);
    void cancelNotification(int notificationId);
    void dismissNotification(int notificationId);
    void cancelAllScheduledNotifications();
    void dismissAllDisplayedNotifications();
    void cancelAllNotifications();

    // The channel the game registers at start-up.
    static NotificationChannel defaultChannel();

private:
    std::unique_ptr<INotificationPlatform> m_platform;
};
