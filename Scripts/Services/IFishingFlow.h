#pragma once
// What the fishing controllers and the catch windows ask of the game-flow parts that come with other screens:
// the loading screens, the tutorials, the story dialogs, the ad manager, the games service and the haptics.
// The part that owns these answers installs its IFishingFlow in the registry (ServiceSlot) while it lives;
// an answer it does not override, and every answer while none is installed, is "no loading screen, no
// tutorial running, no dialog, no ad", and the calls do nothing.
#include <functional>
#include <utility>

#include "Corvex/Pattern/ServiceSlot.h"

class IFishingFlow {
public:
    virtual ~IFishingFlow() = default;
    virtual bool isLoadingShown() const { return false; }     // GameUILoadingManager.loadingCount > 0
    virtual bool isTutorialRunning() const { return false; }  // TutorialManager.isRunning
    virtual int runningTutorialStep() const { return 0; }     // the step now running, 0 for none
    virtual void runTutorial(int step) { (void)step; }        // TutorialManager.runTutorial(step, false)
    virtual bool isClickTutorialRunning() const { return false; }  // the running step waits for a tap on its target
    virtual void playDialog(int dialogFlowId) { (void)dialogFlowId; }  // DialogSystem.play with the letter box
    virtual bool isDialogPlaying() const { return false; }
    // GameAdsManager.showAds(FishingSuccess); onDone runs whatever the ad's result. Without an ad manager
    // nothing is shown and onDone does not run.
    virtual void showFishingSuccessAd(std::function<void()> onDone) { (void)onDone; }
    virtual void setAchievementCaughtFish(int fishId) { (void)fishId; }  // GameSocialManager
    virtual void setAchievementCaughtFishCount() {}
    virtual void triggerFailureHaptic() {}  // VibrationManager.triggerFailure
};

// The installed flow's answers, neutral while none is installed.
namespace FishingFlow {
inline IFishingFlow* current() { return ServiceSlot<IFishingFlow>::current(); }
inline bool loadingShown() { return current() && current()->isLoadingShown(); }
inline bool tutorialRunning() { return current() && current()->isTutorialRunning(); }
inline int runningStep() { return current() ? current()->runningTutorialStep() : 0; }
inline bool clickTutorialRunning() { return current() && current()->isClickTutorialRunning(); }
inline void tutorial(int step) {
    if (IFishingFlow* f = current()) f->runTutorial(step);
}
inline void playDialog(int dialogFlowId) {
    if (IFishingFlow* f = current()) f->playDialog(dialogFlowId);
}
inline bool dialogPlaying() { return current() && current()->isDialogPlaying(); }
inline void showFishingSuccessAd(std::function<void()> onDone) {
    if (IFishingFlow* f = current()) f->showFishingSuccessAd(std::move(onDone));
}
inline void setAchievementCaughtFish(int fishId) {
    if (IFishingFlow* f = current()) f->setAchievementCaughtFish(fishId);
}
inline void setAchievementCaughtFishCount() {
    if (IFishingFlow* f = current()) f->setAchievementCaughtFishCount();
}
inline void triggerFailureHaptic() {
    if (IFishingFlow* f = current()) f->triggerFailureHaptic();
}
}  // namespace FishingFlow
