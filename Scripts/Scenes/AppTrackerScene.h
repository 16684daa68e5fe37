#pragma once
// The app-tracking consent scene: its UI root does the work.
#include "Scripts/Scenes/GameScene.h"

class AppTrackerScene : public GameScene {};
