#include "Scripts/Tutorial/TutorialBindings.h"

#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Tutorial/ClickTutorial.h"
#include "Scripts/Services/IChestScreens.h"
#include "Scripts/Services/IGameWindowFlow.h"
#include "Scripts/Tutorial/TutorialManager.h"

namespace {
bool running() { return TutorialManager::instance().isRunning(); }
void run(int step) { TutorialManager::instance().runTutorial(step, false); }

// The fishing flow's tutorial answers; the other answers (loading, dialogs, ads) come with their screens.
class TutorialFishingFlow final : public IFishingFlow {
public:
    bool isTutorialRunning() const override { return running(); }
    int runningTutorialStep() const override { return TutorialManager::instance().runningId(); }
    void runTutorial(int step) override { run(step); }
    bool isClickTutorialRunning() const override {
        return dynamic_cast<ClickTutorial*>(TutorialManager::instance().current()) != nullptr;
    }
};
// A picked-up chest starts the tutorial's chest step.
class ChestTutorial final : public IChestTutorial {
public:
    void runTutorial(eTutorial step) override { run(static_cast<int>(step)); }
};
ChestTutorial s_chestTutorial;
class TutorialBackKeyHold final : public IBackKeyHold {
public:
    bool holdsBackKey() const override { return running(); }
};
// Never destroyed: the installer may still be asked to go during static destruction.
ScopedService<IChestTutorial>& chestTutorialInstaller() {
    static auto* installer = new ScopedService<IChestTutorial>();
    return *installer;
}
}  // namespace

void installTutorialBindings() {
    // Installed again on each registration; the flow installed last (a test's) answers.
    static TutorialFishingFlow flow;
    static ScopedService<IFishingFlow> installed;
    installed.install(&flow);

    if (!chestTutorialInstaller().installed()) chestTutorialInstaller().install(&s_chestTutorial);

    installTutorialBackKeyHold();
}

void installTutorialBackKeyHold() {
    static TutorialBackKeyHold backKey;
    static ScopedService<IBackKeyHold> backKeyInstalled;
    backKeyInstalled.install(&backKey);
    static const Engine::SignalConnection reset =
        gameProcessResetting().connect([] { backKeyInstalled.uninstall(); });
}
