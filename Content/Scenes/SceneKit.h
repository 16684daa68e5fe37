#pragma once
// Small builders the scene registrations share: a screen canvas with the game's scaler, a full-screen
// rect, a template placed under a parent.
#include <string>

namespace Engine {
class Canvas;
class Object;
}  // namespace Engine
class CameraController;
class DayController;

namespace SceneKit {

// A screen-space canvas scaled from the 720×1280 reference, tagged, in front of lower sorting orders.
Engine::Canvas* makeCanvas(const std::string& name, const std::string& tag, int sortingOrder);
// Stretches the object's rect over its parent.
void fillParent(Engine::Object* object);
// A copy of the template under the parent (an error line and none when it is missing).
Engine::Object* place(const std::string& templatePath, Engine::Object* parent);
// The loading manager with its canvas, made once for the run.
void ensureLoadingManager();
// The orthographic main camera with its controller and its blur (off until a window asks for it).
CameraController* makeMainCamera();

// What both fishing scenes stand on: the loading manager, the scene and game managers, the light, the main
// camera with its controller, and the day cycle lighting the scene.
struct FishingStage {
    CameraController* cameraController = nullptr;
    DayController* day = nullptr;
};
FishingStage buildFishingStage();

}  // namespace SceneKit
