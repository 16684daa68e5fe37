#pragma once
// Base of the game's scene UI roots: at scene start it hands the window manager the scene's root canvas.
#include "Corvex/Scene/UIScene.h"

namespace Engine {
class Canvas;
}

class UIGameScene : public Corvex::UIScene {
public:
    static constexpr float kMainCanvasFadeTime = 0.2f;

    void initialize() override;

protected:
    // Shows or hides a scene's main canvas. With a fade, the canvas's own object is faded both ways (scaled
    // time, linear) and a hide switches the canvas off when its fade ends; a show during that fade stops it,
    // so the canvas stays on. Without a fade the canvas is switched at once.
    static void setActiveMainCanvas(Engine::Canvas* mainCanvas, bool active, bool isFade);
};
