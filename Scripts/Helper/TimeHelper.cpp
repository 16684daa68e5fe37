/*
 * Turns spans and float seconds into countdown texts. Float input first passes spanOf, which
 * filters out values that read as zero, and then takes the same formatting path as a span. The
 * leading unit is a whole total, so it grows instead of wrapping, while the units after it are
 * components.
 */
#include "Scripts/Helper/TimeHelper.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TrustedClock.h"

float TimeHelper::getRemainSecondFromNow(std::string_view dateTimeText) {
    if (dateTimeText.empty()) return 0.0f;
    auto when = Engine::DateTimeText::parseInvariant(dateTimeText);
    if (!when) return 0.0f;
    // The difference is taken on full-precision times and narrowed to float last, so rounding
    // touches the small result and not two large absolute times.
    return static_cast<float>((*when - Engine::TrustedClock::now()).totalSeconds());
}

namespace {
// "00" padding keeps the sign in front: -3 gives "-03".
std::string twoDigits(long long value) {
    char text[32];
    // The sign is printed apart because a width of 2 would count it, turning -3 into "-3".
    std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "", std::llabs(value));
    return text;
}

// A whole total as a 32-bit integer, truncated toward zero; out of range saturates instead of overflowing.
long long whole(double total) {
    // The limits are compared as doubles before the cast, since casting an out-of-range double to
    // an integer is undefined.
    const double t = std::trunc(total);
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<long long>(t);
}

// The span of float seconds, or none below one second, for NaN or infinity.
std::optional<Engine::TimeSpan> spanOf(float timeSec) {
    if (!std::isfinite(timeSec) || timeSec < 1.0f) return std::nullopt;
    return Engine::TimeSpan::fromSeconds(timeSec);
}
}  // namespace

std::string TimeHelper::timeSpan_DDHH(Engine::TimeSpan time) {
    // 53 hours is about 2.2 days, giving "2 D 5 H"; 24 and a half hours gives "1 D 0 H".
    if (time.totalDays() > 1.0) return std::to_string(whole(time.totalDays())) + " D " + std::to_string(time.hours()) + " H";
    return std::to_string(time.hours()) + " H";
}

std::string TimeHelper::timeSpan_HHMMSS(Engine::TimeSpan time) {
    return std::to_string(whole(time.totalHours())) + ":" + twoDigits(time.minutes()) + ":" + twoDigits(time.seconds());
}

std::string TimeHelper::timeSpan_HHMMSS(float timeSec) {
    auto span = spanOf(timeSec);
    return span ? timeSpan_HHMMSS(*span) : "0:00:00";
}

std::string TimeHelper::timeSpan_HHMM(Engine::TimeSpan time) {
    return std::to_string(whole(time.totalHours())) + ":" + twoDigits(time.minutes());
}

std::string TimeHelper::timeSpan_HHMM(float timeSec) {
    auto span = spanOf(timeSec);
    return span ? timeSpan_HHMM(*span) : "0:00";
}

std::string TimeHelper::timeSpan_MMSS(Engine::TimeSpan time) {
    return std::to_string(whole(time.totalMinutes())) + ":" + twoDigits(time.seconds());
}

std::string TimeHelper::timeSpan_MMSS(float timeSec) {
    auto span = spanOf(timeSec);
    return span ? timeSpan_MMSS(*span) : "0:00";
}

// Minutes may exceed two digits: 65 seconds gives "01:05", 6000 gives "100:00".
std::string TimeHelper::timeSpan_MMSS_00(float timeSec) {
    auto span = spanOf(timeSec);
    if (!span) return "00:00";
    return twoDigits(whole(span->totalMinutes())) + ":" + twoDigits(span->seconds());
}
