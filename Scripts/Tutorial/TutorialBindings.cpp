#include "Scripts/Tutorial/TutorialBindings.h"

#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Fishing/FishingFlowHooks.h"
#include "Scripts/Services/IChestScreens.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/GameUIManager.h"

namespace {
bool running() { return TutorialManager::instance().isRunning(); }
void run(int step) { TutorialManager::instance().runTutorial(step, false); }

// A picked-up chest starts the tutorial's chest step.
class ChestTutorial final : public IChestTutorial {
public:
    void runTutorial(eTutorial step) override { run(static_cast<int>(step)); }
};
ChestTutorial s_chestTutorial;
// Never destroyed: the installer may still be asked to go during static destruction.
ScopedService<IChestTutorial>& chestTutorialInstaller() {
    static auto* installer = new ScopedService<IChestTutorial>();
    return *installer;
}
}  // namespace

void installTutorialBindings() {
    FishingFlowHooks flow = FishingFlowHooks::get();
    flow.isTutorialRunning = running;
    flow.runningTutorialStep = [] { return TutorialManager::instance().runningId(); };
    flow.runTutorial = run;
    FishingFlowHooks::install(std::move(flow));

    if (!chestTutorialInstaller().installed()) chestTutorialInstaller().install(&s_chestTutorial);

    GameUIManager::Hooks windows = GameUIManager::hooks();
    auto before = windows.isBackKeyBlocked;
    windows.isBackKeyBlocked = [before] { return running() || (before && before()); };
    GameUIManager::setHooks(std::move(windows));
}
