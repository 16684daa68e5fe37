#pragma once
// What the fishing controllers and the catch-result window ask of game-flow parts that come with other
// screens: the loading screens, the tutorials, the story dialogs, the ad manager and the games service.
// Each part installs its answer when it starts; until then the answers are "no loading screen, no tutorial
// running, no dialog, no ad" and the calls do nothing.
#include <functional>

struct FishingFlowHooks {
    std::function<bool()> isLoadingShown;           // GameUILoadingManager.loadingCount > 0
    std::function<bool()> isTutorialRunning;        // TutorialManager.isRunning
    std::function<int()> runningTutorialStep;       // the step now running, 0 for none
    std::function<void(int step)> runTutorial;      // TutorialManager.runTutorial(step, false)
    std::function<bool()> isClickTutorialRunning;   // the running tutorial waits for a tap on its target
    std::function<void(int dialogFlowId)> playDialog;  // DialogSystem.play with the letter box
    std::function<bool()> isDialogPlaying;
    // GameAdsManager.showAds(FishingSuccess); the callback runs whatever the ad's result.
    std::function<void(std::function<void()> onDone)> showFishingSuccessAd;
    std::function<void(int fishId)> setAchievementCaughtFish;  // GameSocialManager
    std::function<void()> setAchievementCaughtFishCount;
    std::function<void()> triggerFailureHaptic;     // VibrationManager.triggerFailure

    static void install(FishingFlowHooks hooks);
    static const FishingFlowHooks& get();

    static bool loadingShown();
    static bool tutorialRunning();
    static int runningStep();
    static void tutorial(int step);
    static bool clickTutorialRunning();
};
