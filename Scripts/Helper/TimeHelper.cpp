#include "Scripts/Helper/TimeHelper.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TrustedClock.h"

float TimeHelper::getRemainSecondFromNow(std::string_view dateTimeText) {
    if (dateTimeText.empty()) return 0.0f;
    auto when = Engine::DateTimeText::parseInvariant(dateTimeText);
    if (!when) return 0.0f;
    return static_cast<float>((*when - Engine::TrustedClock::now()).totalSeconds());
}

namespace {
// "00" padding keeps the sign in front: -3 gives "-03".
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%02d", value < 0 ? "-" : "", std::abs(value));
    return text;
}
}  // namespace

std::string TimeHelper::timeSpan_HHMMSS(Engine::TimeSpan span) {
    const long long hours = static_cast<long long>(std::trunc(span.totalHours()));
    return std::to_string(hours) + ":" + twoDigits(span.minutes()) + ":" + twoDigits(span.seconds());
}
