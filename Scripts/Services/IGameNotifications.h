#pragma once
// The local notifications the game flow schedules when the app goes to the background. The game's own
// (GameNotifications, through NotificationHelper) is used unless a test installs another in GameManager.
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
