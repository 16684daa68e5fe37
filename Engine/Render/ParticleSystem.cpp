/*
 * Emits, moves and draws particles. Each update passes the frame time to simulate, which cuts it
 * into short steps; a step first moves and removes old particles, then spawns new ones and
 * advances the emission clock. The playing, emitting and paused flags are separate, so a system
 * can stop emitting while its last particles fly on. Positions are kept in world or object space
 * according to m_space, and bounds and draw convert them with the same test.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/RenderContext.h"

namespace Engine {

namespace {

constexpr float kMaxStep = 0.1f;  // long frames are simulated in pieces

}  // namespace

void ParticleSystem::awake() {
    // Each system gets its own sequence, the same from run to run.
    static uint32_t counter = 1;
    // Multiplying by an odd number modulo 2^32 gives different counter values different seeds. The
    // first system gets 0x9E3779B9 ^ 0x9E3779B1 = 8.
    m_seed = 0x9E3779B9u ^ (counter++ * 2654435761u);
    if (m_playOnAwake) play();
}

// Advances the seed by xorshift and keeps its top 24 bits, which a float holds exactly, so the
// result is at least 0 and below 1.
float ParticleSystem::random01() {
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    return static_cast<float>(m_seed >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::setDuration(float seconds) {
    // NaN and infinity leave the old value. The 0.05 floor also keeps the fmod divisor in step
    // above zero.
    if (std::isfinite(seconds)) m_duration = std::max(0.05f, seconds);
}

void ParticleSystem::setEmissionRateOverTime(float perSecond) {
    if (std::isfinite(perSecond)) m_rate = std::max(0.0f, perSecond);
}

void ParticleSystem::setMaxParticles(int n) { m_maxParticles = std::clamp(n, 0, 100000); }

void ParticleSystem::play() {
    // Resuming keeps the clock and the carried fraction; only a fresh start below resets them.
    if (m_paused) {
        m_paused = false;
        return;
    }
    // After a plain stop m_emitting is false, so play gets past this line and restarts the clock
    // while the old particles stay.
    if (m_playing && m_emitting) return;
    m_playing = true;
    m_emitting = true;
    m_time = 0.0f;
    m_emitCarry = 0.0f;
}

// By default m_playing stays set, so the remaining particles can age out; step clears it once the
// last one is gone.
void ParticleSystem::stop(eStopBehavior behavior) {
    m_emitting = false;
    m_paused = false;
    if (behavior == eStopBehavior::StopEmittingAndClear) {
        m_particles.clear();
        m_playing = false;
    }
}

void ParticleSystem::pause() {
    if (m_playing) m_paused = true;
}

// Works on a stopped system too, since step moves particles before it looks at the playing flag.
void ParticleSystem::emit(int count) {
    count = std::clamp(count, 0, m_maxParticles);
    for (int i = 0; i < count; ++i) spawn();
}

void ParticleSystem::spawn() {
    if (static_cast<int>(m_particles.size()) >= m_maxParticles) return;
    // A direction inside the cone around up.
    float angle = m_coneAngle * Mathf::Deg2Rad * random01();
    float turn = 2.0f * Mathf::PI * random01();
    // A unit vector around +y: angle 0 gives (0, 1, 0), and turn swings it about that axis.
    Vector3 local{std::sin(angle) * std::cos(turn), std::cos(angle), std::sin(angle) * std::sin(turn)};
    Particle p{};
    // The floor keeps the age / lifetime division in draw away from zero.
    p.lifetime = std::max(0.001f, m_startLifetime);
    Transform* t = transform();
    // In world space the start point and direction are fixed here, so moving the object later
    // leaves the particle alone. In local space it starts at the origin and follows the object.
    if (m_space == eSimulationSpace::World && t) {
        p.position = t->position();
        p.velocity = t->transformDirection(local) * m_startSpeed;
    } else {
        p.velocity = local * m_startSpeed;
    }
    m_particles.push_back(p);
}

void ParticleSystem::step(float dt) {
    Vector3 g = Physics::gravity() * m_gravity;
    for (Particle& p : m_particles) {
        p.age += dt;
        // Velocity changes before position, so gravity already counts in the step where it is
        // applied.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_playing || m_paused) return;
    if (m_emitting) {
        m_time += dt;
        if (m_emissionEnabled) {
            // Whole particles at once: at a huge rate, taking them one by one would never catch up.
            m_emitCarry += m_rate * dt;
            // An overflowing rate asks for a full system instead of leaving infinity or NaN in the
            // carry for good.
            if (!std::isfinite(m_emitCarry)) m_emitCarry = static_cast<float>(m_maxParticles);
            if (m_emitCarry >= 1.0f) {
                // At 25 per second and a step of 0.1 the carry reaches 2.5: two spawn and 0.5
                // waits, so the next step spawns three.
                const float whole = std::floor(m_emitCarry);
                m_emitCarry -= whole;
                const int room = std::max(0, m_maxParticles - static_cast<int>(m_particles.size()));
                // Compared as floats first, because converting a float too large for int is
                // undefined.
                const int n = whole >= static_cast<float>(room) ? room : static_cast<int>(whole);
                for (int i = 0; i < n; ++i) spawn();
            }
        }
        if (m_time >= m_duration) {
            if (m_loop) {
                // Keeps the overshoot, so loops don't drift: 5.03 with a duration of 5 goes on
                // from 0.03.
                m_time = std::fmod(m_time, m_duration);
            } else {
                m_emitting = false;
            }
        }
    }
    if (!m_emitting && m_particles.empty()) m_playing = false;
}

void ParticleSystem::simulate(float seconds, bool restart) {
    if (!std::isfinite(seconds) || seconds < 0.0f) return;
    if (restart) {
        m_particles.clear();
        m_playing = true;
        m_emitting = true;
        m_paused = false;
        m_time = 0.0f;
        m_emitCarry = 0.0f;
    }
    while (seconds > 0.0f) {
        // A call for 0.25 seconds runs steps of about 0.1, 0.1 and 0.05.
        float dt = std::min(seconds, kMaxStep);
        step(dt);
        seconds -= dt;
    }
}

void ParticleSystem::update() {
    if (m_paused) return;
    float dt = m_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (dt > 0.0f) simulate(dt);
}

Bounds ParticleSystem::bounds() const {
    Transform* t = transform();
    // The object's own position is included even when the particles are elsewhere; dot size is not
    // counted.
    Bounds b(t ? t->position() : Vector3::zero(), Vector3::zero());
    for (const Particle& p : m_particles) {
        b.encapsulate(m_space == eSimulationSpace::World || !t ? p.position : t->transformPoint(p.position));
    }
    return b;
}

void ParticleSystem::draw(const RenderContext& ctx) {
    Transform* t = transform();
    for (const Particle& p : m_particles) {
        Vector3 w = m_space == eSimulationSpace::World || !t ? p.position : t->transformPoint(p.position);
        float radius = 0.5f * m_startSize * ctx.pixelsPerUnit(ctx.depthOf(w));
        // Particles fade over their life.
        Color c = m_startColor.withAlpha(m_startColor.a * (1.0f - p.age / p.lifetime));
        // The half-pixel minimum keeps far or tiny particles from shrinking away to nothing.
        ctx.target.drawDot(ctx.toScreen(w), std::max(radius, 0.5f), c);
    }
}

}  // namespace Engine

#include "Engine/Resources/TemplateType.h"

namespace Engine {
namespace {
const TemplateFields<ParticleSystem> kParticleSystemFields =
    TemplateFields<ParticleSystem>("ParticleSystem")
        .field("duration", &ParticleSystem::setDuration)
        .field("loop", &ParticleSystem::setLoop)
        .field("playOnAwake", &ParticleSystem::setPlayOnAwake)
        .field("emissionRateOverTime", &ParticleSystem::setEmissionRateOverTime)
        .field("startLifetime", &ParticleSystem::setStartLifetime)
        .field("startSpeed", &ParticleSystem::setStartSpeed)
        .field("startSize", &ParticleSystem::setStartSize)
        .field("startColor", &ParticleSystem::setStartColor)
        .field("gravityModifier", &ParticleSystem::setGravityModifier)
        .field("coneAngle", &ParticleSystem::setConeAngle)
        .field("useUnscaledTime", &ParticleSystem::setUseUnscaledTime)
        .field("sortingOrder", &ParticleSystem::setSortingOrder);
}  // namespace
}  // namespace Engine
