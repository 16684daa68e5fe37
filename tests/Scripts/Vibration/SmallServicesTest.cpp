/*
 * Exercises vibration, locale lookup and cloud start-up through the script classes, then checks
 * the outcome in what the engine services recorded or logged. Those services are reached through
 * static calls, so their state outlives a single test. The fixture therefore resets it on both
 * sides of each test, inside the base fixture's own set-up and tear-down.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Services/CloudServicesCore.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Services/Vibrator.h"
#include "Scripts/Settings/UtilLocale.h"
#include "Scripts/Network/CloudServicesManager.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/Vibration/VibrationManager.h"
#include "tests/support/UserModuleFixture.h"

namespace {

class SmallServicesTest : public UserModuleFixture {
protected:
    void SetUp() override {
        UserModuleFixture::SetUp();
        Engine::Vibrator::clearRequests();
        Engine::CloudServicesCore::reset();
    }
    void TearDown() override {
        Engine::Vibrator::clearRequests();
        Engine::CloudServicesCore::reset();
        // Dropping the override here keeps the last locale a test set, such as de_DE@euro, from
        // reaching later tests.
        Engine::DeviceInfo::overrideLocale(std::nullopt);
        UserModuleFixture::TearDown();
    }
};

}  // namespace

TEST_F(SmallServicesTest, HapticsFollowThePlayersSwitchAndTheNamedTriggersPlayNothing) {
    user().userInfo().setIsActiveVibration(true);
    VibrationManager::triggerVibrate();
    // A fatal check, because the next line indexes the first request and must not run on an empty
    // list.
    ASSERT_EQ(Engine::Vibrator::requests().size(), 1u);
    EXPECT_EQ(Engine::Vibrator::requests()[0].milliseconds, VibrationManager::kPlainMilliseconds);

    user().userInfo().setIsActiveVibration(false);
    VibrationManager::triggerVibrate();
    // The switch is still off, so the count of 1 below covers triggerVibrate and these seven calls
    // together.
    for (auto trigger : {&VibrationManager::triggerSelection, &VibrationManager::triggerSuccess,
                         &VibrationManager::triggerWarning, &VibrationManager::triggerFailure,
                         &VibrationManager::triggerLightImpact, &VibrationManager::triggerMediumImpact,
                         &VibrationManager::triggerHeavyImpact})
        trigger();
    EXPECT_EQ(Engine::Vibrator::requests().size(), 1u);
    VibrationManager::triggerDefault();
    EXPECT_EQ(Engine::Vibrator::requests().size(), 2u) << "the device's plain vibration is not gated";
}

TEST_F(SmallServicesTest, TheDeviceLocaleGivesItsCountryAndLanguage) {
    struct Case {
        const char* locale;
        const char* country;
        const char* language;
        const char* line;
    };
    // The cases cover both separators, a lower-case country (pt-br gives BR), and suffixes after a
    // dot or @ that are cut off. "C" has no country part: the country is empty and the language
    // falls back to en.
    for (const Case& c : {Case{"ko_KR.UTF-8", "KR", "ko", "Android country: KR"}, Case{"pt-br", "BR", "pt", "Android country: BR"},
                          Case{"C", "", "en", "locale null"}, Case{"de_DE@euro", "DE", "de", "Android country: DE"}}) {
        SCOPED_TRACE(c.locale);
        Engine::DeviceInfo::overrideLocale(std::string(c.locale));
        Engine::LogCapture log;
        EXPECT_EQ(UtilLocale::GetCountryCode(), c.country);
        EXPECT_EQ(UtilLocale::GetLanguageCode(), c.language);
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_TRUE(log.contains(std::string("Android lang: ") + c.language));
    }
}

TEST_F(SmallServicesTest, TheCloudServicesCoreStartsOnceInProductionAndAFailedStartIsLogged) {
    Engine::LogCapture log;
    auto* manager = Engine::Object::create("CloudServicesManager")->addComponent<CloudServicesManager>();
    // Adding the component does not finish the start; that happens only once the dispatcher is
    // drained.
    EXPECT_FALSE(Engine::CloudServicesCore::isInitialized());
    Engine::ServiceDispatcher::drain();
    EXPECT_TRUE(Engine::CloudServicesCore::isInitialized());
    EXPECT_EQ(Engine::CloudServicesCore::environmentName(), "production");
    EXPECT_TRUE(log.contains("Cloud services core started"));

    // Armed before Initialize, whose error callback fills the local string during the drain, so
    // the drain must come before the check.
    Engine::CloudServicesCore::failNextStart("no project id");
    std::string error;
    manager->Initialize([] { ADD_FAILURE() << "a failed start does not succeed"; }, [&](const std::string& m) { error = m; });
    Engine::ServiceDispatcher::drain();
    EXPECT_EQ(error, "no project id");
    manager->OnError(error);
    EXPECT_TRUE(log.contains(Engine::LogType::Error, "no project id"));
    Engine::Object::destroyImmediate(manager->object());
}
