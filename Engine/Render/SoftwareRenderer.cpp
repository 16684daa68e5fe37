/*
 * Draws the scene into one frame buffer in memory. The render hook updates the culling groups and,
 * when drawing each frame is on, draws a frame: cameras in their listed order, then the canvas
 * pass, then the overlays. Captures reuse the picture of the current frame and draw one on demand
 * if there is none. Everything shares a single state object without locking.
 */
#include "Engine/Render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CullingGroup.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/PictureLoaders.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/RenderContext.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

namespace {

struct OverlayEntry {
    int id;
    int order;
    SoftwareRenderer::Overlay draw;
};

struct State {
    FrameBuffer frame;
    bool drawEachFrame = false;
    long long lastFrame = -1;
    int hook = 0;
    int nextOverlay = 1;
    SoftwareRenderer::Overlay canvasPass;
    std::vector<OverlayEntry> overlays;
};

// Built at the first call, so it is ready even for callers that run during static initialisation.
State& state() {
    static State s;
    return s;
}

}  // namespace

void SoftwareRenderer::install() {
    PictureLoaders::install();
    // The stored hook id makes a repeated install harmless: the render phase is hooked once.
    if (state().hook == 0) state().hook = Frame::addEngineHook(eFramePhase::Render, [] { onRenderPhase(); }, 0, "render");
}

bool SoftwareRenderer::drawEachFrame() { return state().drawEachFrame; }
void SoftwareRenderer::setDrawEachFrame(bool draw) { state().drawEachFrame = draw; }
const FrameBuffer& SoftwareRenderer::frameBuffer() { return state().frame; }
long long SoftwareRenderer::lastDrawnFrame() { return state().lastFrame; }

void SoftwareRenderer::onRenderPhase() {
    // Runs even when no picture is drawn, so culling groups do not depend on drawEachFrame.
    CullingGroup::updateAll();
    if (state().drawEachFrame) renderFrame();
}

void SoftwareRenderer::renderCamera(Camera& camera, FrameBuffer& fb) {
    CameraProjection view = camera.projection();
    Rect rect = view.pixelRect;
    fb.setClipRect(rect);
    // With other clear flags the camera draws over what the cameras before it left in the buffer.
    if (camera.clearFlags() == Camera::eClearFlags::SolidColor || camera.clearFlags() == Camera::eClearFlags::Skybox) {
        fb.fillRect(rect, camera.backgroundColor().withAlpha(1.0f));
    }
    struct Item {
        Renderer* renderer;
        float depth;
    };
    std::vector<Item> items;
    unsigned mask = static_cast<unsigned>(camera.cullingMask());
    for (Renderer* r : Object::findObjectsOfType<Renderer>()) {
        if (!r->enabled() || r->isDestroying()) continue;
        int layer = r->object()->layer();
        // The range check comes before the shift, because shifting a 32-bit value by 32 or more,
        // or by a negative count, is undefined. A mask of 5 lets layers 0 and 2 through.
        if (layer < 0 || layer > 31 || ((mask >> layer) & 1u) == 0) continue;
        Bounds b = r->bounds();
        if (!view.sphereVisible(b.center, b.extents.magnitude())) continue;
        // Only ever set to true here. renderFrame resets the flag before the first camera, so
        // afterwards it tells whether at least one camera took the renderer in.
        r->setVisible(true);
        items.push_back({r, view.toView(r->transform()->position()).z});
    }
    // Sorting layer, then order in layer, then farthest first; age breaks ties.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingLayerOrder() != b.renderer->sortingLayerOrder())
            return a.renderer->sortingLayerOrder() < b.renderer->sortingLayerOrder();
        if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
            return a.renderer->sortingOrder() < b.renderer->sortingOrder();
        // Of two renderers at view depths 10 and 3, the one at 10 is drawn first and the nearer
        // one paints over it.
        return a.depth > b.depth;
    });
    RenderContext ctx{fb, view};
    for (const Item& it : items) it.renderer->draw(ctx);
    // The clip is lifted before the effects; from here on the copy loop's own limits keep the
    // result inside the camera's rectangle.
    fb.setClipRect(std::nullopt);

    for (ImageEffect* effect : camera.object()->getComponents<ImageEffect>()) {
        if (!effect->enabled()) continue;
        // Each effect reads the buffer as the one before left it and writes to a separate one, so
        // it never reads its own output.
        FrameBuffer out(fb.width(), fb.height());
        effect->renderImage(fb, out);
        // Only the camera's part of the screen takes the result.
        const int y0 = std::max(0, Mathf::toIntSaturated(rect.yMin())), y1 = std::min(fb.height(), Mathf::toIntSaturated(rect.yMax()));
        // Clamped to the buffer: a rectangle from -10 to 50 copies columns 0 to 49.
        const int x0 = std::max(0, Mathf::toIntSaturated(rect.xMin())), x1 = std::min(fb.width(), Mathf::toIntSaturated(rect.xMax()));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                fb.setPixel(x, y, out.pixel(x, y));
            }
        }
    }
}

void SoftwareRenderer::renderFrame() {
    State& s = state();
    if (s.frame.width() != Screen::width() || s.frame.height() != Screen::height()) {
        s.frame.resize(Screen::width(), Screen::height());
    }
    std::vector<Camera*> cameras = Camera::allCameras();
    // A first camera that paints the whole screen opaque makes the clear to black unneeded.
    bool covered = false;
    if (!cameras.empty()) {
        // Only the first camera counts, since a later one would paint over black already needed by
        // those before it.
        Camera* first = cameras.front();
        Rect r = first->projection().pixelRect;
        covered = (first->clearFlags() == Camera::eClearFlags::SolidColor ||
                   first->clearFlags() == Camera::eClearFlags::Skybox) &&
                  r.xMin() <= 0.0f && r.yMin() <= 0.0f && r.xMax() >= static_cast<float>(s.frame.width()) &&
                  r.yMax() >= static_cast<float>(s.frame.height());
    }
    if (!covered) s.frame.clear(Color::black());
    // Must come before the camera loop, or renderers that have left the view would stay marked as
    // visible.
    for (Renderer* r : Object::findObjectsOfType<Renderer>()) r->setVisible(false);
    for (Camera* cam : cameras) renderCamera(*cam, s.frame);
    if (s.canvasPass) s.canvasPass(s.frame);
    // A copy, so an overlay may add or remove overlays while it draws; the change shows from the
    // next drawn frame.
    std::vector<OverlayEntry> overlays = s.overlays;
    for (OverlayEntry& o : overlays) {
        // One failing overlay is logged and the rest are still drawn.
        try {
            o.draw(s.frame);
        } catch (const std::exception& e) {
            Log::exception(std::string("SoftwareRenderer: an overlay threw: ") + e.what());
        }
    }
    // An overlay may leave a clip rectangle set, which would cut into the next frame's clear.
    s.frame.setClipRect(std::nullopt);
    s.lastFrame = Time::frameCount();
}

std::vector<uint8_t> SoftwareRenderer::captureRgb24() {
    // A frame already drawn at the present screen size is reused, so scene changes made after that
    // drawing are not in the picture.
    if (state().lastFrame != Time::frameCount() || state().frame.width() != Screen::width() ||
        state().frame.height() != Screen::height()) {
        renderFrame();
    }
    return state().frame.readRgb24(false);
}

bool SoftwareRenderer::captureScreenshot(const std::string& path) {
    // Draws only if this frame has no picture yet, so several screenshots in one frame share one
    // drawing.
    if (state().lastFrame != Time::frameCount()) renderFrame();
    const FrameBuffer& fb = state().frame;
    if (!PngFile::writeRgb(path, fb.width(), fb.height(), fb.readRgb24(true))) {
        Log::error("SoftwareRenderer.captureScreenshot: the picture was not written to " + path);
        return false;
    }
    return true;
}

void SoftwareRenderer::setCanvasPass(Overlay pass) { state().canvasPass = std::move(pass); }

int SoftwareRenderer::addOverlay(Overlay overlay, int order) {
    // Ids start at 1, which leaves 0 to say that an empty overlay was not added.
    if (!overlay) return 0;
    State& s = state();
    int id = s.nextOverlay++;
    // After every overlay of the same or a lower order: equal orders draw in the order they were added.
    auto at = std::upper_bound(s.overlays.begin(), s.overlays.end(), order,
                               [](int o, const OverlayEntry& e) { return o < e.order; });
    s.overlays.insert(at, OverlayEntry{id, order, std::move(overlay)});
    return id;
}

void SoftwareRenderer::removeOverlay(int id) {
    // An id that is unknown or was already removed matches nothing and changes nothing.
    std::erase_if(state().overlays, [id](const OverlayEntry& o) { return o.id == id; });
}

void SoftwareRenderer::clearOverlays() { state().overlays.clear(); }

}  // namespace Engine
