/*
 * Checks that the singleton is built on first access and only once; made counts the constructor
 * runs, so nothing may touch Tables before this test.
 */
#include <gtest/gtest.h>

#include "Corvex/Pattern/NonMonoSingleton.h"

namespace {

struct Tables : Corvex::NonMonoSingleton<Tables> {
    static inline int made = 0;
    Tables() { ++made; }
    int value = 0;
};

TEST(NonMonoSingleton, MadeOnceOnFirstAccess) {
    EXPECT_FALSE(Tables::initialized());
    EXPECT_EQ(Tables::made, 0);
    Tables::instance().value = 5;
    EXPECT_TRUE(Tables::initialized());
    EXPECT_EQ(Tables::instance().value, 5);
    EXPECT_EQ(&Tables::instance(), &Tables::instance());
    EXPECT_EQ(Tables::made, 1);
}

}  // namespace
