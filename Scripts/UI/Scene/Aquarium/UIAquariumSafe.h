#pragma once
// The aquarium's safe: the gold its fish have earned (every frame), the collect button (dimmed while the safe
// is empty) and the feed button. Feeding is a rewarded ad for most players and free for no-ads players; it
// gives every fish a new life and starts a cool-down shown on the button.
#include <cstdint>

#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

class UIAquariumSafe : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;
    static constexpr int kTextFeedEmpty = 2115;
    static constexpr int kTextFeedReady = 2172;
    static constexpr int kTextCollected = 2128;
    static constexpr float kDimmedAlpha = 0.5f;

    void initialize() override;
    void refresh() override;
    void update() override;
    void refreshFeedTime();
    void refreshCollectButton();

    void onAdsFeed();
    void onCollect();

    // Set by the template.
    Engine::Ref<Engine::Text> m_textGold;
    Engine::Ref<Engine::Text> m_textFeedTime;
    Engine::Ref<Engine::Object> m_objAdsFeedIcon;
    Engine::Ref<Engine::Button> m_btnCollect;
    Engine::Ref<Engine::Object> m_objAdsLoadingPanel;
    Engine::Ref<Engine::Object> m_objAdsFeedButton;

    // Feeds the current aquarium: new lives, the list rebuilt, the coins re-armed and the feeding effect.
    static void feed();

private:
    void onDestroy() override;
    void stopAdsWait();
    int m_collectState = -1;  // -1 not yet written, 0 dimmed, 1 interactable
    int64_t m_shownGold = -1;
    long long m_shownFeedSeconds = -2;
};
