#pragma once
// The app-tracking consent scene: its continue button starts the ads and then enters the single game, through
// the installed IAppTrackerFlow (Scripts/Services/IAppTrackerFlow.h).
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Button.h"
#include "Scripts/UI/Scene/UIGameScene.h"

class UIAppTrackerScene : public UIGameScene {
public:
    void awake() override;
    // Bound to the continue button.
    void onOpenAppTrackingAlert();

    // Set in the scene.
    Engine::Ref<Engine::Button> m_btnContinue;

private:
    static Engine::Routine coStart(Engine::Ref<UIAppTrackerScene> self);
};
