#pragma once
// Draws the scene into the screen's frame buffer: every camera by depth with its renderers and image
// effects, then the UI canvases, then the overlays. Its render-phase hook also updates the culling groups each
// frame; drawing every frame is switched on by whoever shows the picture (a window, a recorder).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Render/FrameBuffer.h"

namespace Engine {

class Camera;

class SoftwareRenderer {
public:
    using Overlay = std::function<void(FrameBuffer&)>;

    // Puts the render-phase hook into the frame loop once (cameras and culling groups do it).
    static void install();
    static bool drawEachFrame();
    static void setDrawEachFrame(bool draw);

    // Draws the scene as it stands now into the frame buffer (sized like the screen).
    static void renderFrame();
    static const FrameBuffer& frameBuffer();
    // Frame count of the last drawn picture, -1 before the first.
    static long long lastDrawnFrame();

    // The drawn picture of this frame (drawn now when it was not yet) as RGB24, bottom row first.
    static std::vector<uint8_t> captureRgb24();
    // The same written as a PNG file; false (logged) on failure.
    static bool captureScreenshot(const std::string& path);

    // Drawn after the cameras in ascending order; returns an id for removal.
    static int addOverlay(Overlay overlay, int order = 0);
    static void removeOverlay(int id);
    // Drops every overlay (the process reset); the canvas pass, installed once by the UI layer, stays.
    static void clearOverlays();
    // The user interface's pass, drawn after the cameras and before the overlays. The UI layer installs it
    // (the renderer sits below the UI and knows nothing of canvases).
    static void setCanvasPass(Overlay pass);

private:
    static void renderCamera(Camera& camera, FrameBuffer& fb);
    static void onRenderPhase();
};

}  // namespace Engine
