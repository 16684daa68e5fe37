#pragma once
// Base of the game's scene UI roots: at scene start it hands the window manager the scene's root canvas.
#include "Corvex/Scene/UIScene.h"

class UIGameScene : public Corvex::UIScene {
public:
    void initialize() override;
};
