/*
 * Checks a restartable id counter and a pool that hands released ids out again before it makes new
 * ones. Releasing an id that is not in use must throw and change nothing, and threads sharing one
 * pool must never hold the same id together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#include "Corvex/Util/InvalidOperationError.h"
#include "Corvex/Util/UUID.h"
#include "Corvex/Util/UniqueIdPool.h"

namespace {

TEST(UUID, CountsFromOneAndStartsOver) {
    Corvex::UUID uuid;
    EXPECT_EQ(uuid.make(), 1);
    EXPECT_EQ(uuid.make(), 2);
    EXPECT_EQ(uuid.make(), 3);
    uuid.initialize();
    EXPECT_EQ(uuid.make(), 1);
}

TEST(UniqueIdPool, ReusesReleasedIdsOldestFirst) {
    UniqueIdPool pool;
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(pool.Get(), 3);
    // 2 goes back before 1, so it comes out first; 4 is made once both are used up.
    pool.Release(2);
    pool.Release(1);
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 4);
}

TEST(UniqueIdPool, ForeignOrTwiceReleasedIdThrowsAndLeavesPool) {
    UniqueIdPool pool;
    try {
        pool.Release(7);
        FAIL() << "no error";
    } catch (const Corvex::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "UID 7는 사용 중이 아닙니다.");
    }
    EXPECT_EQ(pool.Get(), 1);
    pool.Release(1);
    // Were 1 queued twice, both Get() calls below would return it.
    EXPECT_THROW(pool.Release(1), Corvex::InvalidOperationError);
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(pool.usedCount(), 2u);
}

TEST(UniqueIdPool, ThreadsNeverShareAnId) {
    UniqueIdPool pool;
    constexpr int kThreads = 8;
    constexpr int kEach = 500;
    std::vector<std::vector<int>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                int id = pool.Get();
                // Odd rounds release at once, so releases race with Get(); the even ones keep 250
                // ids per thread, 2000 in all.
                if (i % 2) pool.Release(id);
                else got[static_cast<size_t>(t)].push_back(id);
            }
        });
    }
    for (auto& th : threads) th.join();
    std::set<int> all;
    size_t total = 0;
    for (auto& g : got) {
        total += g.size();
        all.insert(g.begin(), g.end());
    }
    // The set drops duplicates, so a shared id would make it smaller than total.
    EXPECT_EQ(all.size(), total);
    EXPECT_EQ(pool.usedCount(), total);
    EXPECT_GE(*all.begin(), 1);
}

}  // namespace
