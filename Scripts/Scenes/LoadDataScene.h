#pragma once
// Reloads the player model in place (a local reload, a restore, or a cloud save), then returns to the
// single game with funnel Reload once no loading screen runs. The old player's summon is removed through the
// installed ILoadingFlow.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Scenes/GameScene.h"

class LoadDataScene : public GameScene {
public:
    void initialize() override;

private:
    static Engine::Routine coWaitLoading(Engine::Ref<LoadDataScene> self);
};
