/*
 * Routes sound, user property and no-ads calls to installed handlers, and stores the arguments in
 * a record while a handler is absent. Each call checks its own handler, so some kinds can be
 * forwarded while others are recorded. All of it shares one state object.
 */
#include "Scripts/User/PlatformCalls.h"

namespace {
struct State {
    PlatformCalls::PlaySound playSound;
    PlatformCalls::SetUserPropertyGold setGold;
    PlatformCalls::SetUserPropertyCaughtFish setCaughtFish;
    PlatformCalls::SetNoAds setNoAds;
    PlatformCalls::Record record;
};
State& state() {
    // Built on first use, so calls made during static initialisation also find it ready.
    static State s;
    return s;
}
}  // namespace

void PlatformCalls::playSound(const SoundPlay& play) {
    if (state().playSound) state().playSound(play);
    else state().record.sounds.push_back(play);
}

void PlatformCalls::setUserPropertyGold(int64_t gold) {
    if (state().setGold) state().setGold(gold);
    else state().record.goldProperties.push_back(gold);
}

void PlatformCalls::setUserPropertyCaughtFish(int64_t count) {
    if (state().setCaughtFish) state().setCaughtFish(count);
    else state().record.caughtFishProperties.push_back(count);
}

void PlatformCalls::setNoAds(bool noAds) {
    if (state().setNoAds) state().setNoAds(noAds);
    else state().record.noAds.push_back(noAds);
}

// Calls recorded earlier are not replayed to the new handler; installing an empty one returns to
// recording.
void PlatformCalls::install(PlaySound playSound) { state().playSound = std::move(playSound); }

void PlatformCalls::install(SetUserPropertyGold setGold, SetUserPropertyCaughtFish setCaughtFish) {
    state().setGold = std::move(setGold);
    state().setCaughtFish = std::move(setCaughtFish);
}

void PlatformCalls::install(SetNoAds setNoAds) { state().setNoAds = std::move(setNoAds); }

const PlatformCalls::Record& PlatformCalls::record() { return state().record; }

// Empties the record only; installed handlers stay.
void PlatformCalls::clearRecord() { state().record = {}; }
