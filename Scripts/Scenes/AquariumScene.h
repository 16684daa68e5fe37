#pragma once
// The controller of the "Aquarium" scene: it shows the aquarium of its record, runs the aquarium's
// fish-collect works only while it is current, and returns to the single game on the back key.
#include "Scripts/Scenes/FieldScene.h"

class AquariumScene : public FieldScene {
public:
    using FieldScene::Dispose;

    void awake() override;
    void initialize() override;
    void updateScene() override;
    // The board of the in-scene ad: at its place, or 10 units below it.
    void setActiveImmersiveBoard(bool active) override;

protected:
    void leave() override;

private:
    Engine::Vector3 m_defaultImmersiveBoardPos;
    eGameType m_prevGameType = eGameType::Single;
};
