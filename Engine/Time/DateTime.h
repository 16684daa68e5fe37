#pragma once
// A moment as 64-bit ticks of 100 ns since 0001-01-01 00:00, with the kind of clock it was read on.
// Values stay inside 0001-01-01 .. 9999-12-31 23:59:59.9999999: arithmetic past either end gives that end.
#include <compare>
#include <cstdint>
#include <optional>

#include "Engine/Time/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_ticks(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)), m_kind(kind) {}

    // None when a part is out of its range (month 13, February 30, hour 24, ...).
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime minValue() { return DateTime(); }
    static constexpr DateTime maxValue() { return DateTime(kMaxTicks); }

    // Milliseconds since 1970-01-01 UTC. A local value is converted to UTC first, an unspecified one is
    // taken as UTC. fromUnixMilliseconds gives a UTC value.
    static DateTime fromUnixMilliseconds(int64_t milliseconds);
    int64_t toUnixMilliseconds() const;

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);  // 0 for a month outside 1..12

    constexpr int64_t ticks() const { return m_ticks; }
    constexpr DateTimeKind kind() const { return m_kind; }

    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const;
    int hour() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerHour % 24); }
    int minute() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerMinute % 60); }
    int second() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerMillisecond % 1000); }
    DayOfWeek dayOfWeek() const;
    DateTime date() const;  // midnight of the same day, same kind
    TimeSpan timeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }

    // Fractional amounts are rounded to whole milliseconds, halves away from zero; NaN adds nothing.
    DateTime addTicks(int64_t ticks) const;
    DateTime addMilliseconds(double value) const;
    DateTime addSeconds(double value) const;
    DateTime addMinutes(double value) const;
    DateTime addHours(double value) const;
    DateTime addDays(double value) const;
    // The day is clamped to the length of the target month (Jan 31 + 1 month = Feb 28/29).
    DateTime addMonths(int months) const;
    DateTime addYears(int years) const;

    DateTime operator+(TimeSpan span) const { return addTicks(span.ticks()); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }

    // Comparisons look at the ticks only, as the kind does not move the moment on its own.
    constexpr bool operator==(const DateTime& o) const { return m_ticks == o.m_ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& o) const { return m_ticks <=> o.m_ticks; }

    DateTime specifyKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }
    // Conversions use the local offset of the installed clock source. An unspecified value is taken as
    // UTC by toLocalTime and as local by toUniversalTime.
    DateTime toLocalTime() const;
    DateTime toUniversalTime() const;

private:
    void civil(int& year, int& month, int& day) const;

    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
