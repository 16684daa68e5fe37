#pragma once
// The culture facts the game asks of the device: number separators, the first day of the week and the
// calendar week rule. The game's stored texts always use the invariant culture; the device's culture
// only shapes a few displayed numbers and the week number. The current culture comes from the
// environment (LC_ALL, LC_NUMERIC, LANG: "ko_KR.UTF-8" gives ko-KR) and can be set.
#include <string>
#include <string_view>

#include "Engine/Time/DateTime.h"

namespace Engine {

enum class CalendarWeekRule { FirstDay = 0, FirstFullWeek = 1, FirstFourDayWeek = 2 };

struct Culture {
    std::string name;  // "" for the invariant culture, else "en-US", "ko-KR", ...
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    DayOfWeek firstDayOfWeek = DayOfWeek::Sunday;
    CalendarWeekRule weekRule = CalendarWeekRule::FirstDay;

    static const Culture& invariant();
    // A known culture by name ("ko-KR", "de_DE", "fr"); the invariant culture for an unknown one.
    static Culture byName(std::string_view name);
    static Culture current();
    static void setCurrent(const Culture& culture);
    static void resetCurrent();  // back to the environment's

    // The week of the year of `date` under this culture's rule and first day (1..54).
    int weekOfYear(DateTime date) const;
};

}  // namespace Engine
