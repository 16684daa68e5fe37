/*
 * Checks calendar arithmetic, time spans and two clocks by comparing results with literal dates
 * and tick counts. The plain tests need no outside state, while the fixture tests read a manual
 * clock through m_clock, with local time nine hours ahead of UTC. Equality between dates ignores
 * the kind, so expected values are mostly built without one and the kind is checked separately.
 * The trusted clock also keeps a session between calls, so the order of starting, advancing and
 * ending matters in its tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "Engine/Time/DateTime.h"
#include "Engine/Time/DeviceClock.h"
#include "Engine/Time/TrustedClock.h"
#include "tests/Engine/Time/ClockFixture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// Dereferences the result unchecked, so the arguments must form a real date and time.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0, DateTimeKind k = DateTimeKind::Unspecified) {
    return *DateTime::fromParts(y, mo, d, h, mi, s, ms, k);
}

TEST(DateTime, PartsAndTicksAgreeOverTheWholeCalendar) {
    EXPECT_EQ(at(1, 1, 1).ticks(), 0);
    EXPECT_EQ(at(1970, 1, 1).ticks(), DateTime::kUnixEpochTicks);
    // The last millisecond still holds 9,999 further ticks, because a millisecond is 10,000 ticks
    // long.
    EXPECT_EQ(at(9999, 12, 31, 23, 59, 59, 999).addTicks(9999).ticks(), DateTime::kMaxTicks);
    // Every 997th day from year 1 to 9999 maps back to its own parts.
    for (int64_t day = 0; day < 3'652'059; day += 997) {
        // The extra 12,345 ticks are a little over one millisecond past midnight. The year, month
        // and day must ignore them, so rebuilding from those parts gives exactly that much less.
        DateTime t(day * TimeSpan::kTicksPerDay + 12345);
        auto back = DateTime::fromParts(t.year(), t.month(), t.day());
        ASSERT_TRUE(back) << day;
        ASSERT_EQ(back->ticks() + 12345, t.ticks()) << day;
    }
    DateTime t = at(2025, 3, 7, 18, 5, 9, 250);
    EXPECT_EQ(t.year(), 2025);
    EXPECT_EQ(t.month(), 3);
    EXPECT_EQ(t.day(), 7);
    EXPECT_EQ(t.hour(), 18);
    EXPECT_EQ(t.minute(), 5);
    EXPECT_EQ(t.second(), 9);
    EXPECT_EQ(t.millisecond(), 250);
    // January and February 2025 have 31 + 28 days, so 7 March is day 66, counting from 1.
    EXPECT_EQ(t.dayOfYear(), 66);
    EXPECT_EQ(t.dayOfWeek(), Engine::DayOfWeek::Friday);
    EXPECT_EQ(t.date(), at(2025, 3, 7));
    EXPECT_EQ(t.timeOfDay(), TimeSpan(0, 18, 5, 9, 250));
}

TEST(DateTime, RejectsPartsOutsideTheCalendar) {
    EXPECT_TRUE(DateTime::fromParts(2024, 2, 29));
    // One rule is broken per row, such as 29 February in 2100, which divides by 100 but not by 400
    // and so has no leap day. The failure message prints only the date, so the rows with hour 24
    // and minute 60 both show as 2025-1-1.
    for (auto parts : std::vector<std::array<int, 6>>{{2025, 2, 29, 0, 0, 0}, {2100, 2, 29, 0, 0, 0}, {2025, 13, 1, 0, 0, 0},
                                                     {0, 1, 1, 0, 0, 0}, {10000, 1, 1, 0, 0, 0}, {2025, 4, 31, 0, 0, 0},
                                                     {2025, 1, 1, 24, 0, 0}, {2025, 1, 1, 0, 60, 0}, {2025, 1, 0, 0, 0, 0}})
        EXPECT_FALSE(DateTime::fromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5])) << parts[0] << "-" << parts[1] << "-" << parts[2];
}

TEST(DateTime, ArithmeticRoundsToMillisecondsAndStopsAtTheEnds) {
    DateTime t = at(2025, 3, 7, 18, 5, 9);
    EXPECT_EQ(t.addSeconds(1.5), at(2025, 3, 7, 18, 5, 10, 500));
    // 0.0005 s is exactly half a millisecond, and halves round away from zero in both directions.
    EXPECT_EQ(t.addSeconds(0.0005) - t, TimeSpan::fromMilliseconds(1));
    EXPECT_EQ(t.addSeconds(-0.0005) - t, TimeSpan::fromMilliseconds(-1));
    EXPECT_EQ(t.addMinutes(-6), at(2025, 3, 7, 17, 59, 9));
    EXPECT_EQ(t.addDays(1).date(), at(2025, 3, 8));
    EXPECT_EQ(t.addTicks(1).ticks(), t.ticks() + 1);
    // When the target month is shorter, the day drops to that month's last day instead of spilling
    // into the next month.
    EXPECT_EQ(at(2024, 1, 31).addMonths(1), at(2024, 2, 29));
    EXPECT_EQ(at(2024, 2, 29).addYears(1), at(2025, 2, 28));
    EXPECT_EQ(t.addSeconds(std::nan("")), t);
    EXPECT_EQ(t.addDays(1e300), DateTime::maxValue());
    EXPECT_EQ(t.addDays(-1e300), DateTime::minValue());
    // The plain 64-bit sum would overflow here, so the limit has to be applied without first
    // computing it.
    EXPECT_EQ(DateTime::maxValue().addTicks(INT64_MAX), DateTime::maxValue());
    EXPECT_EQ(DateTime::minValue() - TimeSpan::fromDays(1), DateTime::minValue());
    // 36,000 months are 3,000 years, which would land before year 1.
    EXPECT_EQ(at(2025, 12, 31).addMonths(-12 * 3000), DateTime::minValue());
    EXPECT_LT(t, t.addTicks(1));
    EXPECT_EQ(t.specifyKind(DateTimeKind::Utc), t);  // the kind does not move the moment
}

TEST(DateTime, UnixMillisecondsBothWays) {
    DateTime utc = DateTime::fromUnixMilliseconds(1741370709123);
    EXPECT_EQ(utc.kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc, at(2025, 3, 7, 18, 5, 9, 123));
    EXPECT_EQ(utc.toUnixMilliseconds(), 1741370709123);
    EXPECT_EQ(DateTime::fromUnixMilliseconds(0), at(1970, 1, 1));
    // Turning this many milliseconds into ticks would overflow, so the result stops at the
    // earliest date.
    EXPECT_EQ(DateTime::fromUnixMilliseconds(INT64_MIN), DateTime::minValue());
}

TEST_F(ManualClockTest, LocalValuesConvertThroughTheZoneOffset) {
    DateTime local = at(2025, 3, 7, 18, 5, 9, 0, DateTimeKind::Local);
    EXPECT_EQ(local.toUniversalTime(), at(2025, 3, 7, 9, 5, 9));
    EXPECT_EQ(local.toUniversalTime().kind(), DateTimeKind::Utc);
    // A local value is moved to UTC before counting: this is 32,400,000 ms, or nine hours, less
    // than the same clock reading taken as UTC.
    EXPECT_EQ(local.toUnixMilliseconds(), 1741338309000);
    EXPECT_EQ(at(2025, 3, 7, 9, 5, 9, 0, DateTimeKind::Utc).toLocalTime(), local);
}

TEST(TimeSpan, SecondsBecomeWholeMillisecondsHalvesAwayFromZero) {
    struct Case {
        double seconds;
        int64_t millis;
    };
    // Expected values are whole milliseconds, scaled to ticks in the check. For example, 2.0015 s
    // is 2001.5 ms and becomes 2002, while 0.0004 s is 0.4 ms and becomes 0.
    for (auto c : {Case{1.25, 1250}, Case{0.0005, 1}, Case{-0.0005, -1}, Case{0.0004, 0}, Case{2.0015, 2002},
                   Case{-2.0015, -2002}, Case{86400.0, 86'400'000}, Case{0.0, 0}})
        EXPECT_EQ(TimeSpan::fromSeconds(c.seconds).ticks(), c.millis * TimeSpan::kTicksPerMillisecond) << c.seconds;
    EXPECT_EQ(TimeSpan::fromMilliseconds(2.5).ticks(), 3 * TimeSpan::kTicksPerMillisecond);
    EXPECT_EQ(TimeSpan::fromMilliseconds(-2.5).ticks(), -3 * TimeSpan::kTicksPerMillisecond);
    EXPECT_EQ(TimeSpan::fromSeconds(std::nan("")), TimeSpan::zero());
    EXPECT_EQ(TimeSpan::fromDays(1e300), TimeSpan::maxValue());
    EXPECT_EQ(TimeSpan::fromDays(-1e300), TimeSpan::minValue());
}

TEST(TimeSpan, ComponentsAndTotals) {
    TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.days(), 1);
    EXPECT_EQ(span.hours(), 2);
    EXPECT_EQ(span.minutes(), 3);
    EXPECT_EQ(span.seconds(), 4);
    EXPECT_EQ(span.milliseconds(), 5);
    EXPECT_DOUBLE_EQ(span.totalHours(), 26 + 3 / 60.0 + 4.005 / 3600.0);
    EXPECT_EQ(span.toString(), "1.02:03:04.0050000");
    TimeSpan negative = TimeSpan::fromSeconds(-3725);
    // Each component carries the sign: -3725 s is -(1 h 2 min 5 s). The text form writes a single
    // minus in front instead.
    EXPECT_EQ(negative.hours(), -1);
    EXPECT_EQ(negative.minutes(), -2);
    EXPECT_EQ(negative.seconds(), -5);
    EXPECT_DOUBLE_EQ(negative.totalMinutes(), -3725 / 60.0);
    EXPECT_EQ(negative.toString(), "-01:02:05");
    EXPECT_EQ(TimeSpan::maxValue() + TimeSpan(1), TimeSpan::maxValue());
    // The smallest 64-bit value has no positive counterpart, so negation gives the maximum. Its
    // text form meets the same limit and must still print the full magnitude.
    EXPECT_EQ(-TimeSpan::minValue(), TimeSpan::maxValue());
    EXPECT_EQ(TimeSpan::minValue().toString(), "-10675199.02:48:05.4775808");
}

TEST_F(ManualClockTest, DeviceClockReadsTheSourceInLocalTime) {
    EXPECT_EQ(Engine::DeviceClock::utcNow(), at(2025, 3, 7, 9, 5, 9));
    EXPECT_EQ(Engine::DeviceClock::now(), at(2025, 3, 7, 18, 5, 9));
    EXPECT_EQ(Engine::DeviceClock::now().kind(), DateTimeKind::Local);
    EXPECT_EQ(Engine::DeviceClock::today(), at(2025, 3, 7));
}

TEST_F(ManualClockTest, TrustedClockDoesNotFollowAJumpOfTheDeviceClock) {
    Engine::TrustedClock::startSession();
    DateTime start = Engine::TrustedClock::now();
    EXPECT_EQ(start, at(2025, 3, 7, 18, 5, 9));
    m_clock->advance(TimeSpan::fromSeconds(10));
    // The new reading already includes the ten seconds just advanced, so the device clock jumps by
    // exactly two days while the session's elapsed time stays at ten seconds.
    m_clock->setDeviceTime(at(2025, 3, 9, 9, 5, 19, 0, DateTimeKind::Utc));  // the player moves the date on
    EXPECT_EQ(Engine::DeviceClock::now(), at(2025, 3, 9, 18, 5, 19));
    EXPECT_EQ(Engine::TrustedClock::now(), start.addSeconds(10));
    m_clock->setDeviceTime(at(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));  // and back
    // Advancing moves the device time as well as the elapsed time. The session reaches 10 + 5 = 15
    // s, and the device reads 00:00:05, which the next session picks up.
    m_clock->advance(TimeSpan::fromSeconds(5));
    EXPECT_EQ(Engine::TrustedClock::now(), start.addSeconds(15));
    EXPECT_EQ(Engine::TrustedClock::now().kind(), DateTimeKind::Local);

    // A new session reads the device clock again.
    Engine::TrustedClock::endSession();
    EXPECT_FALSE(Engine::TrustedClock::inSession());
    Engine::TrustedClock::startSession();
    EXPECT_EQ(Engine::TrustedClock::utcNow(), at(2020, 1, 1, 0, 0, 5));
}

TEST_F(ManualClockTest, TrustedClockStartsOnFirstReadAndCanBeSet) {
    // Needs no session to be open when the body begins. The read on the next line opens one as a
    // side effect.
    EXPECT_FALSE(Engine::TrustedClock::inSession());
    EXPECT_EQ(Engine::TrustedClock::utcNow(), at(2025, 3, 7, 9, 5, 9));
    EXPECT_TRUE(Engine::TrustedClock::inSession());
    // Setting the clock replaces the session's base time, and elapsed time then counts on from the
    // new base.
    Engine::TrustedClock::set(at(2030, 6, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    m_clock->advance(TimeSpan::fromMinutes(2));
    EXPECT_EQ(Engine::TrustedClock::utcNow(), at(2030, 6, 1, 0, 2, 0));
}

}  // namespace
