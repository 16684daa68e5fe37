/*
 * Checks the bridge between the rewards service and the player's account: when its entry appears,
 * and what a service event does to gold, the received flag and the view. Events pass from the
 * service through the dispatcher to the bridge, which listens once initialize() has found the
 * required tutorial complete. The received flag in the user data is what limits the payment to
 * one.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Object.h"
#include "Engine/Services/RewardsPlatform.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/RewardsPlatform/RewardsPlatformBridge.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfoV2.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/Scripts/User/UserModuleFixture.h"
#include "tests/support/PlatformScreensRecorder.h"

namespace {

class RewardsPlatformBridgeTest : public UserModuleFixture {
protected:
    void SetUp() override {
        UserModuleFixture::SetUp();
        Engine::RewardsPlatform::reset();
        // Fills l0 to l17 of text 30050 with the same string, so the expected toast doesn't depend
        // on the current language. The {0} takes the amount, giving "+2000 gold".
        std::string row = R"({"id":30050)";
        for (int language = 0; language < 18; ++language)
            row += ",\"l" + std::to_string(language) + "\":\"+{0} gold\"";
        LocalManager::instance()->loadJson("[" + row + "}]");
        m_content = Engine::Object::create("Content");
        auto* host = Engine::Object::create("Bridge");
        m_bridge = host->addComponent<RewardsPlatformBridge>();
        m_bridge->setContent(m_content);
    }
    void TearDown() override {
        Engine::RewardsPlatform::reset();
        UserModuleFixture::TearDown();
    }
    // Raising an event isn't enough by itself; draining the dispatcher makes sure the handlers
    // have run before the test looks at the results.
    void deliver(const std::string& eventName) {
        Engine::RewardsPlatform::raise(eventName);
        Engine::ServiceDispatcher::drain();
    }

    Engine::Object* m_content = nullptr;
    RewardsPlatformBridge* m_bridge = nullptr;
    TestSupport::PlatformScreensRecorder m_screens;
};

}  // namespace

// An early initialize() must leave the bridge uninitialised and unsubscribed, so that a later call
// can still succeed. Once the tutorial is complete, calling it twice in a row does no harm.
TEST_F(RewardsPlatformBridgeTest, TheEntryWaitsForTutorial501AndThenShowsOnce) {
    EXPECT_FALSE(m_content->activeSelf());
    m_bridge->initialize();
    EXPECT_FALSE(m_bridge->isInitialized());
    EXPECT_FALSE(m_content->activeSelf());
    const int64_t before = user().userCurrency().gold();
    deliver(RewardsPlatformBridge::kAlreadyInstalled);
    EXPECT_EQ(user().userCurrency().gold(), before) << "not subscribed before the tutorial";

    user().userTutorial().complete(RewardsPlatformBridge::kTutorialId);
    m_bridge->initialize();
    m_bridge->initialize();
    EXPECT_TRUE(m_bridge->isInitialized());
    EXPECT_TRUE(m_content->activeSelf());
}

// An unrelated event neither pays nor closes the view. Of the two reward events the first pays
// 2000, sets the flag and shows the toast; the second finds the flag set, yet still closes the
// view, hence 2 closings and a single toast.
TEST_F(RewardsPlatformBridgeTest, TheRewardIsPaidOnceAndOtherEventsAreOnlyLogged) {
    user().userTutorial().complete(RewardsPlatformBridge::kTutorialId);
    m_bridge->initialize();
    const int64_t before = user().userCurrency().gold();
    deliver("MISTPLAY_VIEW_OPENED");
    EXPECT_EQ(Engine::RewardsPlatform::viewClosedCount(), 0);
    deliver(RewardsPlatformBridge::kAlreadyInstalled);
    deliver(RewardsPlatformBridge::kAlreadyInstalled);
    EXPECT_EQ(user().userCurrency().gold(), before + 2000);
    EXPECT_TRUE(user().userInfoV2().isReceivedMistPlayReward());
    EXPECT_EQ(Engine::RewardsPlatform::viewClosedCount(), 2) << "the second time only closes the view";
    EXPECT_EQ(m_screens.log, std::vector<std::string>{"toast +2000 gold"});

    // A destroyed bridge hears nothing more.
    Engine::Object::destroyImmediate(m_bridge->object());
    deliver(RewardsPlatformBridge::kAlreadyInstalled);
    EXPECT_EQ(Engine::RewardsPlatform::viewClosedCount(), 2);
}
