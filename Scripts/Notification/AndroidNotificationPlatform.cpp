/*
 * Turns the game's notification data into a request to Engine::LocalNotifications and passes each
 * cancel and dismiss call straight on to that service. It keeps no state of its own, so one
 * instance can be replaced by another at any time.
 */
#include "Scripts/Notification/AndroidNotificationPlatform.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Notification/NotificationData.h"

void AndroidNotificationPlatform::sendNotification(const NotificationData& data) {
    // The channel id exists only on the Android type, so an iOSNotificationData or a plain
    // NotificationData fails this cast and nothing is scheduled.
    const auto* android = dynamic_cast<const AndroidNotificationData*>(&data);
    if (!android) {
        Corvex::Console::error("InvalidCastException: the notification is not an AndroidNotificationData");
        return;
    }
    Engine::LocalNotification notification;
    notification.channelId = android->channelId;
    notification.title = android->title;
    notification.text = android->body;
    // The interval counts from this moment on the trusted clock: sent at 10:00 with two hours, it
    // fires at 12:00, and repeat makes the same two hours the period.
    notification.fireTime = Engine::TrustedClock::now() + android->interval;
    if (android->repeat) notification.repeatInterval = android->interval;
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    notification.showTimestamp = true;
    notification.showInForeground = false;
    Engine::LocalNotifications::instance().sendNotification(std::move(notification));
}

// For a notification still waiting to fire; dismissNotification is for one already shown.
void AndroidNotificationPlatform::cancelNotification(int id) {
    Engine::LocalNotifications::instance().cancelScheduledNotification(id);
}

void AndroidNotificationPlatform::dismissNotification(int id) {
    Engine::LocalNotifications::instance().cancelDisplayedNotification(id);
}

void AndroidNotificationPlatform::cancelAllScheduledNotifications() {
    Engine::LocalNotifications::instance().cancelAllScheduledNotifications();
}

void AndroidNotificationPlatform::dismissAllDisplayedNotifications() {
    Engine::LocalNotifications::instance().cancelAllDisplayedNotifications();
}

void AndroidNotificationPlatform::cancelAllNotifiCations() { Engine::LocalNotifications::instance().cancelAllNotifications(); }
