#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "tests/support/ServiceRecorder.h"

// The replaced allocator pairs malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts the allocations of the test's own thread while it asks for it (workers of other tests may run).
namespace {
thread_local bool g_counting = false;
thread_local long g_allocations = 0;
}  // namespace

// The replaced allocation functions pair malloc with free, which the compiler cannot see through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Every call the player model makes, many times over. The first call of each slot may make the slot itself.
long allocationsOverManyCalls(int calls = 20000) {
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < calls; ++i) {
        GameServices::logEvent("EventCatalogFish_3");
        GameServices::logEvent("EventUpgrade", "UpgradeRod", "Upgrade");
        GameServices::setUserPropertyGold(i);
        GameServices::setUserPropertyCaughtFish(i);
        GameServices::setUserPropertyUpgrade("User_Rod", i % 70);
        GameServices::setLeaderboard(i);
        GameServices::playSound({11006, SoundType::SE, 0.0f, 0.0f, false, 3});
        GameServices::setActiveBgm(i % 2 == 0);
        GameServices::setActiveSE(i % 2 == 0);
        GameServices::setNoAds(false);
    }
    g_counting = false;
    return g_allocations;
}

TEST(GameServicesTest, TheShippedRegistryKeepsNothingOverManyCalls) {
    ASSERT_EQ(GameServices::sound(), nullptr);
    allocationsOverManyCalls(1);
    EXPECT_EQ(allocationsOverManyCalls(), 0);
    // The game's analytics service before the service is up drops every call, allocating nothing either.
    AnalyticsManager::Service analytics;
    ASSERT_EQ(GameServices::analytics(), &analytics);
    ASSERT_FALSE(AnalyticsManager::initialized());
    EXPECT_EQ(allocationsOverManyCalls(), 0);
}

TEST(GameServicesTest, OnlyAnInstalledRecorderRecords) {
    {
        TestSupport::ServiceRecorder recorder;
        GameServices::logEvent("EventMap", "EntryMap", "MapId_1");
        GameServices::setNoAds(true);
        EXPECT_EQ(recorder.record().events,
                  (std::vector<TestSupport::ServiceRecorder::AnalyticsEvent>{{"EventMap", "EntryMap", "MapId_1"}}));
        EXPECT_EQ(recorder.record().noAds, std::vector<bool>{true});
    }
    EXPECT_EQ(GameServices::analytics(), nullptr);
    EXPECT_EQ(GameServices::ads(), nullptr);
}

TEST(GameServicesTest, AScopedInstallerRestoresTheServiceBeforeIt) {
    TestSupport::ServiceRecorder outer;
    {
        TestSupport::ServiceRecorder inner;
        GameServices::setLeaderboard(1);
        EXPECT_EQ(inner.record().leaderboard, std::vector<long long>{1});
    }
    GameServices::setLeaderboard(2);
    EXPECT_EQ(outer.record().leaderboard, std::vector<long long>{2});

    // Installers that end out of order leave the latest one that is still alive answering.
    auto* first = new TestSupport::ServiceRecorder;
    auto* second = new TestSupport::ServiceRecorder;
    delete first;
    EXPECT_EQ(GameServices::leaderboard(), second);
    delete second;
    EXPECT_EQ(GameServices::leaderboard(), &outer);

    // Reinstalling through the same installer replaces, and uninstall() takes it out early.
    ScopedService<ILeaderboardService> installer(&outer);
    TestSupport::ServiceRecorder other;
    installer.install(&other);
    EXPECT_EQ(ServiceSlot<ILeaderboardService>::installedCount(), 3);
    installer.uninstall();
    EXPECT_EQ(ServiceSlot<ILeaderboardService>::installedCount(), 2);
    EXPECT_EQ(GameServices::leaderboard(), &other);
}

TEST(GameServicesTest, TheFlowAndWindowSlotsAnswerNoneUntilInstalled) {
    EXPECT_EQ(GameServices::gameFlow(), nullptr);
    EXPECT_EQ(GameServices::uiManager(), nullptr);
    EXPECT_EQ(GameServices::screens(), nullptr);
}

}  // namespace
