/*
 * Converts between tick counts and calendar dates, and does date arithmetic that stops at the ends
 * of the calendar instead of overflowing. Dates go to ticks through daysFromCivil and come back
 * through civil, which both use the same cumulative month table. Sums are formed in 128 bits and
 * clamped before they are narrowed. Only the local and universal conversions depend on outside
 * state: they ask the installed clock source for its offset.
 */
#include "Engine/Time/DateTime.h"

#include <cmath>

#include "Engine/Time/ClockSource.h"

namespace Engine {

namespace {
// Row 1 is for leap years. Entry month - 1 is the number of days before that month, and entry 12
// is the length of the year, so neighbouring entries differ by a month's length.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int year, int month, int day) {
    int64_t y = year - 1;
    // Counts the leap days of the completed years only; the current year's comes from the table.
    // For 1970-01-01, y is 1969 and 718685 + 492 - 19 + 4 = 719162 days, which is kUnixEpochTicks
    // in days.
    return y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[DateTime::isLeapYear(year)][month - 1] + day - 1;
}

int64_t clampTicks(__int128 t) {
    if (t < 0) return 0;
    if (t > DateTime::kMaxTicks) return DateTime::kMaxTicks;
    return static_cast<int64_t>(t);
}

int64_t roundedMillis(double value, double scale, bool& ok) {
    ok = !std::isnan(value);
    if (!ok) return 0;
    double millis = value * scale;
    // Adding or subtracting a half before cutting sends halves away from zero: 2.5 becomes 3 and
    // -2.5 becomes -3.
    millis = millis >= 0 ? std::floor(millis + 0.5) : std::ceil(millis - 0.5);
    // Anything beyond the whole calendar saturates; keep the cast defined.
    constexpr double kLimit = 4e14;
    // The limit also lets the callers multiply by ticks per millisecond: 4e14 * 10,000 = 4e18
    // still fits 64 bits. Infinite input ends here as well.
    if (millis > kLimit) millis = kLimit;
    if (millis < -kLimit) millis = -kLimit;
    return static_cast<int64_t>(millis);
}
}  // namespace

bool DateTime::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::daysInMonth(int year, int month) {
    // Keeps a bad month from indexing outside the table.
    if (month < 1 || month > 12) return 0;
    const int* table = kDaysBeforeMonth[isLeapYear(year)];
    return table[month] - table[month - 1];
}

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    int64_t ticks = daysFromCivil(year, month, day) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                    minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
                    millisecond * TimeSpan::kTicksPerMillisecond;
    return DateTime(ticks, kind);
}

// Peels off whole 400-year, 100-year, 4-year and single-year blocks, then finds the month in the
// table. What is left of n after the years is the zero-based day of the year.
void DateTime::civil(int& year, int& month, int& day) const {
    int64_t n = m_ticks / TimeSpan::kTicksPerDay;
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year block would otherwise count as a fifth century. For 2000-12-31, n
    // is 146096 within its block and 146096 / 36524 = 4; held at 3, and with y1 held at 3 in the
    // same way, the year comes out as 1600 + 300 + 96 + 3 + 1 = 2000.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* table = kDaysBeforeMonth[isLeapYear(year)];
    int m = 1;
    while (n >= table[m]) ++m;
    month = m;
    day = static_cast<int>(n - table[m - 1] + 1);
}

int DateTime::year() const {
    int y, m, d;
    civil(y, m, d);
    return y;
}

int DateTime::month() const {
    int y, m, d;
    civil(y, m, d);
    return m;
}

int DateTime::day() const {
    int y, m, d;
    civil(y, m, d);
    return d;
}

int DateTime::dayOfYear() const {
    int y, m, d;
    civil(y, m, d);
    return kDaysBeforeMonth[isLeapYear(y)][m - 1] + d;
}

DayOfWeek DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((m_ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::date() const { return DateTime(m_ticks - m_ticks % TimeSpan::kTicksPerDay, m_kind); }

DateTime DateTime::addTicks(int64_t ticks) const {
    return DateTime(clampTicks(static_cast<__int128>(m_ticks) + ticks), m_kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // Subtracts directly rather than adding the negated span, because the smallest 64-bit value
    // has no positive counterpart.
    return DateTime(clampTicks(static_cast<__int128>(m_ticks) - span.ticks()), m_kind);
}

DateTime DateTime::addMilliseconds(double value) const {
    bool ok;
    int64_t ms = roundedMillis(value, 1, ok);
    return ok ? addTicks(ms * TimeSpan::kTicksPerMillisecond) : *this;
}

DateTime DateTime::addSeconds(double value) const {
    bool ok;
    int64_t ms = roundedMillis(value, 1000, ok);
    return ok ? addTicks(ms * TimeSpan::kTicksPerMillisecond) : *this;
}

DateTime DateTime::addMinutes(double value) const {
    bool ok;
    int64_t ms = roundedMillis(value, 60'000, ok);
    return ok ? addTicks(ms * TimeSpan::kTicksPerMillisecond) : *this;
}

DateTime DateTime::addHours(double value) const {
    bool ok;
    int64_t ms = roundedMillis(value, 3'600'000, ok);
    return ok ? addTicks(ms * TimeSpan::kTicksPerMillisecond) : *this;
}

DateTime DateTime::addDays(double value) const {
    bool ok;
    int64_t ms = roundedMillis(value, 86'400'000, ok);
    return ok ? addTicks(ms * TimeSpan::kTicksPerMillisecond) : *this;
}

DateTime DateTime::addMonths(int months) const {
    int y, m, d;
    civil(y, m, d);
    // Months are counted from year 0, so January of year 1 is 12 and anything below lies before
    // the calendar. 2024-01-31 plus one month gives 24289, which splits into year 2024 and month
    // index 1, February, where the day is cut to 29.
    int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    if (total < 12) return minValue().specifyKind(m_kind);
    if (total >= 10000LL * 12) return maxValue().specifyKind(m_kind);
    int ny = static_cast<int>(total / 12);
    int nm = static_cast<int>(total % 12) + 1;
    int nd = d > daysInMonth(ny, nm) ? daysInMonth(ny, nm) : d;
    return DateTime(daysFromCivil(ny, nm, nd) * TimeSpan::kTicksPerDay + m_ticks % TimeSpan::kTicksPerDay, m_kind);
}

DateTime DateTime::addYears(int years) const {
    // Bounds the years first so that years * 12 cannot overflow an int; ten thousand years pass
    // either end anyway.
    if (years > 10000 || years < -10000) return years > 0 ? maxValue().specifyKind(m_kind) : minValue().specifyKind(m_kind);
    return addMonths(years * 12);
}

DateTime DateTime::fromUnixMilliseconds(int64_t milliseconds) {
    return DateTime(clampTicks(static_cast<__int128>(milliseconds) * TimeSpan::kTicksPerMillisecond + kUnixEpochTicks),
                    DateTimeKind::Utc);
}

int64_t DateTime::toUnixMilliseconds() const {
    DateTime utc = m_kind == DateTimeKind::Local ? toUniversalTime() : *this;
    // Each term is divided on its own, so moments before 1970 round down: one tick before the
    // epoch gives -1, not 0.
    return utc.m_ticks / TimeSpan::kTicksPerMillisecond - kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::toLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    int64_t offset = Clocks::source()->utcOffsetTicks(m_ticks);
    return DateTime(clampTicks(static_cast<__int128>(m_ticks) + offset), DateTimeKind::Local);
}

DateTime DateTime::toUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    // Held for both lookups, so they use the same source even if another is installed in between.
    auto source = Clocks::source();
    // The offset belongs to the UTC moment; one refinement settles it except inside a skipped hour.
    int64_t guess = clampTicks(static_cast<__int128>(m_ticks) - source->utcOffsetTicks(m_ticks));
    // Take a zone that goes from +1 to +2 at 01:00 UTC. Local 01:30 read as UTC finds +2 and
    // guesses 23:30 the day before; the offset there is +1, which gives the right 00:30.
    int64_t utc = clampTicks(static_cast<__int128>(m_ticks) - source->utcOffsetTicks(guess));
    return DateTime(utc, DateTimeKind::Utc);
}

}  // namespace Engine
