#include "Corvex/Verlet/Verlet.h"

#include <algorithm>
#include <cmath>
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
    if (!layoutMatches()) rebuildLayout();

    // Gather: positions, and the constraints' current values (they are public and may change between steps).
    const size_t slotCount = m_slots.size();
    for (size_t i = 0; i < slotCount; ++i) m_pos[i] = m_slots[i]->pos;
    for (size_t i = 0; i < m_distances.size(); ++i) {
        m_flatDistances[i].stiffness = m_distances[i]->stiffness;
        m_flatDistances[i].distance = m_distances[i]->distance;
    }
    for (size_t i = 0; i < m_pins.size(); ++i) m_flatPins[i].pos = m_pins[i]->pos;
    if (m_isChain) {
        size_t s = 0;
        size_t e = 0;
        for (const FlatPin& p : m_flatPins) {
            if (p.a == 0) m_startPins[s++].pos = p.pos;
            else m_endPins[e++].pos = p.pos;
        }
    }

    const float stepCoef = 1.0f / static_cast<float>(kRelaxPasses);
    if (m_isChain) relaxChain(dt, stepCoef);
    else relaxAny(dt, stepCoef);
    for (size_t i = 0; i < slotCount; ++i) m_slots[i]->pos = m_pos[i];
}

namespace {
// The same arithmetic, in the same order, as DistanceConstraint::Relax.
inline void relaxOne(Engine::Vector3& a, Engine::Vector3& b, float stiffness, float distance, float dt, float stepCoef) {
    const float nx = a.x - b.x;
    const float ny = a.y - b.y;
    const float nz = a.z - b.z;
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(length > 0.0f) || !std::isfinite(length)) return;
    const float m = stiffness * ((distance * distance - length) / length * stepCoef) * dt;
    const float mx = nx * m;
    const float my = ny * m;
    const float mz = nz * m;
    a.x += mx;
    a.y += my;
    a.z += mz;
    b.x -= mx;
    b.y -= my;
    b.z -= mz;
}
}  // namespace

void Verlet::relaxAny(float dt, float stepCoef) {
    Engine::Vector3* pos = m_pos.data();
    for (int pass = 0; pass < kRelaxPasses; ++pass) {
        for (const FlatDistance& c : m_flatDistances) relaxOne(pos[c.a], pos[c.b], c.stiffness, c.distance, dt, stepCoef);
        for (const FlatPin& c : m_flatPins) pos[c.a] = c.pos;
    }
}

// Pass k's distance j only waits for distance j-1 of the same pass and distance j+1 of the pass before
// (they share its two particles), so it can run at wave t = j + 2k. Everything in one wave touches other
// particles, and every particle sees its updates in the order of the plain pass-by-pass loop: the results
// are the same to the bit, but the waves give the processor independent work to overlap.
void Verlet::relaxChain(float dt, float stepCoef) {
    Engine::Vector3* pos = m_pos.data();
    const FlatDistance* d = m_flatDistances.data();
    const int count = static_cast<int>(m_flatDistances.size());
    const int last = count - 1;
    const int waves = last + 2 * (kRelaxPasses - 1) + 1;
    for (int wave = 0; wave < waves; ++wave) {
        // Passes k with 0 <= wave - 2k <= last.
        const int kFirst = wave > last ? (wave - last + 1) / 2 : 0;
        const int kLast = std::min(kRelaxPasses - 1, wave / 2);
        for (int k = kFirst; k <= kLast; ++k) {
            const int j = wave - 2 * k;
            const FlatDistance& c = d[j];
            relaxOne(pos[j], pos[j + 1], c.stiffness, c.distance, dt, stepCoef);
            // A pass ends with its pins; only the end distances touch the pinned particles.
            if (j == 0)
                for (const FlatPin& p : m_startPins) pos[p.a] = p.pos;
            if (j == last)
                for (const FlatPin& p : m_endPins) pos[p.a] = p.pos;
        }
    }
}

bool Verlet::layoutMatches() const {
    if (m_layoutConstraints.size() != constraints.size() || m_layoutParticles.size() != particles.size()) return false;
    for (size_t i = 0; i < particles.size(); ++i)
        if (particles[i].get() != m_layoutParticles[i]) return false;
    size_t d = 0;
    size_t p = 0;
    for (size_t i = 0; i < constraints.size(); ++i) {
        const Constraint* c = constraints[i].get();
        if (c != m_layoutConstraints[i]) return false;
        if (!c) continue;
        // The particles a constraint points at are public too: check they are still the ones laid out.
        if (d < m_distances.size() && c == m_distances[d]) {
            const auto* dc = m_distances[d];
            const FlatDistance& f = m_flatDistances[d];
            if (dc->a.get() != m_slots[static_cast<size_t>(f.a)] || dc->b.get() != m_slots[static_cast<size_t>(f.b)])
                return false;
            ++d;
        } else if (p < m_pins.size() && c == m_pins[p]) {
            if (m_pins[p]->a.get() != m_slots[static_cast<size_t>(m_flatPins[p].a)]) return false;
            ++p;
        } else if (isDistance(*c) || isPin(*c)) {
            // One that was left out (no particle) and has since been given one.
            if (isDistance(*c) ? (static_cast<const DistanceConstraint*>(c)->a && static_cast<const DistanceConstraint*>(c)->b)
                               : static_cast<bool>(static_cast<const PinConstraint*>(c)->a))
                return false;
        }
    }
    return true;
}

int Verlet::slotOf(VerletParticle* particle) {
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i] == particle) return static_cast<int>(i);
    m_slots.push_back(particle);
    return static_cast<int>(m_slots.size() - 1);
}

void Verlet::rebuildLayout() {
    m_layoutConstraints.clear();
    m_layoutParticles.clear();
    m_slots.clear();
    m_distances.clear();
    m_pins.clear();
    m_flatDistances.clear();
    m_flatPins.clear();
    for (auto& p : particles) {
        m_layoutParticles.push_back(p.get());
        if (p) slotOf(p.get());
    }
    for (auto& c : constraints) {
        m_layoutConstraints.push_back(c.get());
        if (!c) continue;
        if (isDistance(*c)) {
            auto* dc = static_cast<DistanceConstraint*>(c.get());
            if (!dc->a || !dc->b) continue;  // relaxes nothing
            m_distances.push_back(dc);
            m_flatDistances.push_back({slotOf(dc->a.get()), slotOf(dc->b.get()), dc->stiffness, dc->distance});
        } else if (isPin(*c)) {
            auto* pc = static_cast<PinConstraint*>(c.get());
            if (!pc->a) continue;
            m_pins.push_back(pc);
            m_flatPins.push_back({slotOf(pc->a.get()), pc->pos});
        }
    }
    m_pos.resize(m_slots.size());

    const int slots = static_cast<int>(m_slots.size());
    m_isChain = !m_flatDistances.empty() && static_cast<int>(m_flatDistances.size()) == slots - 1;
    for (size_t i = 0; m_isChain && i < m_flatDistances.size(); ++i)
        m_isChain = m_flatDistances[i].a == static_cast<int>(i) && m_flatDistances[i].b == static_cast<int>(i) + 1;
    m_startPins.clear();
    m_endPins.clear();
    for (const FlatPin& p : m_flatPins) {
        if (!m_isChain) break;
        if (p.a == 0) m_startPins.push_back(p);
        else if (p.a == slots - 1) m_endPins.push_back(p);
        else m_isChain = false;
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
    m_layoutConstraints.clear();
    m_layoutParticles.clear();
    m_slots.clear();
    m_distances.clear();
    m_pins.clear();
    m_flatDistances.clear();
    m_flatPins.clear();
    m_pos.clear();
}

}  // namespace Corvex
