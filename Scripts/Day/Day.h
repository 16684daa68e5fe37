#pragma once
// One map's look over a day: the colour gradients and curves and the materials they colour. Sits at the
// root of a day template ("Map/Day/Day_0001"); the day controller applies it every frame.
#include <memory>
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Gradient.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

class Day : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    void awake() override;

    // Evenly spaced colour keys over the day (templates write a list of colours).
    static Engine::Gradient gradientOf(const std::vector<Engine::Color>& colors);
    // Evenly spaced linear keys over the day.
    static Engine::AnimationCurve curveOf(const std::vector<float>& values);

    Engine::Gradient graDirLight;
    Engine::AnimationCurve curveFogEnd;
    Engine::Gradient graAmbient;
    Engine::Gradient graSkyTop;
    Engine::Gradient graSkyBottom;
    Engine::Gradient graFog;
    Engine::Gradient graLightRay;
    Engine::Gradient graWaterBackTop;
    Engine::Gradient graWaterBackBottom;
    Engine::Gradient graWaterFrontTop;
    Engine::Gradient graWaterFrontBottom;
    Engine::Gradient gra3dGroundObj;
    Engine::Gradient gra3dWaterObj;

    std::shared_ptr<Engine::Material> matSky;
    std::shared_ptr<Engine::Material> matLightRay;
    std::shared_ptr<Engine::Material> matWaterBack;
    std::shared_ptr<Engine::Material> matWaterFront;

    // The renderers whose own materials the day colours (set by the template).
    void setSkyRenderer(Engine::MeshRenderer* renderer);
    void setLightRayRenderer(Engine::MeshRenderer* renderer);
    void setWaterBackRenderer(Engine::MeshRenderer* renderer);
    void setWaterFrontRenderer(Engine::MeshRenderer* renderer);

protected:
    void Dispose(bool disposing) override;
};
