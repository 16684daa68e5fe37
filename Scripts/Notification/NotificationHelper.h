#pragma once
// The game's reminders: which exist, when each fires and what it says. The game manager calls
// scheduleOnPause() when the app pauses and cancelOnResume() when it resumes (sendNotifyByPause does either).
// No sender schedules anything while the current scene is "Start" or "Logo". Times are local times of the
// tamper-resistant clock.
#include <optional>

#include "Engine/Time/DateTime.h"

class NotificationHelper {
public:
    static constexpr const char* kChannelId = "channel_01";

    // Cancels all; when pausing, schedules a fresh set from the player modules.
    static void sendNotifyByPause(bool pause);
    static void scheduleOnPause() { sendNotifyByPause(true); }
    static void cancelOnResume() { sendNotifyByPause(false); }

    // The reminder times a pause hands over (each may be none), in the order they are sent.
    struct NotifyTimes {
        std::optional<Engine::DateTime> dailyReserve;
        std::optional<Engine::DateTime> aquariumGold;
        std::optional<Engine::DateTime> hatcheryGrowth;
        std::optional<Engine::DateTime> seasonPass;
    };
    static NotifyTimes collectNotifyTimes();
    static void sendAll(const NotifyTimes& times);

    static void cancelAllNotify();
    static void sendDailyReserveNotify(Engine::DateTime endTime);
    static void sendAquariumGoldNotify(Engine::DateTime endTime);
    static void sendHatcheryGrowthNotify(Engine::DateTime endTime);
    static void sendSeasonPass(Engine::DateTime endTime);
    static void sendEncourageVisits();
    static void sendOpenEventMapNotify(Engine::DateTime openTime);
    static void send(Engine::DateTime endTime, int descId);

    // When a reminder about endTime fires under the settings' threshold rule.
    static Engine::DateTime fireTime(Engine::DateTime endTime);

private:
    static bool isBlockedScene();
};
