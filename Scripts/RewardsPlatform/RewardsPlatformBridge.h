#pragma once
// The single-game scene's bridge to the outside rewards platform: its entry shows once the player has
// finished tutorial 501, and the platform's "already installed" event pays a one-time gold reward.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

class RewardsPlatformBridge : public Engine::Component {
public:
    static constexpr int kTutorialId = 501;
    static constexpr const char* kAlreadyInstalled = "MISTPLAY_ALREADY_INSTALLED";

    void awake() override;
    void onDestroy() override;

    // Set by the scene: the object that shows the platform's entry.
    void setContent(Engine::Object* content);
    Engine::Object* content() const { return m_content.get(); }
    bool isInitialized() const { return m_IsInitialized; }

    void initialize();
    void setSubscribeToEvents();
    void receiveReward();
    void showToast();

private:
    void onEvent(const std::string& eventName);

    Engine::Ref<Engine::Object> m_content;
    bool m_IsInitialized = false;
    int m_subscription = 0;
};
