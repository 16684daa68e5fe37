/*
 * Waits until the player's acceleration is low enough, then opens the map tour and completes when
 * the tour reports its close. The routine started by begin does the waiting and opening, and
 * onTourClosed does the completing. The window's callback holds the step by Ref, so a tour that
 * outlives the step has no effect on it.
 */
#include "Scripts/Tutorial/ObserveFishTutorial.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/eWindow.h"

void ObserveFishTutorial::awake() {
    Tutorial::awake();
    Corvex::Console::check(m_observePath.get() != nullptr, "m_observePath is null");
}

void ObserveFishTutorial::begin() { startRoutine(coObserve(Engine::Ref<ObserveFishTutorial>(this))); }

Engine::Routine ObserveFishTutorial::coObserve(Engine::Ref<ObserveFishTutorial> self) {
    SingleGame* game = nullptr;
    if (!GameManager::initialized() || !GameManager::instance()->tryGetCurrentGame(game)) co_return;
    Engine::Ref<SingleGame> gameRef(game);
    while (true) {
        SingleGame* current = gameRef.get();
        if (!self.get() || !current) co_return;
        Player* player = current->player();
        // Checked before the first wait, so a boat already at rest goes straight on to the tour.
        // An acceleration of 0.35 passes, 0.36 waits another frame.
        if (player && player->acceleration() <= kRestAcceleration) break;
        co_await Engine::nextFrame();
    }
    ObserveFishTutorial* t = self.get();
    if (!t) co_return;
    GameUIManager* windows = GameUIManager::initialized() ? GameUIManager::instance() : nullptr;
    if (windows) {
        windows->openObserveMapWindow([self] {
            if (ObserveFishTutorial* step = self.get()) step->onTourClosed();
        });
    }
    // Without the tour on screen nothing would ever close it: the step would hold the tutorial for good.
    if (!windows || !windows->isOpenedByPath(eWindow::ObserveMapWindow)) {
        Corvex::Console::error("Tutorial {0}: the map tour did not open", t->tutorialId());
        t->onTourClosed();
    }
}

void ObserveFishTutorial::onTourClosed() {
    // Both the window's callback and the fallback in coObserve can arrive here, and only the first
    // completes the step.
    if (isCompleted()) return;
    complete();
    close();
}

namespace {
const Engine::TemplateFields<ObserveFishTutorial> kTemplateFields =
    Engine::TemplateFields<ObserveFishTutorial>("ObserveFishTutorial")
        .base<Tutorial>()
        .field("m_observePath", &ObserveFishTutorial::m_observePath);
}  // namespace
