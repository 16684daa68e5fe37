/*
 * Checks how vibration calls end up as requests on the engine's Vibrator, by platform and by the
 * enabled switch. Vibrator keeps one request list outside the fixture, so the list is emptied
 * before and after a test. A test picks a platform with initialize, calls vibrate and reads the
 * list back. The pattern test skips the manager and drives VibrationAndroid itself.
 */
#include <gtest/gtest.h>

#include "Corvex/Vibration/VibrationManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Vibrator.h"

using Engine::Vibrator;

namespace {

class TestVibrationManager : public Corvex::VibrationManager<TestVibrationManager> {
public:
    // Read from a plain field, so a test can switch vibration off on a manager that is already
    // initialized.
    bool isEnable() override { return m_enabled; }
    bool m_enabled = true;
};

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vibrator::clearRequests();
        m_manager.m_enabled = true;
    }
    void TearDown() override { Vibrator::clearRequests(); }

    TestVibrationManager m_manager;
};

using eIntensity = TestVibrationManager::eIntensity;

}  // namespace

TEST_F(VibrationTest, AndroidIntensitiesBecomeLengths) {
    m_manager.initialize(Engine::eRuntimePlatform::Android);
    for (auto i : {eIntensity::High, eIntensity::Mid, eIntensity::Low}) m_manager.vibrate(i);
    auto requests = Vibrator::requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].milliseconds, 150);
    EXPECT_EQ(requests[1].milliseconds, 80);
    EXPECT_EQ(requests[2].milliseconds, 20);

    Engine::LogCapture log;
    // 7 is outside the three intensities: the duration falls back to 0 and the value is logged.
    EXPECT_EQ(m_manager.getIntensityDuration(static_cast<eIntensity>(7)), 0);
    EXPECT_TRUE(log.contains("Invalid vibration intensity 7"));
}

TEST_F(VibrationTest, OtherPlatformsAndSwitchedOffReachNothing) {
    m_manager.initialize(Engine::eRuntimePlatform::LinuxPlayer);
    m_manager.vibrate(eIntensity::High);
    EXPECT_TRUE(Vibrator::requests().empty());

    m_manager.initialize(Engine::eRuntimePlatform::IPhonePlayer);
    // With no vibration object for this platform, the vibrate call below must cope with null.
    EXPECT_EQ(m_manager.vibration(), nullptr);
    m_manager.vibrate(eIntensity::High);
    EXPECT_TRUE(Vibrator::requests().empty());

    // Android did reach the vibrator in the test above, so an empty list here is due to the switch
    // alone.
    m_manager.initialize(Engine::eRuntimePlatform::Android);
    m_manager.m_enabled = false;
    m_manager.vibrate(eIntensity::High);
    EXPECT_TRUE(Vibrator::requests().empty());
}

TEST_F(VibrationTest, ZeroLengthIsAssertedAndStillPassed) {
    m_manager.initialize(Engine::eRuntimePlatform::Android);
    Engine::LogCapture log;
    // The assertion only logs; execution goes on, and a request of length 0 is still recorded.
    m_manager.vibrate(0LL);
    EXPECT_TRUE(log.contains("Assertion failed: invalid vibrate duration 0"));
    ASSERT_EQ(Vibrator::requests().size(), 1u);
    EXPECT_EQ(Vibrator::requests()[0].milliseconds, 0);
}

TEST_F(VibrationTest, PatternsAndCancelReachTheSystemVibrator) {
    Corvex::VibrationAndroid android;
    android.vibrate({0, 100, 50, 100}, 1);
    android.cancel();
    auto requests = Vibrator::requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, Vibrator::eKind::Pattern);
    EXPECT_EQ(requests[0].pattern, (std::vector<long long>{0, 100, 50, 100}));
    EXPECT_EQ(requests[0].repeat, 1);
    EXPECT_EQ(requests[1].kind, Vibrator::eKind::Cancel);
}
