#pragma once
// Vibration back ends: the do-nothing default and the Android one over the system vibrator. Lengths are
// milliseconds; a pattern alternates off and on lengths and repeats from `repeat` (-1: once).
#include <vector>

namespace Corvex {

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void vibrate(long long duration) { (void)duration; }
    virtual void vibrate(const std::vector<long long>& pattern, int repeat) { (void)pattern, (void)repeat; }
    virtual void cancel() {}
};

class VibrationAndroid : public Vibration {
public:
    void vibrate(long long duration) override;
    void vibrate(const std::vector<long long>& pattern, int repeat) override;
    void cancel() override;
};

// The Android system vibrator service, taken once from the current activity.
class VibrationAndroidObject {
public:
    static void vibrate(long long duration);
    static void vibrate(const std::vector<long long>& pattern, int repeat);
    static void cancel();
};

}  // namespace Corvex
