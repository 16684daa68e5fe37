#pragma once
// The local notifications the game flow schedules when the app goes to the background. The platform
// services implement it (NotificationHelper) and install it in GameManager; until one is installed the
// game flow schedules nothing.
#include "Engine/Time/DateTime.h"

class IGameNotifications {
public:
    virtual ~IGameNotifications() = default;
    // Cancels every pending local notification.
    virtual void cancelAllNotify() = 0;
    virtual void sendDailyReserveNotify(Engine::DateTime time) = 0;
    virtual void sendAquariumGoldNotify(Engine::DateTime time) = 0;
    virtual void sendHatcheryGrowthNotify(Engine::DateTime time) = 0;
    virtual void sendSeasonPass(Engine::DateTime time) = 0;
    // The come-back reminder.
    virtual void sendEncourageVisits() = 0;
};
