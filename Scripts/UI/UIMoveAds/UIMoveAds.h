#pragma once
// The more-moves button: a rewarded ad; hidden once the ad has answered.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"

class UIMoveAds : public Engine::Component {
public:
    static constexpr float kFadeTime = 1.0f;

    void initialize();
    void show(bool immediate);
    void hide(bool immediate);
    void onMoveMore();

    // Set by the template.
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Engine::Button> m_btnMoveAds;

private:
    void fadeTo(float alpha, bool immediate);
};
