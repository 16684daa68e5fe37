#pragma once
// What the clocks read: the device's wall clock, a monotonic clock and the local zone's offset.
// The system source is installed by default; tests install a ManualClockSource and move it by hand.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "Engine/Time/DateTime.h"

namespace Engine {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // The device's wall clock in UTC ticks; the player may set it to anything.
    virtual int64_t utcTicks() = 0;
    // 100-ns ticks of a clock that only runs forward and does not follow the wall clock.
    virtual int64_t monotonicTicks() = 0;
    // Local time minus UTC at the given UTC moment.
    virtual int64_t utcOffsetTicks(int64_t utcTicks) = 0;
};

class SystemClockSource final : public ClockSource {
public:
    int64_t utcTicks() override;
    int64_t monotonicTicks() override;
    int64_t utcOffsetTicks(int64_t utcTicks) override;
};

// A clock that moves only when told. advance() moves both clocks; setDeviceTime() jumps the wall clock
// alone, as a player changing the phone's date does.
class ManualClockSource final : public ClockSource {
public:
    explicit ManualClockSource(DateTime utcNow, TimeSpan utcOffset = TimeSpan());

    int64_t utcTicks() override { return m_utc.load(); }
    int64_t monotonicTicks() override { return m_monotonic.load(); }
    int64_t utcOffsetTicks(int64_t) override { return m_offset.load(); }

    void advance(TimeSpan span);
    void setDeviceTime(DateTime utcNow);
    void setUtcOffset(TimeSpan offset) { m_offset = offset.ticks(); }

private:
    std::atomic<int64_t> m_utc;
    std::atomic<int64_t> m_monotonic{0};
    std::atomic<int64_t> m_offset;
};

// A device whose clock was set to a given moment when this source was made: from there both clocks run
// in real time, in the system's zone. A scripted or test run starts every launch on the same date this way
// while timers still run as they do on a phone.
class StartedClockSource final : public ClockSource {
public:
    explicit StartedClockSource(DateTime utcStart);

    int64_t utcTicks() override;
    int64_t monotonicTicks() override { return m_system.monotonicTicks(); }
    int64_t utcOffsetTicks(int64_t utcTicks) override { return m_system.utcOffsetTicks(utcTicks); }

private:
    SystemClockSource m_system;
    int64_t m_startUtc;
    int64_t m_startMonotonic;
};

class Clocks {
public:
    static std::shared_ptr<ClockSource> source();
    // An empty pointer puts the system source back.
    static void setSource(std::shared_ptr<ClockSource> source);
};

}  // namespace Engine
