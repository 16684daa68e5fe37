#pragma once
// The controller of the "SingleGame" scene: it makes its single game the current game with the record's
// game type when the scene starts, and disposes it when the scene is left.
#include "Engine/Core/Ref.h"
#include "Scripts/Scenes/GameScene.h"

class SingleGame;

class SingleGameScene : public GameScene {
public:
    void initialize() override;

    Engine::Ref<SingleGame> m_singleGame;

protected:
    void Dispose(bool disposing) override;
};
