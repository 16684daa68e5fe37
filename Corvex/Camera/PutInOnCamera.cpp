#include "Corvex/Camera/PutInOnCamera.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Corvex {

namespace {

float wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

}  // namespace

void PutInOnCamera::initialize(Engine::Camera* camera, Engine::Object* target, eType type, float horizontalFovBound,
                               float moveAccel) {
    Console::check(camera != nullptr, "camera is null");
    Console::check(target != nullptr, "target is null");
    m_camera = camera;
    m_target = target;
    m_type = type;
    m_moveAccel = moveAccel;
    if (!camera) return;
    const float vertical = camera->fieldOfView();
    m_boundVerticalFov = vertical * 0.5f * horizontalFovBound;
    m_boundHorizontalFov = vertical * camera->aspect() * 0.5f * horizontalFovBound;
}

float PutInOnCamera::putInOnWidth(float eulerY, Engine::Vector3 f, Engine::Vector3 d) const {
    const float a = Engine::Vector3::angle({f.x, 0, f.z}, {d.x, 0, d.z});
    if (!(a > m_boundHorizontalFov)) return eulerY;
    const float turn = (a - m_boundHorizontalFov) * Engine::Time::smoothDeltaTime() * m_moveAccel;
    return f.z * d.x - f.x * d.z >= 0 ? eulerY + turn : eulerY - turn;
}

float PutInOnCamera::putInOnHeight(float eulerX, Engine::Vector3 f, Engine::Vector3 d) const {
    const float a = Engine::Vector3::angle({0, f.y, f.z}, {0, d.y, d.z});
    if (!(a > m_boundVerticalFov)) return eulerX;
    const float turn = (a - m_boundVerticalFov) * Engine::Time::smoothDeltaTime() * m_moveAccel;
    return f.z * d.y - f.y * d.z > 0 ? eulerX - turn : eulerX + turn;
}

void PutInOnCamera::update() {
    Engine::Camera* camera = m_camera.get();
    Engine::Object* target = m_target.get();
    if (!camera || !target) return;
    Engine::Transform* t = camera->transform();
    const Engine::Vector3 f = t->forward();
    Engine::Vector3 d = target->transform()->position() - t->position();
    const float len = d.magnitude();
    d = len > 0.00001f ? d / len : Engine::Vector3::zero();
    const Engine::Vector3 e = t->localEulerAngles();
    Engine::Vector3 euler{wrap360(e.x), wrap360(e.y), wrap360(e.z)};
    if (m_type & Width) euler.y = putInOnWidth(euler.y, f, d);
    if (m_type & Height) euler.x = putInOnHeight(euler.x, f, d);
    // Only a correction writes the rotation back, so a target inside the band leaves it exactly as it was.
    if (euler.x != wrap360(e.x) || euler.y != wrap360(e.y)) t->setLocalEulerAngles(euler);
}

}  // namespace Corvex
