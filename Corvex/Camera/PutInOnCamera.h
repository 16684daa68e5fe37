#pragma once
// Turns a camera step by step so that a target stays within a band of its view; the owner calls update()
// each frame. The turn is proportional to how far the target is outside the band.
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"

namespace Corvex {

class PutInOnCamera {
public:
    enum eType { Width = 1, Height = 2, All = 3 };

    void initialize(Engine::Camera* camera, Engine::Object* target, eType type, float horizontalFovBound, float moveAccel);
    void update();

    float boundVerticalFov() const { return m_boundVerticalFov; }
    float boundHorizontalFov() const { return m_boundHorizontalFov; }

private:
    float putInOnWidth(float eulerY, Engine::Vector3 f, Engine::Vector3 d) const;
    float putInOnHeight(float eulerX, Engine::Vector3 f, Engine::Vector3 d) const;

    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Engine::Object> m_target;
    eType m_type = Width;
    float m_boundVerticalFov = 0.0f;
    float m_boundHorizontalFov = 0.0f;
    float m_moveAccel = 0.0f;
};

}  // namespace Corvex
