#pragma once
// The root of a UI tree. A screen-space overlay canvas covers the screen: its rect is the screen divided by
// its scale factor and its world units are screen pixels. Nested canvases draw with their parent unless they
// override sorting.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Camera;
class RectTransform;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode() const { return m_renderMode; }
    void setRenderMode(RenderMode m) { m_renderMode = m; }
    // The camera a screen-space camera canvas stands before, or that looks at a world-space canvas.
    Camera* worldCamera() const;
    void setWorldCamera(Camera* camera);
    // The camera pointers are seen through: none for overlays (and camera canvases without a camera), the world
    // camera or the main camera for world-space canvases.
    Camera* eventCamera() const;
    // Distance of a camera canvas in front of its camera.
    float planeDistance() const { return m_planeDistance; }
    void setPlaneDistance(float d);
    bool overrideSorting() const { return m_overrideSorting; }
    void setOverrideSorting(bool v) { m_overrideSorting = v; }
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int v) { m_sortingOrder = v; }
    int sortingLayerId() const { return m_sortingLayerId; }
    void setSortingLayerId(int v) { m_sortingLayerId = v; }
    bool pixelPerfect() const { return m_pixelPerfect; }
    void setPixelPerfect(bool v) { m_pixelPerfect = v; }
    // Screen pixels per canvas unit (a canvas scaler sets it).
    float scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(float v);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void setReferencePixelsPerUnit(float v);

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Root canvases and nested ones that override sorting order their own subtree.
    bool isSortingRoot() const;
    RectTransform* rectTransform() const;

    // Screen size, scalers and marked layouts brought up to date (once a frame after the late updates, and
    // before pointers are routed).
    static void forceUpdateCanvases();
    // Enabled canvases in the order they were enabled. The reference form is the live list (no copy): it
    // changes as canvases are enabled or disabled, so callers that may cause that take a copy.
    static std::vector<Canvas*> enabledCanvases();
    static const std::vector<Canvas*>& enabledCanvasList();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void updateRootPlacement();

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100.0f;
    bool m_overrideSorting = false;
    int m_sortingOrder = 0;
    int m_sortingLayerId = 0;
    bool m_pixelPerfect = false;
    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = 100.0f;
};

}  // namespace Engine
