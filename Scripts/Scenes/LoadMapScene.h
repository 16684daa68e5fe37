#pragma once
// The controller of the "LoadMap" pass-through scene: it switches the current map of its record, starts
// that map's music and, once no loading screen runs, enters the match or the single game.
#include "Engine/Core/Routine.h"
#include "Scripts/Scenes/GameScene.h"

class LoadMapScene : public GameScene {
public:
    void initialize() override;

private:
    static Engine::Routine coEnterWhenLoaded(Engine::Ref<LoadMapScene> self);
    void enter();
};
