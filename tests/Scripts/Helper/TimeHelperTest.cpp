/*
 * Checks the countdown and time-text helpers on the fixed clock of SchedulerFixture. Date texts
 * are measured against trusted time, and spans or float seconds are turned into texts whose
 * leading unit takes in the larger units it does not show, except in the day form.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Scripts/Helper/TimeHelper.h"
#include "tests/Scripts/Scheduler/SchedulerFixture.h"

using Engine::TimeSpan;

class TimeHelperTest : public SchedulerFixture {};

TEST_F(TimeHelperTest, RemainingSecondsReadTheInvariantTextAgainstTheTrustedClock) {
    // The clock stands at 03/07/2025 09:00:00.
    EXPECT_FLOAT_EQ(TimeHelper::getRemainSecondFromNow("03/07/2025 09:01:30"), 90.0f);
    // A moment already past gives a negative number, while a text that cannot be read gives 0, the
    // same as a moment that is exactly now.
    EXPECT_FLOAT_EQ(TimeHelper::getRemainSecondFromNow("03/07/2025 08:59:59"), -1.0f);
    EXPECT_FLOAT_EQ(TimeHelper::getRemainSecondFromNow(""), 0.0f);
    EXPECT_FLOAT_EQ(TimeHelper::getRemainSecondFromNow("not a date"), 0.0f);
    // The device clock moving does not move the answer.
    m_clock->setDeviceTime(*Engine::DateTime::fromParts(2030, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_FLOAT_EQ(TimeHelper::getRemainSecondFromNow("03/07/2025 09:01:30"), 90.0f);
}

TEST_F(TimeHelperTest, HoursMinutesSeconds) {
    // Days are folded into the hours, 1 * 24 + 1 = 25, and the hours are neither padded nor capped
    // at two digits.
    EXPECT_EQ(TimeHelper::timeSpan_HHMMSS(TimeSpan(1, 1, 3, 9)), "25:03:09");
    EXPECT_EQ(TimeHelper::timeSpan_HHMMSS(TimeSpan()), "0:00:00");
    // A span's fraction of a second is cut off, not rounded, so 59.9 stays at 59.
    EXPECT_EQ(TimeHelper::timeSpan_HHMMSS(TimeSpan::fromSeconds(59.9)), "0:00:59");
    EXPECT_EQ(TimeHelper::timeSpan_HHMMSS(TimeSpan(0, 123, 45, 6)), "123:45:06");
}

TEST_F(TimeHelperTest, TimeTextsOfSpansAndFloatSeconds) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // 3725 s is 1 h 2 min 5 s, so it reads 1:02 in hours and minutes but 62:05 in minutes and
    // seconds. The _00 form differs by padding the minutes. NaN and both infinities read as zero.
    const Case cases[] = {
        {TimeHelper::timeSpan_DDHH(TimeSpan(1, 0, 0, 0)), "0 H"},  // exactly one day reads its hours only
        {TimeHelper::timeSpan_DDHH(TimeSpan(1, 12, 0, 0)), "1 D 12 H"},
        {TimeHelper::timeSpan_DDHH(TimeSpan(2, 5, 30, 0)), "2 D 5 H"},
        {TimeHelper::timeSpan_DDHH(TimeSpan(0, 23, 59, 59)), "23 H"},
        {TimeHelper::timeSpan_HHMMSS(90061.0f), "25:01:01"},
        {TimeHelper::timeSpan_HHMMSS(0.5f), "0:00:00"},
        {TimeHelper::timeSpan_HHMM(TimeSpan(0, 26, 7, 59)), "26:07"},
        {TimeHelper::timeSpan_HHMM(3725.0f), "1:02"},
        {TimeHelper::timeSpan_HHMM(0.99f), "0:00"},
        {TimeHelper::timeSpan_MMSS(3725.0f), "62:05"},
        {TimeHelper::timeSpan_MMSS(TimeSpan(0, 1, 15, 4)), "75:04"},
        {TimeHelper::timeSpan_MMSS(59.9996f), "1:00"},  // rounded to the millisecond first
        {TimeHelper::timeSpan_MMSS(0.0f), "0:00"},
        {TimeHelper::timeSpan_MMSS_00(0.5f), "00:00"},
        {TimeHelper::timeSpan_MMSS_00(5.0f), "00:05"},
        {TimeHelper::timeSpan_MMSS_00(605.0f), "10:05"},
        {TimeHelper::timeSpan_MMSS(std::numeric_limits<float>::quiet_NaN()), "0:00"},
        {TimeHelper::timeSpan_HHMMSS(std::numeric_limits<float>::infinity()), "0:00:00"},
        {TimeHelper::timeSpan_MMSS_00(-std::numeric_limits<float>::infinity()), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST_F(TimeHelperTest, HugeSpansSaturateTheWholeTotalsInsteadOfOverflowing) {
    // The longest span has more total minutes than a 32-bit integer holds.
    EXPECT_EQ(TimeHelper::timeSpan_MMSS(TimeSpan::maxValue()).substr(0, 11), "2147483647:");
    // 3.0e38 is finite, so it saturates instead of reading as zero. Eleven characters cover the
    // ten digits and the colon; the seconds after them are left open.
    EXPECT_EQ(TimeHelper::timeSpan_MMSS(3.0e38f).substr(0, 11), "2147483647:");
}
