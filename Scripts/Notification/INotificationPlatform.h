#pragma once
// The device's notification service as the notification manager sees it.
class NotificationData;

class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;
    virtual void sendNotification(const NotificationData& data) = 0;
    virtual void cancelNotification(int id) = 0;
    virtual void dismissNotification(int id) = 0;
    virtual void cancelAllScheduledNotifications() = 0;
    virtual void dismissAllDisplayedNotifications() = 0;
    virtual void cancelAllNotifiCations() = 0;
};
