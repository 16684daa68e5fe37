#pragma once
// The scene UI root of its scene; it only places the windows under the scene's root canvas.
#include "Scripts/UI/Scene/UIGameScene.h"

class UIStartScene : public UIGameScene {};
