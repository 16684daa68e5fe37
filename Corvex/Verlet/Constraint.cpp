/*
 * Corrects particle positions in place: a distance constraint shifts two particles along the line
 * between them, and a pin puts one back at its stored position.
 */
#include "Corvex/Verlet/Constraint.h"

#include <cmath>
#include <utility>

#include "Engine/Core/Log.h"

namespace Corvex {

DistanceConstraint::DistanceConstraint(std::shared_ptr<VerletParticle> first, std::shared_ptr<VerletParticle> second,
                                       float stiff) {
    // Two null pointers compare equal too and end up here.
    if (first == second) {
        // Left unset: a constraint without particles relaxes nothing.
        Engine::Log::info("Can't constrain a particle to itself!");
        return;
    }
    a = std::move(first);
    b = std::move(second);
    stiffness = stiff;
    if (a && b) distance = (a->pos - b->pos).sqrMagnitude();
}

DistanceConstraint::DistanceConstraint(std::shared_ptr<VerletParticle> first, std::shared_ptr<VerletParticle> second,
                                       float stiff, float dist)
    : a(std::move(first)), b(std::move(second)), stiffness(stiff), distance(dist) {}

void DistanceConstraint::Relax(float deltaTime, float stepCoef) {
    if (!a || !b) return;
    const Engine::Vector3 n = a->pos - b->pos;
    const float length = n.magnitude();
    // Coinciding particles have no direction to push along.
    if (!(length > 0.0f) || !std::isfinite(length)) return;
    // Zero when length equals distance * distance; a longer pair gets a negative m and is drawn
    // together. With distance 2 and length 5 the bracket is (4 - 5) / 5 = -0.2 times stepCoef.
    // Verlet::ForceUpdate uses its own copy of this arithmetic, relaxOne, so change both together.
    const float m = stiffness * ((distance * distance - length) / length * stepCoef) * deltaTime;
    a->pos += n * m;
    b->pos -= n * m;
}

PinConstraint::PinConstraint(std::shared_ptr<VerletParticle> particle, Engine::Vector3 position)
    : a(std::move(particle)), pos(position) {
    if (a) a->pos = pos;
}

PinConstraint::PinConstraint(std::shared_ptr<VerletParticle> particle) : a(std::move(particle)) {
    if (a) pos = a->pos;
}

void PinConstraint::Relax(float, float) {
    if (a) a->pos = pos;
}

}  // namespace Corvex
