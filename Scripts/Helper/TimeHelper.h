#pragma once
// Time texts and countdowns of the game; "now" is the tamper-resistant clock's.
#include <string>
#include <string_view>

#include "Engine/Time/TimeSpan.h"

class TimeHelper {
public:
    // Seconds from now to the moment an invariant date-time text names (negative when past); 0 for an
    // empty or unreadable text.
    static float getRemainSecondFromNow(std::string_view dateTimeText);
    // Whole total hours, then minutes and seconds on two digits: 25:03:09.
    static std::string timeSpan_HHMMSS(Engine::TimeSpan span);
};
