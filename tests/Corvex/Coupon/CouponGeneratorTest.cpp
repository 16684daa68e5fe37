/*
 * Draws coupon codes singly and in bulk and checks their length and alphabet. A single draw may
 * come back without a code, whereas the bulk call must still return as many codes as were asked
 * for.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "Corvex/Coupon/CouponGenerator.h"

using Corvex::CouponGenerator;

TEST(CouponGeneratorTest, CodesAreTwelveUpperCaseSymbolsNeverStartingWithZero) {
    int drawn = 0;
    int none = 0;
    while (drawn < 2000) {
        auto code = CouponGenerator::generateCouponUUID();
        ++drawn;
        if (!code) {
            ++none;
            continue;
        }
        ASSERT_EQ(code->size(), 12u);
        EXPECT_NE(code->front(), '0');
        // The cast matters because std::isdigit is undefined for negative char values.
        for (char c : *code) ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'Z')) << *code;
    }
    // One draw in 62 starts with "0"; none at all in 2000 would mean the check never runs.
    EXPECT_GT(none, 0);
}

TEST(CouponGeneratorTest, BulkCountsOnlyRealCodes) {
    EXPECT_TRUE(CouponGenerator::generateCouponUUIDs(0).empty());
    EXPECT_TRUE(CouponGenerator::generateCouponUUIDs(-1).empty());
    const auto codes = CouponGenerator::generateCouponUUIDs(5);
    ASSERT_EQ(codes.size(), 5u);
    for (const auto& c : codes) EXPECT_EQ(c.size(), 12u);
}
