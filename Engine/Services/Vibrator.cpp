/*
 * Keeps a log of vibration calls shared by the whole process. The vibrate and cancel calls build a
 * request and pass it to record(), which appends it under the mutex; requests() hands back a copy
 * and clearRequests() empties the log.
 */
#include "Engine/Services/Vibrator.h"

#include <mutex>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

struct VibratorState {
    std::mutex mutex;
    bool hasVibrator = true;
    std::vector<Vibrator::Request> requests;
};

VibratorState& state() {
    // Built on first use, so it is ready even for a call made during static initialization.
    static VibratorState s;
    return s;
}

void record(Vibrator::Request request) {
    std::lock_guard lock(state().mutex);
    if (!state().hasVibrator) return;  // a phone without one ignores the calls
    state().requests.push_back(std::move(request));
}

}  // namespace

bool Vibrator::hasVibrator() {
    std::lock_guard lock(state().mutex);
    return state().hasVibrator;
}

// Affects later calls only; requests already recorded stay.
void Vibrator::setHasVibrator(bool has) {
    std::lock_guard lock(state().mutex);
    state().hasVibrator = has;
}

void Vibrator::vibrate(long long milliseconds) { record({eKind::Duration, milliseconds, {}, -1}); }

// With three entries, repeat may be -1 to 2; an empty pattern passes only with -1.
void Vibrator::vibrate(const std::vector<long long>& pattern, int repeat) {
    // The phone refuses a repeat index outside the pattern.
    if (repeat < -1 || repeat >= static_cast<int>(pattern.size())) {
        Log::error("Vibrator: repeat index " + std::to_string(repeat) + " is outside the pattern");
        return;
    }
    record({eKind::Pattern, 0, pattern, repeat});
}

void Vibrator::cancel() { record({eKind::Cancel, 0, {}, -1}); }

std::vector<Vibrator::Request> Vibrator::requests() {
    std::lock_guard lock(state().mutex);
    return state().requests;
}

void Vibrator::clearRequests() {
    std::lock_guard lock(state().mutex);
    state().requests.clear();
}

}  // namespace Engine
