/*
 * Forwards game-flow questions to one shared set of callbacks and gives a neutral answer where a
 * callback is empty.
 */
#include "Scripts/Fishing/FishingFlowHooks.h"

namespace {
FishingFlowHooks& hooks() {
    static FishingFlowHooks h;
    return h;
}
}  // namespace

// Replaces the whole set, so a field left empty in h drops the callback installed before.
void FishingFlowHooks::install(FishingFlowHooks h) { hooks() = std::move(h); }
const FishingFlowHooks& FishingFlowHooks::get() { return hooks(); }
bool FishingFlowHooks::loadingShown() { return hooks().isLoadingShown && hooks().isLoadingShown(); }
bool FishingFlowHooks::clickTutorialRunning() {
    return hooks().isClickTutorialRunning && hooks().isClickTutorialRunning();
}
bool FishingFlowHooks::tutorialRunning() { return hooks().isTutorialRunning && hooks().isTutorialRunning(); }
int FishingFlowHooks::runningStep() { return hooks().runningTutorialStep ? hooks().runningTutorialStep() : 0; }
void FishingFlowHooks::tutorial(int step) {
    if (hooks().runTutorial) hooks().runTutorial(step);
}
