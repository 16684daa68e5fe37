#pragma once
// The clock every wall-clock decision of the game reads. A session reads the device clock once, at its
// start, and from then on runs with the monotonic clock, so changing the device's date or time during a
// session does not move it. Ending a session (the app is paused) lets the next start read the device
// clock again; between sessions it keeps running from the last reading.
#include "Engine/Time/DateTime.h"

namespace Engine {

class TrustedClock {
public:
    static void startSession();
    static void endSession();
    static bool inSession();

    // Local time. Read before any session, it starts one.
    static DateTime now();
    static DateTime utcNow();

    // Anchors the clock at a known UTC moment (a server's answer, a test); it runs on from there.
    static void set(DateTime utcNow);
    // Forgets the anchor and the session (tests).
    static void reset();
};

}  // namespace Engine
