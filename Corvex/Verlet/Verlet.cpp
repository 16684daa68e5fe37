#include "Corvex/Verlet/Verlet.h"

#include <typeinfo>

namespace Corvex {

namespace {
// Only these exact classes take part in the step; subclasses are left alone on purpose.
bool isDistance(const Constraint& c) { return typeid(c) == typeid(DistanceConstraint); }
bool isPin(const Constraint& c) { return typeid(c) == typeid(PinConstraint); }
}  // namespace

void Verlet::ForceUpdate(float dt) {
    for (auto& p : particles) {
        if (!p) continue;
        // Motion and gravity are both scaled by dt once; the line's feel is tuned on that.
        const Engine::Vector3 v = (p->pos - p->lastPos) * m_friction * dt;
        p->lastPos = p->pos;
        p->pos = p->pos + m_gravity * dt + v;
    }
    // Sorted once per step into kept buffers: no allocation once they have grown, no type test per pass.
    m_distances.clear();
    m_pins.clear();
    for (auto& c : constraints) {
        if (!c) continue;
        if (isDistance(*c)) m_distances.push_back(static_cast<DistanceConstraint*>(c.get()));
        else if (isPin(*c)) m_pins.push_back(static_cast<PinConstraint*>(c.get()));
    }
    const float stepCoef = 1.0f / static_cast<float>(kRelaxPasses);
    for (int pass = 0; pass < kRelaxPasses; ++pass) {
        for (DistanceConstraint* c : m_distances) c->DistanceConstraint::Relax(dt, stepCoef);
        for (PinConstraint* c : m_pins) c->PinConstraint::Relax(dt, stepCoef);
    }
}

void Verlet::SetStiffness(float stiffness) {
    for (auto& c : constraints)
        if (c && isDistance(*c)) static_cast<DistanceConstraint&>(*c).stiffness = stiffness;
}

void Verlet::Dispose(bool disposing) {
    if (!disposing) return;
    particles.clear();
    constraints.clear();
}

}  // namespace Corvex
