#pragma once
// Tells its owner when bounding spheres come into or go out of a camera's view. The spheres live in an
// array shared with the owner, who moves them in place; only the first `count` are looked at. Every sphere
// starts out of view, and the callback hears only changes.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/LifeToken.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Camera;
class CameraProjection;

struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;
};

struct CullingGroupEvent {
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
    bool hasBecomeVisible() const { return isVisible && !wasVisible; }
    bool hasBecomeInvisible() const { return !isVisible && wasVisible; }
};

class CullingGroup {
public:
    using StateChanged = std::function<void(const CullingGroupEvent&)>;

    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    void setBoundingSpheres(std::shared_ptr<std::vector<BoundingSphere>> spheres);
    void setBoundingSphereCount(int count);
    int boundingSphereCount() const { return m_count; }
    void setOnStateChanged(StateChanged callback) { m_onStateChanged = std::move(callback); }
    bool isVisible(int index) const;

    // The camera whose view the group follows each frame (in the render phase).
    void setTargetCamera(Camera* camera);
    Camera* targetCamera() const;
    // Every group with a live target camera checks its spheres (the render phase calls it).
    static void updateAll();

    // Checks every sphere against the view and reports the changes. A callback may change the spheres,
    // the count or the callback itself; the pass goes on with the new values.
    void update(const CameraProjection& view);
    // No more reports; the spheres are let go.
    void dispose();
    bool disposed() const { return m_disposed; }

private:
    std::shared_ptr<std::vector<BoundingSphere>> m_spheres;
    std::vector<bool> m_visible;
    int m_count = 0;
    StateChanged m_onStateChanged;
    bool m_disposed = false;
    LifeToken m_life;
    Ref<Camera> m_camera;
};

}  // namespace Engine
