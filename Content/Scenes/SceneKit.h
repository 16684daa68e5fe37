#pragma once
// Small builders the scene registrations share: a screen canvas with the game's scaler, a full-screen
// rect, a template placed under a parent.
#include <string>

namespace Engine {
class Canvas;
class Object;
}  // namespace Engine

namespace SceneKit {

// A screen-space canvas scaled from the 720×1280 reference, tagged, in front of lower sorting orders.
Engine::Canvas* makeCanvas(const std::string& name, const std::string& tag, int sortingOrder);
// Stretches the object's rect over its parent.
void fillParent(Engine::Object* object);
// A copy of the template under the parent (an error line and none when it is missing).
Engine::Object* place(const std::string& templatePath, Engine::Object* parent);
// The loading manager with its canvas, made once for the run.
void ensureLoadingManager();

}  // namespace SceneKit
