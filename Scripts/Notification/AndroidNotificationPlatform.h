#pragma once
// Notifications on the device's notification service, with the game's icons.
#include "Scripts/Notification/INotificationPlatform.h"

class AndroidNotificationPlatform : public INotificationPlatform {
public:
    static constexpr const char* kSmallIcon = "icon_small";
    static constexpr const char* kLargeIcon = "icon_large";

    // Only AndroidNotificationData is sent; anything else is refused with an error line.
    void sendNotification(const NotificationData& data) override;
    void cancelNotification(int id) override;
    void dismissNotification(int id) override;
    void cancelAllScheduledNotifications() override;
    void dismissAllDisplayedNotifications() override;
    void cancelAllNotifiCations() override;
};
