#include "Content/Scenes/SceneRegistry.h"

#include "Content/Scenes/StartScene.h"

void registerScenes() { registerStartScene(); }
