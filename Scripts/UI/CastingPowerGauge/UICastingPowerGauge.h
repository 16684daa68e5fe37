/*
 * Declares a panel that holds its event subscriptions itself, so that dropping them in onDestroy
 * ends the handlers that capture it.
 */
#pragma once
// The cast's charge bar: shown on Start, filled on Fill, blinking once Full, hidden on Stop.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

class UICastingPowerGauge : public Corvex::UIPanel {
public:
    static constexpr float kBlinkAlpha = 0.3f;
    // Seconds for one direction of the blink; fading to 0.3 and back takes 0.7.
    static constexpr float kBlinkDuration = 0.35f;

    void awake() override;
    void onDestroy() override;
    // The panel's own entry point only forwards to initailize, which holds the work.
    void initialize() override { initailize(); }
    void initailize();

    Engine::Ref<Engine::RectTransform> m_castingBg;
    Engine::Ref<Engine::Image> m_imgGauge;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;

private:
    void onStart();
    void onFill(float power);
    void onFull();
    void onStop();
    void removeListeners();

    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
