#pragma once
// The framework's default loading screens: a small busy indicator and a full-screen scene loader, both plain
// loading screens behind a canvas group.
namespace Engine {
class Object;
}

Engine::Object* buildLoadingDefaultTemplate();
Engine::Object* buildLoadingSceneTemplate();
