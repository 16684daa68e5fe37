/*
 * Checks culture lookup by locale name, its week-of-year rules and its separators as used by text
 * formatting. The week cases compare cultures that differ in first weekday and week rule, on dates
 * around the turn of the year.
 */
#include "Engine/Time/Culture.h"

#include <gtest/gtest.h>

#include "Engine/Time/TextFormat.h"

namespace {

using Engine::Culture;

// The result is dereferenced unchecked, so the parts must form a real date.
Engine::DateTime day(int y, int m, int d) { return *Engine::DateTime::fromParts(y, m, d); }

TEST(Culture, WeekOfYearFollowsEachRule) {
    Culture us = Culture::byName("en_US.UTF-8");
    Culture de = Culture::byName("de-DE");
    Culture fullWeeks = us;
    fullWeeks.weekRule = Engine::CalendarWeekRule::FirstFullWeek;
    struct Case {
        const Culture* culture;
        Engine::DateTime date;
        int week;
    };
    // 2025 starts on a Wednesday. In the US culture Sunday, 5 January opens week 2; counting full
    // weeks only, it opens week 1 and the days before belong to week 52. The German culture gives
    // 30 December 2024 week 53, where ISO 8601 would say week 1.
    for (const auto& c : {Case{&us, day(2025, 1, 1), 1}, Case{&us, day(2025, 1, 4), 1}, Case{&us, day(2025, 1, 5), 2},
                          Case{&us, day(2025, 12, 31), 53}, Case{&de, day(2025, 1, 1), 1}, Case{&de, day(2021, 1, 1), 53},
                          Case{&de, day(2021, 1, 3), 53}, Case{&de, day(2021, 1, 4), 1}, Case{&de, day(2024, 12, 30), 53},
                          Case{&fullWeeks, day(2025, 1, 1), 52}, Case{&fullWeeks, day(2025, 1, 5), 1}})
        EXPECT_EQ(c.culture->weekOfYear(c.date), c.week) << c.culture->name << " " << c.date.year() << "-" << c.date.month() << "-" << c.date.day();
}

TEST(Culture, NamesAndSeparators) {
    EXPECT_EQ(Culture::byName("ko_KR.UTF-8").name, "ko-KR");
    // An unknown locale gives a culture with an empty name instead of failing.
    EXPECT_EQ(Culture::byName("xx-YY").name, "");
    EXPECT_EQ(Engine::TextFormat::formatIn(Culture::byName("de"), "{0:N} {1:#,##0}", 1234.5, 1234567), "1.234,50 1.234.567");
    EXPECT_EQ(Engine::TextFormat::formatIn(Culture::byName("ko-KR"), "{0:#,##0}", 1234567), "1,234,567");
    Culture::setCurrent(Culture::byName("fr-FR"));
    EXPECT_EQ(Culture::current().decimalSeparator, ",");
    // The current culture is shared state and would change number texts in later tests.
    Culture::resetCurrent();
}

}  // namespace
