/*
 * Declares a renderer that owns its particles, the flags and clock that drive them, and the
 * settings new particles start from. Control enters through play, stop, pause and emit, while time
 * enters through update or simulate; both end in the private step and spawn. Changing a start
 * setting affects only particles spawned later, except size and colour, which draw reads afresh
 * for the whole system.
 */
#pragma once
// Particles emitted from a point along the object's up axis in a cone, moved by their speed and gravity,
// drawn as dots. Emission is by rate over time plus bursts asked with `emit`.
#include <cstdint>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class ParticleSystem : public Renderer {
public:
    // Decides how stored positions are read, and existing particles are not converted, so
    // switching while some are alive moves them on screen unless the object's transform changes
    // nothing.
    enum class eSimulationSpace { Local, World };
    enum class eStopBehavior { StopEmitting, StopEmittingAndClear };

    void awake() override;
    void update() override;

    void play();
    void stop(eStopBehavior behavior = eStopBehavior::StopEmitting);
    void pause();
    // Drops the particles but leaves the flags and clock, so a playing system goes on emitting.
    void clear() { m_particles.clear(); }
    void emit(int count);
    // Moves the system on by `seconds` at once (restart first when asked).
    void simulate(float seconds, bool restart = false);

    // A paused system reports neither playing nor stopped.
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isEmitting() const { return m_playing && !m_paused && m_emitting; }
    // The exact opposite of isAlive: a system whose emission has ended is not stopped until its
    // last particle is gone.
    bool isStopped() const { return !m_playing && m_particles.empty(); }
    // Playing or still showing particles.
    bool isAlive() const { return m_playing || !m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // Seconds into the current emission cycle; it stands still once emission ends.
    float time() const { return m_time; }

    float duration() const { return m_duration; }
    void setDuration(float seconds);
    bool loop() const { return m_loop; }
    void setLoop(bool l) { m_loop = l; }
    bool playOnAwake() const { return m_playOnAwake; }
    void setPlayOnAwake(bool p) { m_playOnAwake = p; }
    float emissionRateOverTime() const { return m_rate; }
    void setEmissionRateOverTime(float perSecond);
    bool emissionEnabled() const { return m_emissionEnabled; }
    void setEmissionEnabled(bool e) { m_emissionEnabled = e; }
    eSimulationSpace simulationSpace() const { return m_space; }
    void setSimulationSpace(eSimulationSpace s) { m_space = s; }
    bool useUnscaledTime() const { return m_unscaled; }
    void setUseUnscaledTime(bool u) { m_unscaled = u; }

    float startLifetime() const { return m_startLifetime; }
    void setStartLifetime(float s) { m_startLifetime = s; }
    float startSpeed() const { return m_startSpeed; }
    void setStartSpeed(float s) { m_startSpeed = s; }
    float startSize() const { return m_startSize; }
    void setStartSize(float s) { m_startSize = s; }
    Color startColor() const { return m_startColor; }
    void setStartColor(Color c) { m_startColor = c; }
    float gravityModifier() const { return m_gravity; }
    void setGravityModifier(float g) { m_gravity = g; }
    float coneAngle() const { return m_coneAngle; }
    // Measured from the up axis to the cone's edge, so 25 gives a cone 50 degrees wide.
    void setConeAngle(float degrees) { m_coneAngle = degrees; }
    int maxParticles() const { return m_maxParticles; }
    // Clamped to 0..100000. Lowering it removes no living particles; it only blocks new ones until
    // the count falls below it.
    void setMaxParticles(int n);

    Bounds bounds() const override;
    void draw(const RenderContext& context) override;

private:
    struct Particle {
        Vector3 position;  // world, or local in local space
        Vector3 velocity;
        // Seconds since spawning; step removes the particle when this reaches lifetime.
        float age;
        float lifetime;
    };
    void step(float dt);
    void spawn();
    float random01();

    std::vector<Particle> m_particles;
    // Stays true while paused, and after a plain stop until the particles run out.
    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
    float m_time = 0.0f;
    // The fraction of a particle still owed from earlier steps, below 1 between steps.
    float m_emitCarry = 0.0f;
    float m_duration = 5.0f;
    bool m_loop = true;
    bool m_playOnAwake = true;
    float m_rate = 10.0f;
    bool m_emissionEnabled = true;
    eSimulationSpace m_space = eSimulationSpace::Local;
    bool m_unscaled = false;
    float m_startLifetime = 5.0f;
    float m_startSpeed = 5.0f;
    float m_startSize = 1.0f;
    Color m_startColor = Color::white();
    float m_gravity = 0.0f;
    float m_coneAngle = 25.0f;
    int m_maxParticles = 1000;
    // State of random01, replaced in awake.
    uint32_t m_seed = 0x9E3779B9u;
};

}  // namespace Engine
