#pragma once
// The map editor's entry in a game build: it goes straight back to the start scene.
#include "Scripts/Scenes/GameScene.h"

class MapEditorScene : public GameScene {
public:
    void initialize() override;
};
