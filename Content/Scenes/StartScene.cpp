#include "Content/Scenes/StartScene.h"

#include "Engine/Core/Scenes.h"

void registerStartScene() {
    // Empty for now: the game flow adds its controller and UI root here.
    Engine::Scenes::registerScene(kStartSceneName, [] {});
}
