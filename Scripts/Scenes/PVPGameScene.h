#pragma once
// The controller of the "PVPGame" scene: it makes its match game current when the scene starts (the game
// reads its map from the scene's record) and disposes it, then hands every pooled object back, when the
// scene is left.
#include "Engine/Core/Ref.h"
#include "Scripts/Scenes/GameScene.h"

class PVPGame;

class PVPGameScene : public GameScene {
public:
    void awake() override;
    void initialize() override;

    Engine::Ref<PVPGame> m_pvpGame;

protected:
    void Dispose(bool disposing) override;
};
