#pragma once
// The game manager's pause and resume reach the device's notifications through this: each call goes to the
// reminder rules of NotificationHelper and from there to the notification manager.
#include "Scripts/Services/IGameNotifications.h"

class GameNotifications : public IGameNotifications {
public:
    // The one the game uses unless a test installs its own.
    static GameNotifications& shared();

    void cancelAllNotify() override;
    void sendDailyReserveNotify(Engine::DateTime time) override;
    void sendAquariumGoldNotify(Engine::DateTime time) override;
    void sendHatcheryGrowthNotify(Engine::DateTime time) override;
    void sendSeasonPass(Engine::DateTime time) override;
    void sendEncourageVisits() override;
};
