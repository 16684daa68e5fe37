#include <gtest/gtest.h>

#include "Scripts/Helper/TimeHelper.h"
#include "tests/Scripts/Scheduler/SchedulerFixture.h"

using Engine::TimeSpan;

class TimeHelperTest : public SchedulerFixture {};

TEST_F(TimeHelperTest, RemainingSecondsReadTheInvariantTextAgainstTheTrustedClock) {
    // The clock stands at 03/07/2025 09:00:00.
    EXPECT_FLOAT_EQ(TimeHelper::getRemainSecondFromNow("03/07/2025 09:01:30"), 90.0f);
    EXPECT_FLOAT_EQ(TimeHelper::getRemainSecondFromNow("03/07/2025 08:59:59"), -1.0f);
    EXPECT_FLOAT_EQ(TimeHelper::getRemainSecondFromNow(""), 0.0f);
    EXPECT_FLOAT_EQ(TimeHelper::getRemainSecondFromNow("not a date"), 0.0f);
    // The device clock moving does not move the answer.
    m_clock->setDeviceTime(*Engine::DateTime::fromParts(2030, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_FLOAT_EQ(TimeHelper::getRemainSecondFromNow("03/07/2025 09:01:30"), 90.0f);
}

TEST_F(TimeHelperTest, HoursMinutesSeconds) {
    EXPECT_EQ(TimeHelper::timeSpan_HHMMSS(TimeSpan(1, 1, 3, 9)), "25:03:09");
    EXPECT_EQ(TimeHelper::timeSpan_HHMMSS(TimeSpan()), "0:00:00");
    EXPECT_EQ(TimeHelper::timeSpan_HHMMSS(TimeSpan::fromSeconds(59.9)), "0:00:59");
    EXPECT_EQ(TimeHelper::timeSpan_HHMMSS(TimeSpan(0, 123, 45, 6)), "123:45:06");
}
