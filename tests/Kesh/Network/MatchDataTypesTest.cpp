/*
 * Checks how match data is packed into arrays of 32-bit words and read back, also from words no
 * honest sender would write, and how equipment is held to seven categories.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Kesh/Network/Tidecrest/MatchDataTypes.h"

using namespace Kesh::Network::Tidecrest;

TEST(MatchDataTypes, MatchingDataRoundTripsAndCutsLongNames) {
    const MatchingData d("낚시왕 Ari", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, true);
    std::vector<int32_t> w(MatchingData::kWords);
    d.toWords(w);
    EXPECT_EQ(w[0], 7);  // characters, not bytes
    EXPECT_EQ(MatchingData::fromWords(w), d);
    MatchingData longName;
    // Names are cut at 64 characters, so 36 of these 100 are lost.
    longName.nickName = std::string(100, 'x');
    longName.toWords(w);
    EXPECT_EQ(MatchingData::fromWords(w).nickName, std::string(64, 'x'));
}

TEST(MatchDataTypes, HostileWordsDecodeWithinTheCapacities) {
    std::vector<int32_t> w(MatchingData::kWords, 0);
    w[0] = 1000000;  // a length far past the capacity
    w[1] = 0xD800;   // a lone surrogate
    w[2] = -5;
    // Both bad code points decode to U+FFFD, three bytes each in UTF-8, hence the six bytes
    // compared.
    EXPECT_EQ(MatchingData::fromWords(w).nickName.substr(0, 6), "\xEF\xBF\xBD\xEF\xBF\xBD");
    std::vector<int32_t> e(EquipItemData::kWords, 0);
    e[1] = 99;
    EXPECT_EQ(EquipItemData::fromWords(e).equipItems.size(), 1u);  // seven zero pairs collapse into one key
    e[1] = -3;
    EXPECT_TRUE(EquipItemData::fromWords(e).equipItems.empty());
    EXPECT_EQ(EquipItemData::fromWords(std::vector<int32_t>{}).equipItems.size(), 0u);
}

TEST(MatchDataTypes, SetItemReplacesOrAddsUpToSevenCategories) {
    EquipItemData d(0);
    EXPECT_FALSE(d.isMatchReady);
    EXPECT_TRUE(d.SetItem(1, 10));
    EXPECT_TRUE(d.SetItem(1, 11));
    EXPECT_EQ(d.equipItems, (std::map<int, int>{{1, 11}}));
    for (int c = 2; c <= 7; ++c) EXPECT_TRUE(d.SetItem(c, c));
    // Categories 1 to 7 fill the map, so an eighth is refused, while replacing 7 still works
    // because it adds no entry.
    EXPECT_FALSE(d.SetItem(8, 8));
    EXPECT_TRUE(d.SetItem(7, 70));
}
