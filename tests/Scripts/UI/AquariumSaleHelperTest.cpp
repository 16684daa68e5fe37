// The sale gold of an aquarium fish: the sum truncated once, the parts the sell window shows each on their own.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Scripts/UI/LayoutGroup/AquariumSaleHelper.h"

namespace {

TEST(AquariumSaleHelperTest, TheSumIsTruncatedOnceAndTheBonusOnItsOwn) {
    struct Case {
        int price;
        float rate;
        int64_t gold;
        int64_t bonus;
    };
    for (const Case& c : {Case{1000, 0.1f, 1100, 100}, Case{15, 0.1f, 16, 1}, Case{15, 0.0f, 15, 0}, Case{19, 0.05f, 19, 0},
                          Case{0, 0.2f, 0, 0}, Case{99999, 0.15f, 114998, 14999}}) {
        EXPECT_EQ(AquariumSaleHelper::saleGold(c.price, c.rate), c.gold) << c.price << " at " << c.rate;
        EXPECT_EQ(AquariumSaleHelper::bonusGold(c.price, c.rate), c.bonus) << c.price << " at " << c.rate;
    }
}

TEST(AquariumSaleHelperTest, ARateThatIsNoNumberOrTooLargeGivesNothing) {
    EXPECT_EQ(AquariumSaleHelper::saleGold(100, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(AquariumSaleHelper::saleGold(100, std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(AquariumSaleHelper::bonusGold(std::numeric_limits<int>::max(), 1e30f), 0);
}

}  // namespace
