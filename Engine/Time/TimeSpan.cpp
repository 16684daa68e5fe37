/*
 * Builds, combines and prints lengths of time held as one signed 64-bit tick count. The double
 * factories all pass through interval, which rounds to whole milliseconds before scaling to ticks.
 * Constructor, sum, difference and negation pin a result that does not fit to the nearest end of
 * the range, so no signed overflow can happen here.
 */
#include "Engine/Time/TimeSpan.h"

#include <cmath>
#include <cstdio>

namespace Engine {

namespace {
// A sum overflows only when both operands have the same sign, so the sign of b alone tells which
// end was passed.
int64_t saturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}
}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Summed in 128 bits: any int inputs fit; the result saturates.
    __int128 t = static_cast<__int128>(days) * kTicksPerDay + static_cast<__int128>(hours) * kTicksPerHour +
                 static_cast<__int128>(minutes) * kTicksPerMinute + static_cast<__int128>(seconds) * kTicksPerSecond +
                 static_cast<__int128>(milliseconds) * kTicksPerMillisecond;
    if (t > INT64_MAX) t = INT64_MAX;
    if (t < INT64_MIN) t = INT64_MIN;
    m_ticks = static_cast<int64_t>(t);
}

// Scale is the number of milliseconds in one unit of value. 1.5 seconds gives 1500 ms and
// 15,000,000 ticks; -2.5 ms becomes ceil(-3.0), so -3 ms.
TimeSpan TimeSpan::interval(double value, double scale) {
    if (std::isnan(value)) return TimeSpan();
    double millis = value * scale;
    millis = millis >= 0 ? std::floor(millis + 0.5) : std::ceil(millis - 0.5);
    // The range is checked while the value is still a double, because casting one that does not
    // fit into int64_t is undefined. Infinities end in these two returns as well.
    constexpr double kMaxMillis = static_cast<double>(INT64_MAX / kTicksPerMillisecond);
    if (millis >= kMaxMillis) return maxValue();
    if (millis <= -kMaxMillis) return minValue();
    return TimeSpan(static_cast<int64_t>(millis) * kTicksPerMillisecond);
}

TimeSpan TimeSpan::fromMilliseconds(double value) { return interval(value, 1); }
TimeSpan TimeSpan::fromSeconds(double value) { return interval(value, 1000); }
TimeSpan TimeSpan::fromMinutes(double value) { return interval(value, 60'000); }
TimeSpan TimeSpan::fromHours(double value) { return interval(value, 3'600'000); }
TimeSpan TimeSpan::fromDays(double value) { return interval(value, 86'400'000); }

double TimeSpan::totalMilliseconds() const { return static_cast<double>(m_ticks) / kTicksPerMillisecond; }

TimeSpan TimeSpan::duration() const { return m_ticks < 0 ? -*this : *this; }

// The lowest count has no positive counterpart in 64 bits, so it becomes the highest one;
// duration() relies on this too.
TimeSpan TimeSpan::operator-() const { return TimeSpan(m_ticks == INT64_MIN ? INT64_MAX : -m_ticks); }

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(saturatingAdd(m_ticks, other.m_ticks)); }

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t r;
    // A difference overflows only when the operands have opposite signs, so subtracting a negative
    // span passes the top and a positive one the bottom.
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &r)) r = other.m_ticks < 0 ? INT64_MAX : INT64_MIN;
    return TimeSpan(r);
}

std::string TimeSpan::toString() const {
    // Magnitude in unsigned form so the most negative span prints too.
    uint64_t t = m_ticks < 0 ? 0 - static_cast<uint64_t>(m_ticks) : static_cast<uint64_t>(m_ticks);
    uint64_t days = t / kTicksPerDay;
    uint64_t rest = t % kTicksPerDay;
    unsigned h = static_cast<unsigned>(rest / kTicksPerHour);
    unsigned m = static_cast<unsigned>(rest / kTicksPerMinute % 60);
    unsigned s = static_cast<unsigned>(rest / kTicksPerSecond % 60);
    unsigned frac = static_cast<unsigned>(rest % kTicksPerSecond);
    char buf[64];
    int n = 0;
    if (m_ticks < 0) buf[n++] = '-';
    // Days are left out when zero, and so is the fraction below. 900,615,000,000 ticks print as
    // 1.01:01:01.5000000.
    if (days) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", h, m, s);
    if (frac) std::snprintf(buf + n, sizeof buf - n, ".%07u", frac);
    return buf;
}

}  // namespace Engine
