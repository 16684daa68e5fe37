#pragma once
// Time-remaining texts and countdowns of the game; "now" is the tamper-resistant clock's. Whole totals
// (days, hours, minutes) are truncated toward zero; the other parts are the span's components, padded to two
// digits where the text shows them so. Float seconds are rounded to whole milliseconds first; below one
// second, not a number or infinite they read as the zero text.
#include <string>
#include <string_view>

#include "Engine/Time/TimeSpan.h"

class TimeHelper {
public:
    // Seconds from now to the moment an invariant date-time text names (negative when past); 0 for an
    // empty or unreadable text.
    static float getRemainSecondFromNow(std::string_view dateTimeText);

    // Above one whole day "2 D 5 H"; otherwise the hours component alone, "5 H" (exactly one day reads 0 H).
    static std::string timeSpan_DDHH(Engine::TimeSpan time);
    // Whole total hours, then minutes and seconds on two digits: 25:03:09.
    static std::string timeSpan_HHMMSS(Engine::TimeSpan time);
    static std::string timeSpan_HHMMSS(float timeSec);
    static std::string timeSpan_HHMM(Engine::TimeSpan time);
    static std::string timeSpan_HHMM(float timeSec);
    // Whole total minutes, then seconds on two digits: 75:04.
    static std::string timeSpan_MMSS(Engine::TimeSpan time);
    static std::string timeSpan_MMSS(float timeSec);
    // As timeSpan_MMSS with the minutes on two digits too: 00:05.
    static std::string timeSpan_MMSS_00(float timeSec);
};
