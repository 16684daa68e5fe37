/*
 * Decides which reminders are scheduled when the game pauses and at what moment each one fires. A
 * pause clears the old set, gathers end times from the player modules and runs one sender per
 * reminder. Most senders go through send(), which moves the end time by the threshold rule of
 * fireTime() and turns it into a delay; sendAt() then looks up the texts and hands the result to
 * NotificationManager. That manager must have been initialized, or the reminders are dropped
 * there.
 */
#include "Scripts/Notification/NotificationHelper.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Notification/NotificationData.h"
#include "Scripts/Notification/NotificationManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/eTable.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserDailyReserve.h"
#include "Scripts/User/UserHatchery.h"
#include "Scripts/User/UserSeasonPass.h"

namespace {
// Text ids, resolved when a reminder is sent, so one already scheduled keeps the wording it was
// given.
constexpr int kTitle = 2181;
constexpr int kAquariumGoldDesc = 2180;
constexpr int kEncourageVisitsDesc = 2264;
constexpr int kSeasonPassDesc = 2265;
constexpr int kHatcheryTitle = 40059;
constexpr int kHatcheryDesc = 40060;

// Does not check the scene itself, so callers must do so first. The interval is a delay from now,
// not a clock time; the platform adds it to the same trusted clock that the callers subtract.
void sendAt(Engine::TimeSpan interval, int titleId, int descId) {
    AndroidNotificationData data;
    data.channelId = NotificationHelper::kChannelId;
    data.title = LocalManager::instance()->getText(titleId);
    data.body = LocalManager::instance()->getText(descId);
    data.interval = interval;
    data.repeat = false;
    NotificationManager::instance()->sendNotification(data);
}
}  // namespace

bool NotificationHelper::isBlockedScene() {
    const std::string& scene = Engine::Scenes::activeScene();
    return scene == "Start" || scene == "Logo";
}

// Cancelling comes first in both cases, so repeated pauses replace the set instead of piling up
// duplicates. It is not subject to the scene check: a pause in "Logo" still clears everything and
// then schedules nothing.
void NotificationHelper::sendNotifyByPause(bool pause) {
    cancelAllNotify();
    if (!pause) return;
    sendAll(collectNotifyTimes());
}

NotificationHelper::NotifyTimes NotificationHelper::collectNotifyTimes() {
    const User& user = User::instance();
    NotifyTimes times;
    times.dailyReserve = user.userDailyReserve().getNotifyTime();
    times.aquariumGold = user.userAquarium().getNotifyTime();
    times.hatcheryGrowth = user.userHatchery().getNotifyTime();
    times.seasonPass = user.userSeasonPass().getNotifyTime();
    return times;
}

// An absent time skips its reminder. The come-back reminder needs no player data, so it is tried
// on every pause.
void NotificationHelper::sendAll(const NotifyTimes& times) {
    if (times.dailyReserve) sendDailyReserveNotify(*times.dailyReserve);
    if (times.aquariumGold) sendAquariumGoldNotify(*times.aquariumGold);
    if (times.hatcheryGrowth) sendHatcheryGrowthNotify(*times.hatcheryGrowth);
    if (times.seasonPass) sendSeasonPass(*times.seasonPass);
    sendEncourageVisits();
}

void NotificationHelper::cancelAllNotify() { NotificationManager::instance()->cancelAllNotifications(); }

// Compares the end time with thresholdTime hours after midnight of its own day. With example
// settings of 8 for the threshold, 6 for preThresholdHour and 1 for postThresholdDay, an end at
// 03:00 fires at 09:00 the same day, while an end at 08:00 exactly is no longer below the
// threshold and fires at 08:00 the next day.
Engine::DateTime NotificationHelper::fireTime(Engine::DateTime endTime) {
    const auto& settings = GameSettings::instance().notification();
    const Engine::DateTime threshold = endTime.date() + Engine::TimeSpan::fromHours(settings.thresholdTime);
    if (endTime < threshold) return endTime + Engine::TimeSpan::fromHours(settings.preThresholdHour);
    return endTime + Engine::TimeSpan::fromDays(settings.postThresholdDay);
}

void NotificationHelper::send(Engine::DateTime endTime, int descId) {
    if (isBlockedScene()) return;
    sendAt(fireTime(endTime) - Engine::TrustedClock::now(), kTitle, descId);
}

void NotificationHelper::sendDailyReserveNotify(Engine::DateTime endTime) {
    if (isBlockedScene()) return;
    // Worked out and not sent: the game has no daily-reserve reminder.
    (void)(endTime - Engine::TrustedClock::now());
}

void NotificationHelper::sendAquariumGoldNotify(Engine::DateTime endTime) {
    if (isBlockedScene()) return;
    send(endTime, kAquariumGoldDesc);
}

void NotificationHelper::sendHatcheryGrowthNotify(Engine::DateTime endTime) {
    if (isBlockedScene()) return;
    // Skips fireTime(), so this reminder is timed for the very moment growth ends, and it has its
    // own title.
    sendAt(endTime - Engine::TrustedClock::now(), kHatcheryTitle, kHatcheryDesc);
}

void NotificationHelper::sendSeasonPass(Engine::DateTime endTime) {
    if (isBlockedScene()) return;
    const auto& settings = GameSettings::instance().notification();
    const double hoursLeft = (endTime - Engine::TrustedClock::now()).totalHours();
    // Both limits are inclusive. A pass that has already ended gives negative hours, which any
    // minimum of zero or more rejects.
    if (hoursLeft < settings.seasonPassMinLeftHour || hoursLeft > settings.seasonPassMaxLeftHour) return;
    // The pass's end only decides whether to remind; the firing time is worked out from now. A
    // pause at 20:00 with a threshold of 8 and a postThresholdDay of 1 therefore fires at 20:00
    // tomorrow.
    send(Engine::TrustedClock::now(), kSeasonPassDesc);
}

void NotificationHelper::sendEncourageVisits() {
    if (isBlockedScene()) return;
    GameTableManager& tables = GameTableManager::instance();
    // The delay is data: without the tables there is no come-back time to give.
    if (!tables.isLoaded()) {
        Corvex::Console::error(Corvex::FormatArg("NotificationHelper: no data tables, the come-back reminder is not sent"));
        return;
    }
    const int seconds = tables.getCommonIntValue(eCommon::EncourageVisits);
    // The table's delay is added before the threshold rule, so the reminder fires later than that
    // many seconds whenever the settings' shift is positive.
    send(Engine::TrustedClock::now() + Engine::TimeSpan::fromSeconds(seconds), kEncourageVisitsDesc);
}

void NotificationHelper::sendOpenEventMapNotify(Engine::DateTime openTime) {
    if (isBlockedScene()) return;
    (void)(openTime - Engine::TrustedClock::now());
}
