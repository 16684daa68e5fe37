#pragma once
// The boat of a rig: its current model (replaced in place when another boat is equipped), the two wake
// particle systems and the collider tagged "Boat".
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Bounds.h"
#include "Scripts/Fishing/BoatModel.h"

namespace Engine {
class BoxCollider;
class ParticleSystem;
}
class BoatModel;

class Boat : public Engine::Component {
public:
    void awake() override;

    void initialize(int boatId);
    void setBoat(int boatId);
    void flipParticle(bool flip);
    void setActiveEmmision(bool active);

    bool isParticleFlip() const { return m_isParticleFlip; }
    Engine::Bounds bounds() const;
    BoatModel* boatModel() const { return m_boatModel.get(); }

    // Set on the template.
    Engine::Ref<Engine::ParticleSystem> m_splashParticle;
    Engine::Ref<Engine::ParticleSystem> m_splash2Particle;
    Engine::Ref<Engine::BoxCollider> m_boxcollider;

private:
    void placeFirstWake();

    Engine::Ref<BoatModel> m_boatModel;
    bool m_isParticleFlip = false;
};
