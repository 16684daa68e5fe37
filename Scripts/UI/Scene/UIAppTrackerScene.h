#pragma once
// The app-tracking consent scene: its continue button starts the ads and then enters the single game.
#include <functional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Button.h"
#include "Scripts/UI/Scene/UIGameScene.h"

class UIAppTrackerScene : public UIGameScene {
public:
    // The start-up services this scene drives; each does nothing until set.
    struct Hooks {
        std::function<void(bool noAds)> initializeAds;
        std::function<bool()> isAdsInitialized;
        std::function<void()> loadSingleGame;  // "SingleGame", funnel FirstOpen, game type Single
        std::function<bool()> storedNoAds;
    };
    static void setHooks(Hooks hooks);

    void awake() override;
    // Bound to the continue button.
    void onOpenAppTrackingAlert();

    // Set in the scene.
    Engine::Ref<Engine::Button> m_btnContinue;

private:
    static Engine::Routine coStart(Engine::Ref<UIAppTrackerScene> self);
};
