/*
 * Moves hatchery creatures and manages the effects they wear. awake() prepares the skeleton and
 * the state machine once, and initialize() then sets up each use: event handlers, grown effect,
 * patrol points and start position. It ends in state None, whose step does nothing, so a creature
 * swims only after setStateCase() selects Patrol and while frameUpdate() is called. Each patrol
 * step turns the body towards the current point, moves it forward and picks the next point when
 * the head arrives. Dispose() undoes the per-use parts, so that the next initialize() starts from
 * point 0 with no effect.
 */
#include "Scripts/Fishing/FishCreature.h"

#include <algorithm>
#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Helper/SystemRandom.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/HatcheryEventArgs.h"
#include "Scripts/Fishing/FieldMap.h"
#include "Scripts/Fishing/FieldPools.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"

using Engine::Vector3;
namespace Events = Corvex::Events;

namespace {
// Counts z as well; the points compared here all have z 0, which is why getHeadPosition() flattens
// its result.
float distanceXYZ(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

// Uniform in [min, max); an empty range gives min.
float uniform(float min, float width) { return width > 0.0f ? Corvex::SystemRandom::range(min, min + width) : min; }
}  // namespace

void FishCreature::awake() {
    const std::string& name = Component::object()->name();
    Corvex::Console::check(m_skeleton.get() != nullptr, "FishCreature on {0} has no skeleton", name);
    m_lifeAreaPoint = transform()->position();
    m_patrolPos = m_lifeAreaPoint;
    if (Engine::SkeletonAnimation* s = m_skeleton.get()) {
        // Re-placing the skeleton refreshes its cached world placement: a copied template can leave it stale
        // under a parent placed before the skeleton was attached.
        s->transform()->setLocalPosition(s->transform()->localPosition());
        // Remembered so that getHeadPosition() falls back to the transform instead of asking for
        // the bone again and again.
        m_headBoneMissing = !s->hasBone(kHeadBone);
        if (m_headBoneMissing) Corvex::Console::error("FishCreature {0} has no \"{1}\" bone", name, kHeadBone);
        s->setStartingAnimation(eAnimation::Animation, true);
        s->setAnimation(0, eAnimation::Animation, true);
    }
    using Case = Corvex::StateFunctionCase;
    m_stateFunc.addCase(static_cast<int>(eState::None), Case());
    m_stateFunc.addCase(static_cast<int>(eState::Patrol), Case({}, [this] { updatePatrol(); }));
}

// The type and uid must be stored before buildPatrolPoints(), which chooses the egg or baby layout
// by type and names the uid in its error.
void FishCreature::initialize(const FishCreatureCreateData& createData) {
    addHandlers();
    m_creatureUID = createData.creatureUID;
    m_creatureType = createData.creatureType;
    m_creatureTypeById = createData.creatureTypeById;

    const HatcheryScheduleManager* timers =
        HatcheryScheduleManager::initialized() ? HatcheryScheduleManager::instance() : nullptr;
    // No running timer for this uid means growth is over, so the effect goes on at once. With a
    // timer it waits for the GrowthDone event.
    if (!timers || !timers->creatureSchedules().contains(m_creatureUID)) setActiveGrowthDoneEffect(true);

    buildPatrolPoints(createData);
    // Without a given position the creature starts on its current point, and nextPatrolPoint()
    // then aims it at the following one. Swapping the two would start it on the point it should
    // swim to.
    transform()->setPosition(createData.pos ? *createData.pos
                                            : m_patrolPoses[static_cast<size_t>(m_curPatrolPosIndex)]);
    nextPatrolPoint();
    setStateCase(eState::None);
}

// An egg gets only point 0, and the other nine stay zero. A baby gets ten points drawn round
// m_lifeAreaPoint, the position it had in awake(), in a box as large as the field.
void FishCreature::buildPatrolPoints(const FishCreatureCreateData& createData) {
    m_patrolPoses.assign(kPatrolPointCount, Vector3::zero());
    const FieldMap* fieldMap = createData.fieldMap;
    if (m_creatureType == eCreatureType::Egg) {
        if (!createData.eggFieldArea)
            Corvex::Console::error("FishCreature {0}: an egg needs the hatchery field map", m_creatureUID);
        const Engine::Rect egg = createData.eggFieldArea.value_or(Engine::Rect());
        m_patrolPoses[0] = {uniform(egg.x, egg.width), uniform(egg.y, egg.height), 0.0f};
        return;
    }
    const Engine::Rect area = fieldMap ? fieldMap->fieldArea() : Engine::Rect();
    const float w = std::max(area.width, 0.0f), h = std::max(area.height, 0.0f);
    // The least distance between neighbouring points, which keeps the legs long. A 10 by 6 field
    // gives 0.9 * max(5, 3) = 4.5.
    const float ring = 0.9f * std::max(w * 0.5f, h * 0.5f);
    const Vector3 l = m_lifeAreaPoint;
    auto draw = [&] { return Vector3{uniform(l.x - w * 0.5f, w), uniform(l.y - h * 0.5f, h), 0.0f}; };
    // Stands in as the previous point for the first draw, so point 0 also keeps its distance from
    // the field's centre.
    Vector3 p{area.x + w * 0.5f, area.y + h * 0.5f, 0.0f};
    for (int i = 0; i < kPatrolPointCount; ++i) {
        Vector3 point = draw();
        // One draw plus at most 63 redraws, and the last one is kept untested. With a zero-sized
        // area every draw is the same spot: the first nine points pass, since 0 < 0 is false, but
        // the tenth fails 0 <= 0 and uses up all the draws.
        for (int n = 1; n < kMaxPatrolDraws; ++n) {
            const bool nearPrev = distanceXYZ(point, p) < ring;
            // The ring closes from the last point back to the first, so the last one must be far
            // from both neighbours.
            const bool nearFirst = i == kPatrolPointCount - 1 && distanceXYZ(point, m_patrolPoses[0]) <= ring;
            if (!nearPrev && !nearFirst) break;
            point = draw();
        }
        m_patrolPoses[static_cast<size_t>(i)] = point;
        p = point;
    }
}

void FishCreature::nextPatrolPoint() {
    m_curPatrolPosIndex = (m_curPatrolPosIndex + 1) % kPatrolPointCount;
    m_patrolPos = m_patrolPoses[static_cast<size_t>(m_curPatrolPosIndex)];
}

void FishCreature::frameUpdate() { m_stateFunc.update(); }

void FishCreature::setStateCase(eState state, const Corvex::StateArgs& args) {
    m_stateFunc.setCase(static_cast<int>(state), args);
}

FishCreature::eState FishCreature::getCurStateCase() const {
    const int s = m_stateFunc.curType();
    // A negative type from the state machine has no eState value and reads as None.
    return s < 0 ? eState::None : static_cast<eState>(s);
}

void FishCreature::updatePatrol() {
    Engine::Transform* t = transform();
    const float dt = Engine::Time::deltaTime();
    const Vector3 head = getHeadPosition();
    // The aim is taken from the head, although the whole body turns. A head at (0, 0) and a point
    // at (3, 3) give 45 degrees.
    const float angle = std::atan2(m_patrolPos.y - head.y, m_patrolPos.x - head.x) * Engine::Mathf::Rad2Deg;
    const Engine::Quaternion to = Engine::Quaternion::euler(0.0f, 0.0f, angle);
    // The factor is the share of the turn made this frame: 0.02 s at speed 5 gives 0.1. The clamp
    // stops a long frame from turning past the target.
    t->setRotation(Engine::Quaternion::lerp(t->rotation(), to, std::clamp(dt * m_patrolRotSpeed, 0.0f, 1.0f)));
    t->setPosition(t->position() + t->right() * (m_patrolSpeed * dt));
    const float rx = t->right().x;
    if (Engine::Transform* root = m_root.get()) {
        const Vector3 s = root->localScale();
        // Mirrors the picture so that it isn't upside down when swimming left. Between -0.2 and
        // 0.2 the old side stays, which prevents flicker on steep legs: at 100 degrees x is about
        // -0.17 and nothing changes, at 120 it is -0.5 and the picture flips.
        if (rx < -0.2f) root->setLocalScale({s.x, -1.0f, s.z});
        else if (rx > 0.2f) root->setLocalScale({s.x, 1.0f, s.z});
    }
    // The head is read again because the body has just turned and moved.
    if (distanceXYZ(getHeadPosition(), m_patrolPos) <= m_biteDistance) nextPatrolPoint();
}

Vector3 FishCreature::getHeadPosition() const {
    Vector3 p = transform()->position();
    if (!m_headBoneMissing)
        if (Engine::SkeletonAnimation* s = m_skeleton.get())
            if (auto head = s->boneWorldPosition(kHeadBone)) p = *head;
    p.z = 0.0f;
    return p;
}

void FishCreature::setActiveGrowthDoneEffect(bool active) {
    // An effect that went back to its pool on its own is no longer ours.
    if (GameBasePool* worn = m_growthDoneEffect.get();
        worn && (!worn->object()->activeSelf() || worn->transform()->parent() != transform()))
        m_growthDoneEffect = {};
    if (active) {
        // Already worn, so a repeated call doesn't take a second effect from the pool.
        if (m_growthDoneEffect.get()) return;
        auto* effect = FieldPools::pop<GameBasePool>(ePool::CreatureGrowthDoneEffect);
        // Nothing is stored when the pool gives none, so a later call tries again.
        if (!effect) return;
        effect->transform()->setParent(transform());
        effect->transform()->setLocalPosition(Vector3::zero());
        m_growthDoneEffect = Engine::Ref<GameBasePool>(effect);
        return;
    }
    if (GameBasePool* effect = m_growthDoneEffect.get()) effect->Dispose();
    m_growthDoneEffect = {};
}

// The effect isn't remembered, so Dispose() doesn't take it back. A baby shows it at its head,
// which is a world position; other types show it at their own origin.
void FishCreature::showEntertainEffect() {
    auto* effect = FieldPools::pop<GameBasePool>(ePool::EntertainEffect);
    if (!effect) return;
    effect->transform()->setParent(transform());
    if (m_creatureType == eCreatureType::Baby) effect->transform()->setPosition(getHeadPosition());
    else effect->transform()->setLocalPosition(Vector3::zero());
}

void FishCreature::onGrowthDone(CreatureGrowthDoneEventArgs& args) {
    // Each creature hears the event for every uid and reacts only to its own.
    if (args.creatureUID == m_creatureUID) setActiveGrowthDoneEffect(true);
}

void FishCreature::onEntertain(Events::BaseEventArgs&) { showEntertainEffect(); }

void FishCreature::addHandlers() {
    // A creature taken from its pool again must not hear each event twice.
    removeHandlers();
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eCreatureEvent::GrowthDone, this, &FishCreature::onGrowthDone));
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eCreatureEvent::EntertainEffect, this, &FishCreature::onEntertain));
}

void FishCreature::removeHandlers() {
    // Destroying the subscription objects is what ends the subscriptions.
    m_subscriptions.clear();
}

void FishCreature::Dispose(bool disposing) {
    if (disposing) {
        removeHandlers();
        setActiveGrowthDoneEffect(false);
        // An egg has a real spot only at index 0, so a reused creature must not start from an
        // index left by its last use.
        m_curPatrolPosIndex = 0;
        setStateCase(eState::None);
    }
    GameBasePool::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<FishCreature> kFishCreatureFields =
    Engine::TemplateFields<FishCreature>("FishCreature")
        .field("m_skeleton", &FishCreature::m_skeleton)
        .field("m_root", &FishCreature::m_root)
        .field("m_biteDistance", &FishCreature::m_biteDistance)
        .field("m_patrolSpeed", &FishCreature::m_patrolSpeed)
        .field("m_patrolRotSpeed", &FishCreature::m_patrolRotSpeed);
}  // namespace
