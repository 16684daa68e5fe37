#pragma once
// A stand-alone sky cycle (not driven by the day clock): t runs at `speed` per second through 1.25 and
// restarts; the gradients hold their last colour between 1 and 1.25.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Gradient.h"

namespace Engine {
class Light;
class Material;
class Transform;
}  // namespace Engine

class AmbientController : public Engine::Component {
public:
    static constexpr float kCycleEnd = 1.25f;

    void start() override;
    void update() override;

    float speed = 1.0f;
    Engine::Gradient ambientLight, fog, topSky, botSky, sunFlarePower, moonFlarePower, lightPower;
    Engine::Ref<Engine::Transform> skyPlane;
    Engine::AnimationCurve rotationCurve;
    float t = 0.0f;

    const std::shared_ptr<Engine::Material>& sky() const { return m_sky; }
    const std::shared_ptr<Engine::Material>& sunFlare() const { return m_sunFlare; }
    const std::shared_ptr<Engine::Material>& moonFlare() const { return m_moonFlare; }
    Engine::Light* gameLight() const { return m_gameLight.get(); }

private:
    std::shared_ptr<Engine::Material> m_sky, m_sunFlare, m_moonFlare;
    Engine::Ref<Engine::Light> m_gameLight;
};
