#pragma once
// A signed length of time in 100-nanosecond ticks. Arithmetic saturates at the ends of the range
// instead of overflowing.
#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 600'000'000;
    static constexpr int64_t kTicksPerHour = 36'000'000'000;
    static constexpr int64_t kTicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan zero() { return TimeSpan(); }
    static constexpr TimeSpan maxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan minValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan fromTicks(int64_t ticks) { return TimeSpan(ticks); }

    // Whole-millisecond spans: the value is rounded to a millisecond, halves away from zero.
    // NaN gives zero; values beyond the range give the nearest end.
    static TimeSpan fromMilliseconds(double value);
    static TimeSpan fromSeconds(double value);
    static TimeSpan fromMinutes(double value);
    static TimeSpan fromHours(double value);
    static TimeSpan fromDays(double value);

    constexpr int64_t ticks() const { return m_ticks; }

    // Components (truncated toward zero, carrying the sign of the span).
    int days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    int hours() const { return static_cast<int>((m_ticks / kTicksPerHour) % 24); }
    int minutes() const { return static_cast<int>((m_ticks / kTicksPerMinute) % 60); }
    int seconds() const { return static_cast<int>((m_ticks / kTicksPerSecond) % 60); }
    int milliseconds() const { return static_cast<int>((m_ticks / kTicksPerMillisecond) % 1000); }

    double totalDays() const { return static_cast<double>(m_ticks) / kTicksPerDay; }
    double totalHours() const { return static_cast<double>(m_ticks) / kTicksPerHour; }
    double totalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
    double totalMilliseconds() const;

    TimeSpan duration() const;
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string toString() const;

private:
    static TimeSpan interval(double value, double scale);

    int64_t m_ticks = 0;
};

}  // namespace Engine
