#pragma once
// The UI root of the scene "SingleGame".
#include "Scripts/UI/Scene/UIGameScene.h"

class UISingleGameScene : public UIGameScene {};
