#pragma once
// One layer of a background map: it follows the camera by a fraction of its movement on each axis
// (1: moves with the camera, 0: fixed in the world) from the base point worked out when it starts.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

class ParallaxObject : public Engine::Component {
public:
    void initialize(Engine::Camera* camera);
    void initializePos();
    // Each frame after the camera has moved (the background map calls it).
    void frameUpdate();
    void Dispose();

    bool isScrolling() const { return m_isScrolling; }
    void setIsScrolling(bool scrolling) { m_isScrolling = scrolling; }
    Engine::Vector2 defaultPos() const { return m_defaultPos; }

    // Set on the template.
    float m_speedX = 1.0f;
    float m_speedY = 1.0f;

private:
    Engine::Ref<Engine::Transform> m_cashedTransform;
    Engine::Ref<Engine::Transform> m_cameraTransform;
    Engine::Vector2 m_defaultPos;
    bool m_isScrolling = false;
};
