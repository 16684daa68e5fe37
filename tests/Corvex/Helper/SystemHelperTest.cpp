#include <gtest/gtest.h>

#include <map>

#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Net/HttpClient.h"

using Corvex::SystemHelper;

namespace {

enum class eWide : int { Neg = -1, Zero = 0, Two = 2, One = 1 };

TEST(SystemHelper, Conversions) {
    int h, m, s;
    SystemHelper::secondToTime(3725, h, m, s);
    EXPECT_EQ((std::vector<int>{h, m, s}), (std::vector<int>{1, 2, 5}));
    SystemHelper::secondToTime(-61, h, m, s);
    EXPECT_EQ((std::vector<int>{h, m, s}), (std::vector<int>{0, -1, -1}));
    EXPECT_EQ(SystemHelper::secondToMinute(59), 0);
    EXPECT_EQ(SystemHelper::secondToMinute(-61), -1);
    EXPECT_EQ(SystemHelper::minuteToHour(125), 2);
    EXPECT_EQ(SystemHelper::hourToSecond(2), 7200);
    EXPECT_EQ(SystemHelper::hourToSecond(1'000'000), INT_MAX);
    EXPECT_FLOAT_EQ(SystemHelper::tickToMS(15'000'000), 1.5f);
    EXPECT_FLOAT_EQ(SystemHelper::tickToMS(9'999), 0);
    EXPECT_FLOAT_EQ(SystemHelper::tickToMS(12'345'678), 1.234f);
}

// The list helpers are reached through SystemHelper and draw from the engine's shared generator: each index
// in turn swaps with one drawn over the whole list.
TEST(SystemHelper, ListHelpersDrawFromTheSharedGenerator) {
    std::vector<int> expected{10, 20, 30, 40, 50};
    Engine::Random::seed(11);
    for (int i = 0; i < 5; ++i) std::swap(expected[i], expected[Engine::Random::range(0, 5)]);
    const int expectedPick = expected[Engine::Random::range(0, 5)];

    Engine::Random::seed(11);
    std::vector<int> list{10, 20, 30, 40, 50};
    SystemHelper::shuffle(list);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(SystemHelper::pickRand(list), expectedPick);

    Engine::Random::seed(11);
    int array[5] = {10, 20, 30, 40, 50};
    SystemHelper::shuffle(array);
    EXPECT_EQ(std::vector<int>(array, array + 5), expected);

    std::string a = "left", b = "right";
    SystemHelper::swap(a, b);
    EXPECT_EQ(a + b, "rightleft");
    std::vector<int> empty;
    EXPECT_THROW(SystemHelper::pickRand(empty), std::out_of_range);
}

TEST(SystemHelper, NumberTexts) {
    EXPECT_EQ(SystemHelper::toStr(1234567, true), "1,234,567");
    EXPECT_EQ(SystemHelper::toStr(2.5, true), "3");
    EXPECT_EQ(SystemHelper::toStr(-1234.5f, true), "-1,235");
    EXPECT_EQ(SystemHelper::toStr(1234567, false), "1234567");
    EXPECT_EQ(SystemHelper::toStr(2.5, false), "2.5");
}

TEST(SystemHelper, Split) {
    using V = std::vector<std::string>;
    struct Case {
        V got;
        V expected;
    };
    const Case cases[] = {
        {SystemHelper::fsplit("a,,b", ','), {"a", "", "b"}},
        {SystemHelper::fsplit("", ','), {""}},
        {SystemHelper::fsplit(",", ','), {"", ""}},
        {SystemHelper::fsplit("a::b", "::"), {"a", "b"}},
        {SystemHelper::fsplit("a:::b", "::"), {"a", ":b"}},
        {SystemHelper::fsplit("abc", ""), {"abc"}},
        {SystemHelper::fsplit("a;b,c", V{",", ";"}), {"a;b", "c"}},
        {SystemHelper::fsplit("a;b,c;d", V{",", ";"}), {"a;b", "c", "d"}},
        {SystemHelper::fsplit("a|b", V{"", "|"}), {"a", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(SystemHelper, EnumNamesByUnsignedValue) {
    EXPECT_EQ(SystemHelper::enumToStrings<eWide>(), (std::vector<std::string>{"Zero", "One", "Two", "Neg"}));
}

TEST(SystemHelper, CollectionTraceLines) {
    Engine::LogCapture cap;
    SystemHelper::toStr("ids", std::vector<int>{1, 2}, "|");
    SystemHelper::toStr("map", std::map<std::string, int>{{"a", 1}, {"b", 2}});
    auto e = cap.entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].text, "ids : 1 | 2 | ");
    EXPECT_EQ(e[1].text, "map : a, 1 / b, 2 / ");
    cap.clear();
    Corvex::Console::setLevel(Corvex::Console::eLevel::Debug);
    SystemHelper::toStr("ids", std::vector<int>{1}, ",");
    Corvex::Console::setLevel(Corvex::Console::eLevel::Max);
    EXPECT_TRUE(cap.entries().empty());
}

TEST(SystemHelper, ReachabilityFollowsNetwork) {
    using Engine::eNetworkReachability;
    struct Case {
        eNetworkReachability state;
        bool reachable;
    };
    for (auto c : {Case{eNetworkReachability::NotReachable, false},
                   Case{eNetworkReachability::ReachableViaCarrierDataNetwork, true},
                   Case{eNetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        Engine::Network::overrideReachability(c.state);
        EXPECT_EQ(SystemHelper::isInternetReachable(), c.reachable);
    }
    Engine::Network::clearOverride();
}

}  // namespace

#include "Engine/Time/ClockSource.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;

class SystemHelperClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 18:05:09 local on a device nine hours ahead of UTC.
        m_clock = std::make_shared<Engine::ManualClockSource>(*DateTime::fromParts(2025, 3, 7, 9, 5, 9, 0, Engine::DateTimeKind::Utc),
                                                              TimeSpan::fromHours(9));
        Engine::Clocks::setSource(m_clock);
    }
    void TearDown() override { Engine::Clocks::setSource({}); }
    std::shared_ptr<Engine::ManualClockSource> m_clock;
};

TEST_F(SystemHelperClockTest, CoolTimeOnTheLocalClock) {
    DateTime now = SystemHelper::localNow();
    EXPECT_EQ(now, *DateTime::fromParts(2025, 3, 7, 18, 5, 9));
    EXPECT_TRUE(SystemHelper::isCoolTime(now.ticks()));
    EXPECT_TRUE(SystemHelper::isCoolTime(now.ticks() + 1));
    m_clock->advance(TimeSpan::fromTicks(1));
    EXPECT_FALSE(SystemHelper::isCoolTime(now.ticks()));
}

TEST_F(SystemHelperClockTest, RemainingSecondsFromInvariantText) {
    DateTime now = *DateTime::fromParts(2025, 3, 7, 18, 4, 59);
    Engine::LogCapture cap;
    EXPECT_FLOAT_EQ(SystemHelper::getRemainSecondFromNow("03/07/2025 18:05:09", now), 10);
    EXPECT_FLOAT_EQ(SystemHelper::getRemainSecondFromNow("03/07/2025 18:04:00", now), -59);
    EXPECT_FLOAT_EQ(SystemHelper::getRemainSecondFromNow("", now), 0);
    EXPECT_TRUE(cap.entries().empty());
    EXPECT_FLOAT_EQ(SystemHelper::getRemainSecondFromNow("soon", now), 0);
    EXPECT_TRUE(cap.contains(Engine::LogType::Error, "not a date-time"));
    EXPECT_EQ(SystemHelper::getDateTimeAfterNow(90.5f, now), *DateTime::fromParts(2025, 3, 7, 18, 6, 29, 500));
}

TEST_F(SystemHelperClockTest, WeekOfYearStartsSunday) {
    struct Case {
        int y, m, d, week;
    };
    const Case cases[] = {{2025, 1, 1, 1},   {2025, 1, 4, 1},   {2025, 1, 5, 2},   {2025, 12, 31, 53},
                          {2023, 1, 1, 1},   {2023, 1, 8, 2},   {2024, 12, 31, 53}, {2022, 12, 31, 53}};
    for (const auto& c : cases)
        EXPECT_EQ(SystemHelper::getWeekOfYear(*DateTime::fromParts(c.y, c.m, c.d)), c.week) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(SystemHelper::getWeekOfYear(), 10);  // 2025-03-07
}

}  // namespace
