/*
 * Runs one tutorial step at a time, from table row to on-screen template and on to the next row.
 * runTutorial checks the player's progress, builds the row's template under the root canvas and
 * keeps it in m_current. The step later calls back into close, which disposes it and passes its
 * next id to runTutorial, so a chain moves forward by itself. The two skips store completion in
 * the player model first and then call the replaceable reload function.
 */
#include "Scripts/Tutorial/TutorialManager.h"

#include <exception>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/CanvasHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/Tutorial/Tutorial.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserTutorial.h"

namespace {
// Held in a function-local static so that setReload can swap it. An empty function is accepted,
// and the skips then store completion without reloading.
std::function<void()>& reload() {
    static std::function<void()> f = [] { LoadingHelper::loadSceneReload(); };
    return f;
}

// Turns a throwing table lookup into null, so a table that is not loaded logs here and again in
// runTutorial as a row not found.
const TutorialRow* findRow(int id) {
    try {
        return GameTableManager::instance().getRow<TutorialRow>(eTable::Tutorial, id);
    } catch (const std::exception& e) {
        Corvex::Console::error("TutorialManager: the Tutorial table is not loaded: {0}", std::string(e.what()));
        return nullptr;
    }
}
}  // namespace

void TutorialManager::setReload(std::function<void()> f) { reload() = std::move(f); }

Tutorial* TutorialManager::current() const { return m_current.get(); }
bool TutorialManager::isRunning() const { return m_current.get() != nullptr; }

int TutorialManager::runningId() const {
    Tutorial* step = m_current.get();
    return step ? step->tutorialId() : 0;
}

void TutorialManager::runTutorial(int tableId, bool forceRun) {
    // Id 0 is how a chain ends: a row without a next id makes close pass 0 here.
    if (tableId == 0) return;
    User& user = User::instance();
    // forceRun passes over the progress checks only; a step already on screen is still not started
    // twice.
    if (!forceRun) {
        if (!user.isInitialized()) return;
        const UserTutorial& progress = user.userTutorial();
        if (progress.isAllCompleted() || progress.isCompleted(tableId)) return;
    }
    // The same step twice on screen would complete and chain twice.
    if (runningId() == tableId) return;
    const TutorialRow* row = findRow(tableId);
    if (!row) {
        Corvex::Console::error("TutorialManager: Tutorial row {0} is not found", tableId);
        return;
    }
    GameUIManager* windows = GameUIManager::initialized() ? GameUIManager::instance() : nullptr;
    Engine::Canvas* root = windows ? windows->getRootCanvas() : nullptr;
    if (!root) {
        Corvex::Console::error("TutorialManager: no root canvas for tutorial {0}", tableId);
        return;
    }
    Engine::Object* copy = ResourceManager::instance()->instantiateObject(kResPathRoot + row->prefabName, root->object());
    if (!copy) return;
    Tutorial* step = copy->getComponent<Tutorial>();
    if (!step) {
        Corvex::Console::error("TutorialManager: {0} carries no tutorial step", row->prefabName);
        Engine::Object::destroy(copy);
        return;
    }
    // The step covers the whole canvas, whatever placement the template's file gives its root.
    Corvex::CanvasHelper::setFullScreen(Engine::RectTransform::ensure(copy));
    // Set before initialize, so code that asks isRunning or runningId during it already sees this
    // step.
    m_current = step;
    TutorialCreateData data;
    data.tutorialRow = *row;
    data.closeCallback = [](Tutorial* t) { TutorialManager::instance().close(t); };
    step->initialize(data);
}

void TutorialManager::close(Tutorial* tutorial) {
    if (!tutorial) return;
    // Read before Dispose, because the id comes from the step's own row.
    const int next = tutorial->nextTutorialId();
    // A step that is no longer the current one leaves m_current alone when it closes.
    if (m_current.get() == tutorial) m_current.reset();
    tutorial->Dispose();
    // Not forced, so a next step that is already completed ends the chain there; the row after it
    // is not tried.
    runTutorial(next, false);
}

void TutorialManager::reportSkip() {
    if (Tutorial* step = m_current.get())
        GameServices::logEvent(std::string(eAnalyticsEvent::EventTutorialSkip) + std::to_string(step->tutorialId()));
}

void TutorialManager::skipGroup(int groupId) {
    reportSkip();
    User& user = User::instance();
    // Completion is stored before the reload. With an uninitialized user nothing is stored, yet
    // the reload still runs.
    if (user.isInitialized()) user.userTutorial().completeGroup(groupId);
    if (reload()) reload()();
}

void TutorialManager::skipAll() {
    reportSkip();
    User& user = User::instance();
    if (user.isInitialized()) user.userTutorial().completeAll();
    if (reload()) reload()();
}

void TutorialManager::Dispose() {
    // Ends the step without going through close, so no next step starts.
    if (Tutorial* step = m_current.get()) step->Dispose();
    m_current.reset();
}
