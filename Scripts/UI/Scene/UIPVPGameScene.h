#pragma once
// The UI root of the scene "PVPGame".
#include "Scripts/UI/Scene/UIGameScene.h"

class UIPVPGameScene : public UIGameScene {};
