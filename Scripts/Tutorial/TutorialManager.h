#pragma once
// Runs the tutorial steps: a step by id from the Tutorial table, the next id when a step closes, and the skip
// of a group (or of everything), after which the game reloads. Completion lives in the player model.
#include <functional>

#include "Corvex/Pattern/NonMonoSingleton.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Services/ITutorialState.h"

class Tutorial;

// Installs itself as the screens' ITutorialState when it is made.
class TutorialManager : public Corvex::NonMonoSingleton<TutorialManager>, public ITutorialState {
public:
    static constexpr const char* kResPathRoot = "Tutorial/";

    Tutorial* current() const;
    bool isRunning() const override;
    int runningId() const;

    void runTutorial(int tableId, bool forceRun);
    // Every step's close callback: the step goes and its row's next id starts.
    void close(Tutorial* tutorial);
    void skipGroup(int groupId);
    void skipAll();
    void Dispose();

    // What a skip does once stored (the data-loading scene's reload); tests put their own.
    static void setReload(std::function<void()> reload);

private:
    friend class Corvex::NonMonoSingleton<TutorialManager>;
    TutorialManager() = default;
    void reportSkip();

    Engine::Ref<Tutorial> m_current;
    ScopedService<ITutorialState> m_installed{this};
};
