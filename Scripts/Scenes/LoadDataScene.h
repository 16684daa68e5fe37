#pragma once
// Reloads the player model in place (a local reload, a restore, or a cloud save), then returns to the
// single game with funnel Reload once no loading screen runs.
#include <functional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Scenes/GameScene.h"

class LoadDataScene : public GameScene {
public:
    void initialize() override;

    // What the reload clears of the old player's running works (the summon comes with its own service).
    static void setRemoveSummon(std::function<void()> removeSummon);

private:
    static Engine::Routine coWaitLoading(Engine::Ref<LoadDataScene> self);
};
