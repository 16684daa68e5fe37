#pragma once
// What holds the rope's particles: distances between neighbours and pins at the ends.
#include <memory>

#include "Corvex/Verlet/VerletParticle.h"
#include "Engine/Math/Vector3.h"

namespace Corvex {

class Constraint {
public:
    virtual ~Constraint() = default;
    virtual void Relax(float deltaTime, float stepCoef) = 0;
};

class DistanceConstraint : public Constraint {
public:
    // Keeps the squared distance between the two as the rest value; the line's tuning depends on it.
    DistanceConstraint(std::shared_ptr<VerletParticle> a, std::shared_ptr<VerletParticle> b, float stiffness);
    DistanceConstraint(std::shared_ptr<VerletParticle> a, std::shared_ptr<VerletParticle> b, float stiffness,
                       float distance);

    void Relax(float deltaTime, float stepCoef) override;

    std::shared_ptr<VerletParticle> a;
    std::shared_ptr<VerletParticle> b;
    float stiffness = 0.0f;
    float distance = 0.0f;
};

class PinConstraint : public Constraint {
public:
    // Pins `a` at `position` and moves it there.
    PinConstraint(std::shared_ptr<VerletParticle> a, Engine::Vector3 position);
    // Pins `a` where it is.
    explicit PinConstraint(std::shared_ptr<VerletParticle> a);

    void Relax(float deltaTime, float stepCoef) override;

    std::shared_ptr<VerletParticle> a;
    Engine::Vector3 pos;
};

}  // namespace Corvex
