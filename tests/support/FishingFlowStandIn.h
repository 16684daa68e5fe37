/*
 * Passes fishing-flow calls on to std::function members that a test assigns, so the code under
 * test gets scripted answers through the service registry.
 */
#pragma once
// A fishing flow for tests: each answer is the function set on it, the neutral answer while unset. It is
// installed in the registry for as long as it lives.
#include <functional>
#include <utility>

#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Services/IFishingFlow.h"

class FishingFlowStandIn final : public IFishingFlow {
public:
    FishingFlowStandIn() { m_installed.install(this); }

    // Read at the moment of each call, so a test can set or replace one while the object is
    // already installed.
    std::function<bool()> isLoadingShownFn;
    std::function<bool()> isTutorialRunningFn;
    std::function<int()> runningTutorialStepFn;
    std::function<void(int)> runTutorialFn;
    std::function<bool()> isClickTutorialRunningFn;
    std::function<void(int)> playDialogFn;
    std::function<bool()> isDialogPlayingFn;
    std::function<void(std::function<void()>)> showFishingSuccessAdFn;
    std::function<void()> triggerFailureHapticFn;

    // The emptiness check comes first because calling an unset std::function throws; unset
    // therefore answers false.
    bool isLoadingShown() const override { return isLoadingShownFn && isLoadingShownFn(); }
    bool isTutorialRunning() const override { return isTutorialRunningFn && isTutorialRunningFn(); }
    int runningTutorialStep() const override { return runningTutorialStepFn ? runningTutorialStepFn() : 0; }
    void runTutorial(int step) override {
        if (runTutorialFn) runTutorialFn(step);
    }
    bool isClickTutorialRunning() const override { return isClickTutorialRunningFn && isClickTutorialRunningFn(); }
    void playDialog(int dialogFlowId) override {
        if (playDialogFn) playDialogFn(dialogFlowId);
    }
    bool isDialogPlaying() const override { return isDialogPlayingFn && isDialogPlayingFn(); }
    // While no function is set, onDone is dropped without being called, so code that waits for the
    // ad to finish goes no further. A test that needs it to go on must set one that calls onDone.
    void showFishingSuccessAd(std::function<void()> onDone) override {
        if (showFishingSuccessAdFn) showFishingSuccessAdFn(std::move(onDone));
    }
    void triggerFailureHaptic() override {
        if (triggerFailureHapticFn) triggerFailureHapticFn();
    }

private:
    // Declared last and so destroyed first, while the functions above still exist.
    ScopedService<IFishingFlow> m_installed;
};
