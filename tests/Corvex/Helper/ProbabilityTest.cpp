#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "Corvex/Helper/ProbabilityHelper.h"
#include "Corvex/Helper/SystemHelperRandom.h"
#include "Corvex/Helper/SystemRandom.h"
#include "Engine/Core/Random.h"

namespace {

using Corvex::ProbabilityHelper;
using Corvex::SystemRandom;

TEST(Selector, PicksByWeightShareAndNeverZero) {
    Engine::Random::seed(1234);
    ProbabilityHelper::Selector selector;
    selector.add(1, 0.5f);
    selector.add(2, 1.5f);
    EXPECT_FLOAT_EQ(selector.getTotalProbability(), 2.0f);
    std::map<int, int> seen;
    const int n = 8000;
    for (int i = 0; i < n; ++i) ++seen[selector.selectId()];
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_NEAR(seen[1] / double(n), 0.25, 0.03);
    EXPECT_NEAR(seen[2] / double(n), 0.75, 0.03);
}

TEST(Selector, AllZeroWeightsPickUniformlyAndEmptyGivesZero) {
    Engine::Random::seed(99);
    ProbabilityHelper::Selector selector;
    for (int id : {4, 5, 6}) selector.add(id, 0.0f);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[selector.selectId()];
    ASSERT_EQ(seen.size(), 3u);
    for (int id : {4, 5, 6}) EXPECT_NEAR(seen[id], 1000, 150) << id;
    selector.clear();
    EXPECT_EQ(selector.selectId(), 0);
}

TEST(ProbabilityHelper, ChanceOfOneAlwaysHolds) {
    Engine::Random::seed(5);
    int zeroHits = 0;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(ProbabilityHelper::isIn(1.0f));
        zeroHits += ProbabilityHelper::isIn(0.0f) ? 1 : 0;
    }
    EXPECT_LE(zeroHits, 1);
}

TEST(SystemRandom, RangesKeepTheirBounds) {
    SystemRandom::seed(42);
    EXPECT_EQ(SystemRandom::range(3, 3), 3);
    EXPECT_FLOAT_EQ(SystemRandom::range(0.5f, 0.5f), 0.5f);
    EXPECT_THROW(SystemRandom::range(5, 4), std::out_of_range);
    for (int i = 0; i < 500; ++i) {
        int v = SystemRandom::range(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
        float f = SystemRandom::range(0.25f, 0.5f);
        EXPECT_GE(f, 0.25f);
        EXPECT_LT(f, 0.5f);
        EXPECT_GE(SystemRandom::value(), 0);
    }
    // Huge bounds are held in range instead of overflowing.
    float wide = SystemRandom::range(-1e30f, 1e30f);
    EXPECT_TRUE(std::isfinite(wide));
}

TEST(SystemRandom, FollowsTheEnginesSeedAfterAReset) {
    auto draws = [] {
        std::vector<int> out;
        for (int i = 0; i < 16; ++i) out.push_back(SystemRandom::range(0, 1000000));
        return out;
    };
    SystemRandom::reset();
    Engine::Random::seed(77);
    const std::vector<int> first = draws();
    SystemRandom::reset();
    Engine::Random::seed(77);
    EXPECT_EQ(draws(), first);
    SystemRandom::reset();
    Engine::Random::seed(78);
    EXPECT_NE(draws(), first);
}

TEST(SystemHelperRandom, ShuffleKeepsTheElementsAndPickRandNeedsAnElement) {
    Engine::Random::seed(3);
    std::vector<int> empty;
    Corvex::SystemHelperRandom::shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    Corvex::SystemHelperRandom::shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    Corvex::SystemHelperRandom::shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    int picked = Corvex::SystemHelperRandom::pickRand(list);
    EXPECT_GE(picked, 1);
    EXPECT_LE(picked, 6);
    EXPECT_THROW(Corvex::SystemHelperRandom::pickRand(empty), std::out_of_range);
    int a = 1, b = 2;
    Corvex::SystemHelperRandom::swap(a, b);
    EXPECT_EQ(a * 10 + b, 21);
}

}  // namespace
