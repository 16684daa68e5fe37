#include "Content/Scenes/StartScene.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Scripts/Game/GameBoot.h"

void registerStartScene() {
    // The game flow adds its controller and UI root beside the boot object.
    Engine::Scenes::registerScene(kStartSceneName, [] {
        Engine::Object* boot = Engine::Object::create("GameBoot");
        boot->addComponent<GameBoot>();
    });
}
