/*
 * Drives the rope between two transforms on top of the Verlet base class. initialize() sets the
 * widths and both ends, lets the base set itself up and starts a routine that calls updateVerlet()
 * once a frame. The overrides supply the rest: createVerlet() the physics settings and first
 * particles, updateStartEnd() the pin positions, and updateLinePositions() the repair of lost
 * particles and the drawn points. Stiffness, gravity, friction, widths and particle count come
 * from the game settings; only the tight stiffness is fixed in code.
 */
#include "Scripts/Fishing/FishLine.h"

#include <cmath>

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Scripts/Settings/GameSettings.h"

namespace {
const GameSettings::Fishing::FishingLine& lineSettings() { return GameSettings::instance().fishing().fishingLine; }

bool isBroken(Engine::Vector3 p, Engine::Vector3 start) {
    // Tested first because a NaN distance compares false with the limit and would pass as sound.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return true;
    return Engine::Vector3::distance(p, start) > FishLine::kBrokenDistance;
}
}  // namespace

// May be called again on a live line. A missing start counts as the zero point and a missing end
// as the start, which gives a rope of no length.
void FishLine::initialize(Engine::Transform* start, Engine::Transform* end) {
    const auto& settings = lineSettings();
    if (auto* line = lineRenderer()) {
        line->setStartWidth(settings.lineRendererStartWidth);
        line->setEndWidth(settings.lineRendererEndWidth);
    }
    setLine(start, end);
    const Engine::Vector3 from = start ? start->position() : Engine::Vector3::zero();
    const Engine::Vector3 to = end ? end->position() : from;
    Corvex::VerletLine::initialize(Engine::Color::white(), from, to);
    // Two routines would step the rope twice a frame.
    if (!m_coUpdate.empty()) stopRoutine(m_coUpdate);
    m_coUpdate = startRoutine(coUpdate(Engine::Ref<FishLine>(this)));
}

void FishLine::setLine(Engine::Transform* start, Engine::Transform* end) {
    m_start = Engine::Ref<Engine::Transform>(start);
    m_end = Engine::Ref<Engine::Transform>(end);
    // Cleared first, so a new start without a BoneFollower doesn't keep following the old bone.
    m_skelRenderer = {};
    m_bone.clear();
    if (!start) return;
    // The follower only tells which skeleton and bone to use; updateStartEnd() then reads the bone
    // itself.
    if (auto* follower = start->object()->getComponent<Engine::BoneFollower>()) {
        m_skelRenderer = Engine::Ref<Engine::SkeletonAnimation>(follower->skeleton());
        m_bone = follower->boneName();
    }
}

// Spreads the particles from the start in steps of distance / count, so the last lies one step
// before the end: 0 to 10 with 5 particles gives 0, 2, 4, 6, 8. Ends that nearly coincide put them
// all on the start, and a count of 0 or less gives an empty list.
std::vector<Engine::Vector3> FishLine::makeParticlePositions(Engine::Vector3 startPosition,
                                                             Engine::Vector3 endPosition) const {
    const int count = std::max(lineSettings().particleCount, 0);
    std::vector<Engine::Vector3> points;
    points.reserve(static_cast<size_t>(count));
    const bool apart = Engine::Vector3::distance(startPosition, endPosition) > 0.00001f;
    const Engine::Vector3 step = apart && count > 0 ? (endPosition - startPosition) / static_cast<float>(count)
                                                    : Engine::Vector3::zero();
    for (int i = 0; i < count; ++i) points.push_back(startPosition + step * static_cast<float>(i));
    return points;
}

void FishLine::createVerlet(Engine::Vector3 startPosition, Engine::Vector3 endPosition) {
    const auto& settings = lineSettings();
    Corvex::VerletLine::createVerlet(settings.stiffness, settings.gravity, settings.friction,
                                     makeParticlePositions(startPosition, endPosition));
}

void FishLine::excuteLoose() {
    const auto& settings = lineSettings();
    setStiffness(settings.stiffness);
    setGravity(settings.gravity);
    setFriction(settings.friction);
}

// Differs from excuteLoose() only in stiffness; both write gravity and friction again from the
// settings.
void FishLine::excuteTight() {
    const auto& settings = lineSettings();
    setStiffness(kTightStiffness);
    setGravity(settings.gravity);
    setFriction(settings.friction);
}

float FishLine::stiffness() const {
    // Reports the first distance constraint found. The cast skips other kinds, such as pins, and a
    // rope without one gives 0.
    for (const auto& c : verlet().constraints)
        if (auto* d = dynamic_cast<const Corvex::DistanceConstraint*>(c.get())) return d->stiffness;
    return 0.0f;
}

void FishLine::updateStartEnd() {
    if (Corvex::PinConstraint* pin = start()) {
        Engine::SkeletonAnimation* skeleton = m_skelRenderer.get();
        auto bone = skeleton ? skeleton->boneSkeletonPosition(m_bone) : std::nullopt;
        // The bone position is in the skeleton's space, so its transform turns it into a world
        // position, with local z 0. Without a skeleton or bone the start transform is used, and if
        // that is gone too the pin stays where it was.
        if (bone) pin->pos = skeleton->transform()->transformPoint({bone->x, bone->y, 0.0f});
        else if (Engine::Transform* s = m_start.get()) pin->pos = s->position();
    }
    if (Corvex::PinConstraint* pin = end())
        if (Engine::Transform* e = m_end.get()) pin->pos = e->position();
}

void FishLine::updateLinePositions() {
    auto& particles = m_verlet.particles;
    if (particles.empty()) return;
    // The pins are the reference for the repair; without one, the outer particle takes its place.
    const Engine::Vector3 from = start() ? start()->pos : particles.front()->pos;
    const Engine::Vector3 to = end() ? end()->pos : particles.back()->pos;
    const size_t count = particles.size();
    const Engine::Vector3 dir = (to - from).normalized();
    const float spacing = Engine::Vector3::distance(from, to) / static_cast<float>(count);
    Engine::LineRenderer* line = lineRenderer();
    if (line && line->positionCount() != static_cast<int>(count)) line->setPositionCount(static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
        Corvex::VerletParticle& p = *particles[i];
        if (isBroken(p.pos, from)) {
            Engine::Vector3 reset;
            // The outer particles go back to the ends and the others onto the straight line
            // between them. From 0 to 10 with 5 particles the spacing is 2, so index 3 returns to
            // 6 and index 4 to 10.
            if (i == 0) reset = from;
            else if (i == count - 1) reset = to;
            else reset = from + dir * spacing * static_cast<float>(i);
            // No speed carried: the last position goes with it.
            p.pos = reset;
            p.lastPos = reset;
        }
        if (line) line->setPosition(static_cast<int>(i), p.pos);
    }
}

// Reads the point next to the end as it was last drawn, not from the particles. Fewer than two
// points give the zero vector.
Engine::Vector3 FishLine::getEndPrevPosition() const {
    Engine::LineRenderer* line = lineRenderer();
    if (!line || line->positionCount() <= 1) return Engine::Vector3::zero();
    return line->getPosition(line->positionCount() - 2);
}

Engine::Routine FishLine::coUpdate(Engine::Ref<FishLine> self) {
    // The first rope step happens on the next frame.
    co_await Engine::nextFrame();
    // The reference is read again after each wait, so the loop ends once the line is destroyed.
    while (FishLine* line = self.get()) {
        line->updateVerlet();
        co_await Engine::nextFrame();
    }
}

namespace {
// Registers the type by name with no fields, since the line gets its values from the settings and
// initialize().
const Engine::TemplateFields<FishLine> kTemplateFields = Engine::TemplateFields<FishLine>("FishLine");
}  // namespace
