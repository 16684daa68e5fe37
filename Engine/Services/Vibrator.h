#pragma once
// Stand-in for the phone's system vibrator service: every request is recorded as a phone would receive it,
// so tests and headless runs can see what the game asked for. Main thread.
#include <string>
#include <vector>

namespace Engine {

class Vibrator {
public:
    enum class eKind { Duration, Pattern, Cancel };
    struct Request {
        eKind kind = eKind::Duration;
        long long milliseconds = 0;       // Duration
        std::vector<long long> pattern;   // Pattern: alternating off and on lengths
        int repeat = -1;                  // Pattern: index to repeat from, -1 plays once
    };

    // Whether the device has a vibrator (true unless a test says otherwise).
    static bool hasVibrator();
    static void setHasVibrator(bool has);

    static void vibrate(long long milliseconds);
    static void vibrate(const std::vector<long long>& pattern, int repeat);
    static void cancel();

    static std::vector<Request> requests();
    static void clearRequests();
};

}  // namespace Engine
