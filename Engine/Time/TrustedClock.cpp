/*
 * Computes the current time as an anchored UTC reading plus the monotonic time passed since. One
 * process-wide State, guarded by its mutex, holds the anchor pair, its source and the session
 * flag. startSession, set and a first read write the anchor; endSession leaves it in place, so
 * utcNow keeps counting from it.
 */
#include "Engine/Time/TrustedClock.h"

#include <memory>
#include <mutex>

#include "Engine/Time/ClockSource.h"

namespace Engine {

namespace {
struct State {
    std::mutex mutex;
    bool anchored = false;
    bool inSession = false;
    int64_t anchorUtc = 0;
    int64_t anchorMonotonic = 0;
    // The source the anchor was read from: a different source has a different monotonic origin.
    std::shared_ptr<ClockSource> source;
};

State& state() {
    static State s;
    return s;
}

// The caller must hold the state's mutex. The UTC and monotonic values form a pair and must be
// replaced together: with anchors 1000 and 50, a monotonic reading of 80 yields 1030.
void anchor(State& s, const std::shared_ptr<ClockSource>& source, int64_t utcTicks) {
    s.anchored = true;
    s.anchorUtc = utcTicks;
    s.anchorMonotonic = source->monotonicTicks();
    s.source = source;
}
}  // namespace

void TrustedClock::startSession() {
    State& s = state();
    auto source = Clocks::source();
    std::lock_guard lock(s.mutex);
    anchor(s, source, source->utcTicks());
    s.inSession = true;
}

void TrustedClock::endSession() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.inSession = false;
}

bool TrustedClock::inSession() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.inSession;
}

DateTime TrustedClock::utcNow() {
    State& s = state();
    auto source = Clocks::source();
    std::lock_guard lock(s.mutex);
    // After endSession the anchor still stands, so a read then skips this branch and does not
    // reopen the session.
    if (!s.anchored || s.source != source) {
        anchor(s, source, source->utcTicks());
        s.inSession = true;
    }
    int64_t elapsed = source->monotonicTicks() - s.anchorMonotonic;
    // A monotonic reading below the anchor counts as no time passed, so the result never falls
    // before the anchored moment.
    if (elapsed < 0) elapsed = 0;
    return DateTime(s.anchorUtc, DateTimeKind::Utc).addTicks(elapsed);
}

DateTime TrustedClock::now() { return utcNow().toLocalTime(); }

// Moves the anchor but leaves the session flag as it was.
void TrustedClock::set(DateTime utcNow) {
    State& s = state();
    auto source = Clocks::source();
    std::lock_guard lock(s.mutex);
    // An unspecified moment is taken as UTC, as the name says.
    anchor(s, source, utcNow.kind() == DateTimeKind::Local ? utcNow.toUniversalTime().ticks() : utcNow.ticks());
}

void TrustedClock::reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.anchored = false;
    s.inSession = false;
    s.source.reset();
}

}  // namespace Engine
