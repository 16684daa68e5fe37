/*
 * Builds a chain of particles, steps it and copies the result to a line renderer. createVerlet
 * fills the solver and keeps the two end pins; updateVerlet then lets the subclass move them,
 * steps the solver and writes the points out. The renderer is looked up in awake; without one the
 * rope still moves but no points are written.
 */
#include "Corvex/Verlet/VerletLine.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"

namespace Corvex {

void VerletLine::awake() { m_lineRenderer = object()->getComponent<Engine::LineRenderer>(); }

void VerletLine::initialize(Engine::Color color, Engine::Vector3 startPosition, Engine::Vector3 endPosition) {
    initLineRenderer(color);
    createVerlet(startPosition, endPosition);
}

void VerletLine::updateVerlet() {
    // The solver reads the pin positions during its step, so pins moved after it would take effect
    // one step late.
    updateStartEnd();
    m_verlet.ForceUpdate(Engine::Time::smoothDeltaTime());
    updateLinePositions();
}

void VerletLine::updateLinePositions() {
    Engine::LineRenderer* line = m_lineRenderer.get();
    if (!line) return;
    const auto& particles = m_verlet.particles;
    if (line->positionCount() != static_cast<int>(particles.size()))
        line->setPositionCount(static_cast<int>(particles.size()));
    for (size_t i = 0; i < particles.size(); ++i) line->setPosition(static_cast<int>(i), particles[i]->pos);
}

void VerletLine::remove(const Constraint* constraint) {
    // Only the solver lets go of it: start() or end() still returns a removed pin, but moving that
    // pin no longer has an effect. The solver notices the changed list at its next step.
    std::erase_if(m_verlet.constraints, [constraint](const auto& c) { return c.get() == constraint; });
}

void VerletLine::createVerlet(float stiffness, Engine::Vector3 gravity, float friction,
                              const std::vector<Engine::Vector3>& positions) {
    m_verlet.Dispose();
    m_verletStartConstraint.reset();
    m_verletEndConstraint.reset();
    if (positions.empty()) {
        // Nothing to hang: an empty rope with no pins and no line.
        Console::error("Failed createVerlet(), positions is empty");
        if (auto* line = m_lineRenderer.get()) line->setPositionCount(0);
        return;
    }
    for (size_t i = 0; i < positions.size(); ++i) {
        auto particle = std::make_shared<VerletParticle>(positions[i]);
        if (i == 0) {
            m_verletStartConstraint = std::make_shared<PinConstraint>(particle, particle->pos);
            m_verlet.constraints.push_back(m_verletStartConstraint);
        } else {
            // The new particle is appended further down, so back() is still its neighbour. Three
            // positions give start pin, distance 0-1, distance 1-2, end pin, an order the solver
            // can relax as a chain.
            m_verlet.constraints.push_back(
                std::make_shared<DistanceConstraint>(m_verlet.particles.back(), particle, stiffness));
        }
        m_verlet.particles.push_back(std::move(particle));
    }
    m_verletStartConstraint->pos = positions.front();
    // With a single position this is also the first particle, and both pins hold it.
    auto last = m_verlet.particles.back();
    m_verletEndConstraint = std::make_shared<PinConstraint>(last, last->pos);
    m_verlet.constraints.push_back(m_verletEndConstraint);

    m_verlet.setGravity(gravity);
    m_verlet.setFriction(friction);
    m_verlet.SetStiffness(stiffness);
    if (auto* line = m_lineRenderer.get()) line->setPositionCount(static_cast<int>(m_verlet.particles.size()));
}

void VerletLine::Dispose(bool disposing) {
    DisposableBehaviour::Dispose(disposing);
    if (disposing) m_verlet.Dispose();
}

}  // namespace Corvex
