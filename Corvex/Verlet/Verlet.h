#pragma once
// A small position-based particle solver: each step carries motion over with friction, adds gravity, then
// relaxes the distance constraints and the pins sixty times.
#include <memory>
#include <vector>

#include "Corvex/Verlet/Constraint.h"
#include "Corvex/Verlet/VerletParticle.h"
#include "Engine/Math/Vector3.h"

namespace Corvex {

class Verlet {
public:
    static constexpr int kRelaxPasses = 60;

    virtual ~Verlet() = default;

    void ForceUpdate(float deltaTime);
    // Every constraint that is exactly a distance constraint; pins and other kinds keep theirs.
    void SetStiffness(float stiffness);

    void Dispose() { Dispose(true); }

    Engine::Vector3 Gravity() const { return m_gravity; }
    void setGravity(Engine::Vector3 gravity) { m_gravity = gravity; }
    float Friction() const { return m_friction; }
    void setFriction(float friction) { m_friction = friction; }

    std::vector<std::shared_ptr<VerletParticle>> particles;
    std::vector<std::shared_ptr<Constraint>> constraints;

protected:
    virtual void Dispose(bool disposing);

private:
    Engine::Vector3 m_gravity{0.0f, 0.2f, 0.0f};
    float m_friction = 0.99f;
    std::vector<DistanceConstraint*> m_distances;  // this step's relaxed constraints, in list order
    std::vector<PinConstraint*> m_pins;
};

}  // namespace Corvex
