/*
 * Forwards each call to the service installed at that moment, looked up anew every time, so
 * installing or removing one takes effect from the next call. A call made while none is installed
 * is dropped, not queued, and is not repeated when a service arrives later.
 */
#include "Scripts/Services/GameServices.h"

// Sends empty texts for the parameter's name and value, so the analytics service gets events with
// and without a parameter through the same call.
void GameServices::logEvent(std::string_view name) { logEvent(name, {}, {}); }

void GameServices::logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
    if (auto* service = analytics()) service->logEvent(name, parameterName, parameterValue);
}

void GameServices::setUserPropertyGold(int64_t gold) {
    if (auto* service = analytics()) service->setUserPropertyGold(gold);
}

void GameServices::setUserPropertyCaughtFish(int64_t count) {
    if (auto* service = analytics()) service->setUserPropertyCaughtFish(count);
}

void GameServices::setUserPropertyUpgrade(std::string_view propertyName, int level) {
    if (auto* service = analytics()) service->setUserPropertyUpgrade(propertyName, level);
}

void GameServices::setLeaderboard(long long caughtFishCount) {
    if (auto* service = leaderboard()) service->setLeaderboard(caughtFishCount);
}

void GameServices::playSound(const SoundPlay& play) {
    if (auto* service = sound()) service->play(play);
}

void GameServices::setActiveBgm(bool active) {
    if (auto* service = sound()) service->setActiveBgm(active);
}

void GameServices::setActiveSE(bool active) {
    if (auto* service = sound()) service->setActiveSE(active);
}

// Only passes the flag on: one sent before an ads service is installed has to be sent again
// afterwards.
void GameServices::setNoAds(bool noAds) {
    if (auto* service = ads()) service->setNoAds(noAds);
}
