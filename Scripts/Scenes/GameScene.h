#pragma once
// Base of every game scene's controller: at start it initialises the scene's UI root, becomes the current
// scene, sets the time scale to 1 and completes the loading step that brought it in.
#include "Corvex/Scene/Scene.h"

class GameScene : public Corvex::Scene {
public:
    using Scene::Dispose;
    void initialize() override;
};
