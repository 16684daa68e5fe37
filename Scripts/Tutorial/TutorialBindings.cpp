#include "Scripts/Tutorial/TutorialBindings.h"

#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Fishing/ChestHooks.h"
#include "Scripts/Fishing/FishingFlowHooks.h"
#include "Scripts/Tutorial/ClickTutorial.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/GameUIManager.h"

namespace {
bool running() { return TutorialManager::instance().isRunning(); }
void run(int step) { TutorialManager::instance().runTutorial(step, false); }
}  // namespace

void installTutorialBindings() {
    FishingFlowHooks flow = FishingFlowHooks::get();
    flow.isTutorialRunning = running;
    flow.runningTutorialStep = [] { return TutorialManager::instance().runningId(); };
    flow.runTutorial = run;
    flow.isClickTutorialRunning = [] {
        return dynamic_cast<ClickTutorial*>(TutorialManager::instance().current()) != nullptr;
    };
    FishingFlowHooks::install(std::move(flow));

    ChestHooks::install(ChestHooks::RunTutorial([](eTutorial step) { run(static_cast<int>(step)); }));

    GameUIManager::Hooks windows = GameUIManager::hooks();
    auto before = windows.isBackKeyBlocked;
    windows.isBackKeyBlocked = [before] { return running() || (before && before()); };
    GameUIManager::setHooks(std::move(windows));
}
