#pragma once
// A camera on a scene object: its projection, where it draws on the screen, and the conversions between
// world, viewport and screen points through it.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/CameraProjection.h"

namespace Engine {

class Camera : public Component {
public:
    enum class eClearFlags { SolidColor, Skybox, Depth, Nothing };

    void awake() override;

    // The first enabled camera tagged "MainCamera" on an active object, or none.
    static Camera* main();
    // Enabled cameras on active objects, by depth then age.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return m_orthographic; }
    void setOrthographic(bool o) { m_orthographic = o; }
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float s);
    float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return m_near; }
    void setNearClipPlane(float d) { m_near = d; }
    float farClipPlane() const { return m_far; }
    void setFarClipPlane(float d) { m_far = d; }
    // Width over height: the screen's, until set.
    float aspect() const;
    void setAspect(float aspect);
    void resetAspect() { m_aspect = 0.0f; }
    float depth() const { return m_depth; }
    void setDepth(float d) { m_depth = d; }
    Color backgroundColor() const { return m_background; }
    void setBackgroundColor(Color c) { m_background = c; }
    eClearFlags clearFlags() const { return m_clearFlags; }
    void setClearFlags(eClearFlags f) { m_clearFlags = f; }
    int cullingMask() const { return m_cullingMask; }
    void setCullingMask(int mask) { m_cullingMask = mask; }
    // Part of the screen it draws to, 0..1.
    Rect rect() const { return m_rect; }
    void setRect(Rect r);
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // The view where the camera stands now.
    CameraProjection projection() const;

    Vector3 worldToScreenPoint(Vector3 p) const { return projection().worldToScreenPoint(p); }
    Vector3 screenToWorldPoint(Vector3 p) const { return projection().screenToWorldPoint(p); }
    Vector3 worldToViewportPoint(Vector3 p) const { return projection().worldToViewportPoint(p); }
    Vector3 viewportToWorldPoint(Vector3 p) const { return projection().viewportToWorldPoint(p); }
    Vector3 screenToViewportPoint(Vector3 p) const { return projection().screenToViewportPoint(p); }
    Vector3 viewportToScreenPoint(Vector3 p) const { return projection().viewportToScreenPoint(p); }
    Ray screenPointToRay(Vector3 p) const { return projection().screenPointToRay(p); }
    Ray viewportPointToRay(Vector3 p) const { return projection().viewportPointToRay(p); }
    // The world rectangle seen at the depth of the world's z = 0 plane (the game's water plane).
    Rect worldViewRect() const;

private:
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    float m_aspect = 0.0f;
    float m_depth = 0.0f;
    Color m_background{0.19f, 0.30f, 0.47f, 1.0f};
    eClearFlags m_clearFlags = eClearFlags::SolidColor;
    int m_cullingMask = -1;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
