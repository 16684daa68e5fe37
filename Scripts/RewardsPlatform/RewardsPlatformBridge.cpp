/*
 * Shows the rewards entry to a player who has done the tutorial and turns one platform event into
 * a single gold payment. The entry stays hidden until initialize() passes the tutorial check,
 * shows it and subscribes. An event then reaches onEvent(), which closes the platform's view,
 * checks the player's received flag, pays and shows the toast. A subscription id of 0 means that
 * no handler is installed.
 */
#include "Scripts/RewardsPlatform/RewardsPlatformBridge.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Services/RewardsPlatform.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Local/eString.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/eTable.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfoV2.h"
#include "Scripts/User/UserTutorial.h"

void RewardsPlatformBridge::awake() {
    if (auto* content = m_content.get()) content->setActive(false);
}

void RewardsPlatformBridge::onDestroy() {
    if (m_subscription != 0) Engine::RewardsPlatform::unsubscribe(m_subscription);
    m_subscription = 0;
}

void RewardsPlatformBridge::setContent(Engine::Object* content) {
    m_content = Engine::Ref<Engine::Object>(content);
    // The scene may hand over the content after awake() has run, so it is hidden here too, unless
    // the bridge is already initialised.
    if (content && !m_IsInitialized) content->setActive(false);
}

void RewardsPlatformBridge::initialize() {
    if (m_IsInitialized) return;
    Corvex::Console::info("RewardsPlatformBridge initialize");
    if (!User::instance().userTutorial().isCompleted(kTutorialId)) {
        Corvex::Console::info("RewardsPlatformBridge: tutorial 501 is not complete yet");
        // The flag is still false on this way out, so a later call can try again once the tutorial
        // is complete.
        return;
    }
    m_IsInitialized = true;
    if (auto* content = m_content.get()) content->setActive(true);
    setSubscribeToEvents();
}

void RewardsPlatformBridge::setSubscribeToEvents() {
    if (m_subscription != 0) return;  // one handler, however often the scene asks
    // The handler holds a Ref instead of `this`, so an event that comes after the bridge is gone
    // does nothing.
    Engine::Ref<RewardsPlatformBridge> self(this);
    m_subscription = Engine::RewardsPlatform::subscribe([self](const std::string& eventName) {
        if (auto* bridge = self.get()) bridge->onEvent(eventName);
    });
}

void RewardsPlatformBridge::onEvent(const std::string& eventName) {
    Corvex::Console::info("RewardsPlatformBridge event " + eventName);
    if (eventName != kAlreadyInstalled) return;
    Engine::RewardsPlatform::closeView();
    if (User::instance().userInfoV2().isReceivedMistPlayReward()) {
        Corvex::Console::info("RewardsPlatformBridge: the reward was already received");
        return;
    }
    receiveReward();
    showToast();
}

// Pays on each call; onEvent() tests the received flag beforehand, and this sets it for the next
// event.
void RewardsPlatformBridge::receiveReward() {
    const int gold = GameTableManager::instance().getCommonIntValue(eCommon::MistPlayReward);
    User::instance().userCurrency().increaseGold(gold);
    User::instance().userInfoV2().setIsReceivedMistPlayReward(true);
}

void RewardsPlatformBridge::showToast() {
    auto* screens = GameServices::screens();
    if (!screens) return;
    const int gold = GameTableManager::instance().getCommonIntValue(eCommon::MistPlayReward);
    const std::string text =
        Engine::TextFormat::format(LocalManager::instance()->getText(static_cast<int>(eString::MistPlayRewardToast)), gold);
    screens->openToastWindow(text, 1.0f, true);
}
