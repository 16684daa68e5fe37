#pragma once
// The controller of the "Hatchery" scene: it shows the player's hatchery and returns to the single game on
// the back key.
#include "Scripts/Scenes/FieldScene.h"

class HatcheryScene : public FieldScene {
public:
    using FieldScene::Dispose;

    void initialize() override;
    void updateScene() override;

protected:
    void leave() override;

private:
    eGameType m_prevGameType = eGameType::Single;
};
