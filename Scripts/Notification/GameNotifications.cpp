/*
 * Forwards the game's notification calls one to one to the static methods of NotificationHelper,
 * which hold the scene checks and the timing rules. The object has no state of its own.
 */
#include "Scripts/Notification/GameNotifications.h"

#include "Scripts/Notification/NotificationHelper.h"

// Made on the first call and kept until the program ends.
GameNotifications& GameNotifications::shared() {
    static GameNotifications s_shared;
    return s_shared;
}

void GameNotifications::cancelAllNotify() { NotificationHelper::cancelAllNotify(); }
void GameNotifications::sendDailyReserveNotify(Engine::DateTime time) { NotificationHelper::sendDailyReserveNotify(time); }
void GameNotifications::sendAquariumGoldNotify(Engine::DateTime time) { NotificationHelper::sendAquariumGoldNotify(time); }
void GameNotifications::sendHatcheryGrowthNotify(Engine::DateTime time) {
    NotificationHelper::sendHatcheryGrowthNotify(time);
}
void GameNotifications::sendSeasonPass(Engine::DateTime time) { NotificationHelper::sendSeasonPass(time); }
void GameNotifications::sendEncourageVisits() { NotificationHelper::sendEncourageVisits(); }
