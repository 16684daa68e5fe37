/*
 * Runs one fish through a state machine that frameUpdate steps: it patrols a closed loop of random
 * points, chases the hook, and either bites or swims away. awake records the home position and
 * parent and registers the states, so it has to run before initialize, which reads the table row,
 * builds the loop and leaves the fish in None until respawn starts Patrol. In a fishing field the
 * controller is reached through FishTarget, which is asked for the hook and bait and told the
 * result. After a catch, reserveRespawn hides the fish and schedules its return; summon fish fade
 * in and out instead. Aquarium fish share the patrol but ignore the hook.
 */
#include "Scripts/Fishing/Fish.h"

#include <algorithm>
#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemRandom.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Fishing/FishTarget.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Fishing/FieldMap.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Summon/SummonManager.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/SummonTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"

using Engine::Vector3;

namespace {

float distanceXY(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
float distanceXYZ(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

// A failed lookup is logged and returned as null, so initialize then keeps the size, type and
// power the fish already had.
const FishRow* fishRow(int tableId) {
    try {
        return GameTableManager::instance().getRow<FishRow>(eTable::Fish, tableId);
    } catch (const std::exception& e) {
        Corvex::Console::exception(e);
        return nullptr;
    }
}

const SummonRow* summonRow(int summonId) {
    try {
        return GameTableManager::instance().getRow<SummonRow>(eTable::Summon, summonId);
    } catch (const std::exception& e) {
        Corvex::Console::exception(e);
        return nullptr;
    }
}

eGameType currentGameType() {
    const IGameFlow* flow = GameServices::gameFlow();
    return flow ? flow->gameType() : eGameType::None;
}

}  // namespace

// Bait takes fish up to one size step above its own: bait size value 1 takes a fish of value 2 but
// not 3. Size is tested before power, so a fish that is both too big and too strong gives
// FailedByGrade. Equal power is enough to succeed.
eFishingResult Fish::decideBite(eSizeType baitSize, float rodPower, eSizeType fishSize, float fishPower) {
    if (static_cast<int>(baitSize) + 1 < static_cast<int>(fishSize)) return eFishingResult::FailedByGrade;
    if (rodPower < fishPower) return eFishingResult::FailedByPower;
    return eFishingResult::Success;
}

void Fish::awake() {
    Corvex::Console::check(m_tableId != 0, "Fish on {0} has no table id", Component::object()->name());
    Corvex::Console::check(m_root.get() != nullptr, "Fish on {0} has no root", Component::object()->name());
    Corvex::Console::check(m_skeleton.get() != nullptr, "Fish on {0} has no skeleton", Component::object()->name());
    m_defaultParent = Engine::Ref<Engine::Transform>(transform()->parent());
    // The starting position becomes the centre of the life area around which randomPatrolPoint
    // draws. It also fills the patrol target, so a fish built with no patrol points still has a
    // place for reset to put it.
    m_lifeAreaPoint = transform()->position();
    m_patrolPos = m_lifeAreaPoint;
    m_lastPatrolPos = m_lifeAreaPoint;
    if (Engine::SkeletonAnimation* s = m_skeleton.get()) {
        m_headBoneMissing = !s->hasBone(kHeadBone);
        if (m_headBoneMissing) Corvex::Console::error("Fish {0} has no \"{1}\" bone", m_tableId, kHeadBone);
        // Kept because setAlpha multiplies by it: with a template alpha of 0.8, a half-faded fish
        // is drawn at 0.4 and a fully shown one returns to 0.8, not 1.
        m_skeletonBaseAlpha = s->skeletonColor().a;
        s->setStartingAnimation(eAnimation::Animation, true);
        s->setAnimation(0, eAnimation::Animation, true);
    }
    registerStates();
}

void Fish::registerStates() {
    using Case = Corvex::StateFunctionCase;
    // None has neither an entry nor an update step, so a fish in it does nothing until another
    // state is set. Bite has only an entry step, so a hooked fish no longer steers itself.
    m_stateFunc.addCase(static_cast<int>(eState::None), Case());
    m_stateFunc.addCase(static_cast<int>(eState::Patrol), Case({}, [this] { updatePatrol(); }));
    m_stateFunc.addCase(static_cast<int>(eState::Follow),
                        Case([this](const Corvex::StateArgs&) { beginFollow(); }, [this] { updateFollow(); }));
    m_stateFunc.addCase(static_cast<int>(eState::Bite), Case([this](const Corvex::StateArgs&) { beginBite(); }));
    m_stateFunc.addCase(static_cast<int>(eState::Return),
                        Case([this](const Corvex::StateArgs&) { computeReturnPoint(); }, [this] { updateReturn(); }));
    m_stateFunc.addCase(static_cast<int>(eState::ForceReturn), Case([this](const Corvex::StateArgs&) { computeReturnPoint(); },
                                                                    [this] { updateForceReturn(); }));
}

void Fish::initialize(const FishCreateData& createData) {
    m_target = Engine::Ref<Engine::Component>(createData.target);
    m_eCreateType = createData.createType;
    m_slotUID = createData.slotUID;
    m_fieldMap = Engine::Ref<FieldMap>(createData.fieldMap);
    if (createData.target && !dynamic_cast<FishTarget*>(createData.target))
        Corvex::Console::error("Fish {0}: its target is not a fishing controller", m_uid);

    // Read before the patrol points are built, because buildPatrolPoints chooses its branch by the
    // fish type from this row.
    if (const FishRow* row = fishRow(m_tableId)) {
        m_eSizeType = row->eSizeType;
        m_eFishType = row->fishType;
        m_power = currentGameType() == eGameType::PVP ? static_cast<float>(row->pvpPower) : row->power;
    }
    if (m_eCreateType != eCreateType::None) {
        buildPatrolPoints(createData);
        // The fish is placed on the current point and then aimed at the next: with index 0 it
        // starts on point 0 and heads for point 1. The collider comes afterwards, since it is
        // measured from the placed fish.
        transform()->setPosition(m_patrolPoses[static_cast<size_t>(m_curPatrolPosIndex)]);
        nextPatrolPoint();
        if (m_eCreateType == eCreateType::Aquarium) attachBoxCollider();
    }
    setStateCase(eState::None);
    updateShadow();
    setAlpha(1.0f);
}

void Fish::frameUpdate() { m_stateFunc.update(); }

void Fish::setStateCase(eState state, const Corvex::StateArgs& args) { m_stateFunc.setCase(static_cast<int>(state), args); }

Fish::eState Fish::getCurStateCase() const {
    const int s = m_stateFunc.curType();
    // A negative type from the state machine is no valid eState value, so it is read as None.
    return s < 0 ? eState::None : static_cast<eState>(s);
}

// Cast on each call, so a controller that has gone or does not implement FishTarget comes back as
// null; the state steps treat that as having no hook to chase.
FishTarget* Fish::target() const { return dynamic_cast<FishTarget*>(m_target.get()); }
FieldMap* Fish::fieldMap() const { return m_fieldMap.get(); }
int Fish::respawnMapKey() const {
    const FieldMap* map = m_fieldMap.get();
    return map ? map->mapKey() : 0;
}

Engine::Transform* Fish::skeletonTransform() const {
    Engine::SkeletonAnimation* s = m_skeleton.get();
    return s ? s->transform() : nullptr;
}

// ---- patrol points

void Fish::buildPatrolPoints(const FishCreateData& createData) {
    // The full width and height of the area to swim in. The life area distances are half extents,
    // hence the doubling; any other create type keeps 0 by 0, which puts each drawn point on the
    // life area centre.
    float w = 0.0f, h = 0.0f;
    if (m_eCreateType == eCreateType::Fishing) {
        w = 2.0f * m_lifeAreaDisX;
        h = 2.0f * m_lifeAreaDisY;
    } else if (m_eCreateType == eCreateType::Aquarium) {
        const FieldMap* map = m_fieldMap.get();
        const Engine::Rect area = map ? map->fieldArea() : Engine::Rect();
        w = area.width;
        h = area.height;
    }
    m_patrolPoses.assign(kPatrolPointCount, Vector3::zero());
    Engine::Transform* skeleton = skeletonTransform();
    Vector3 p = Vector3::zero();
    int s = 0;
    if (m_eFishType == eFishType::Fish) {
        if (skeleton) skeleton->setLocalPosition(Vector3::zero());
        p = transform()->position();
    } else if (m_eFishType == eFishType::Deco && m_eCreateType != eCreateType::Aquarium) {
        if (skeleton) skeleton->setLocalPosition(Vector3::zero());
        p = transform()->position();
        // A decoration outside the aquarium keeps its own position as point 0, and the random
        // draws begin at index 1. For the Fish type, point 0 is drawn too.
        m_patrolPoses[0] = p;
        s = 1;
    } else if (m_eFishType == eFishType::Deco) {
        // The slot order becomes depth: order 3 puts the skeleton at local z 5.
        if (skeleton) skeleton->setLocalPosition({0.0f, 0.0f, static_cast<float>(createData.aquariumOrder + 2)});
        if (createData.aquariumPos) {
            p = *createData.aquariumPos;
        } else {
            const FieldMap* map = m_fieldMap.get();
            const Engine::Rect area = map ? map->fieldArea() : Engine::Rect();
            p = {area.x + Corvex::SystemRandom::range(0.0f, std::max(area.width, 0.0f)),
                 area.y + Corvex::SystemRandom::range(0.0f, std::max(area.height, 0.0f)), 0.0f};
            // The position just drawn is stored under the fish's slot in the user's aquarium data.
            User::instance().userAquarium().setSlotFishPos(1, m_slotUID, p.x, p.y, p.z);
        }
        m_patrolPoses[0] = p;
        s = 1;
    }
    // The shortest leg allowed, 90% of the longer half side: an area 10 wide and 4 high gives 0.9
    // * 5 = 4.5.
    const float ring = 0.9f * std::max(w * 0.5f, h * 0.5f);
    for (int i = s; i < kPatrolPointCount; ++i) {
        Vector3 point = randomPatrolPoint(p, w, h);
        if (i == kPatrolPointCount - 1) {
            int draws = 1;
            // The loop closes from the last point back to the first, so the last point must also
            // lie farther than the ring from point 0. Each redraw still respects the distance from
            // the point before it. The draws are capped, and the last one is kept if none fits.
            while (distanceXYZ(point, m_patrolPoses[0]) <= ring && draws < kMaxPatrolDraws) {
                point = randomPatrolPoint(p, w, h);
                ++draws;
            }
            if (distanceXYZ(point, m_patrolPoses[0]) <= ring)
                Corvex::Console::warning("Fish {0}: no last patrol point away from the first after {1} draws", m_uid, draws);
        }
        m_patrolPoses[static_cast<size_t>(i)] = point;
        p = point;
    }
}

// Points are drawn around the life area centre, not around the from point, which only sets the
// minimum leg. A side of zero length pins that coordinate to the centre; with both sides zero the
// ring is 0 too, so the leg test passes on the first draw.
Vector3 Fish::randomPatrolPoint(Vector3 from, float w, float h) const {
    const Vector3 l = m_lifeAreaPoint;
    const float ring = 0.9f * std::max(w * 0.5f, h * 0.5f);
    const bool field = m_eCreateType == eCreateType::Fishing;
    auto draw = [&] {
        const float x = w > 0.0f ? Corvex::SystemRandom::range(l.x - w * 0.5f, l.x + w * 0.5f) : l.x;
        const float y = h > 0.0f ? Corvex::SystemRandom::range(l.y - h * 0.5f, l.y + h * 0.5f) : l.y;
        return Vector3{x, y, 0.0f};
    };
    Vector3 point = draw();
    int draws = 1;
    // An area with no fitting point (wholly above the water, or too small a leg) must not hang the game.
    while (((field && point.y > 0.0f) || distanceXYZ(point, from) < ring) && draws < kMaxPatrolDraws) {
        point = draw();
        ++draws;
    }
    if ((field && point.y > 0.0f) || distanceXYZ(point, from) < ring) {
        Corvex::Console::warning("Fish {0} (table {1}): no patrol point fits its life area after {2} draws", m_uid,
                                 m_tableId, draws);
        // Out of draws, the leg length is given up but the surface is not: the point is pulled
        // down to y 0 in a fishing field.
        if (field) point.y = std::min(point.y, 0.0f);
    }
    return point;
}

void Fish::nextPatrolPoint() {
    // The loop is empty until buildPatrolPoints has filled it; the target then stays where awake
    // set it.
    if (m_patrolPoses.empty()) return;
    m_curPatrolPosIndex = (m_curPatrolPosIndex + 1) % kPatrolPointCount;
    m_patrolPos = m_patrolPoses[static_cast<size_t>(m_curPatrolPosIndex)];
}

// ---- movement

Vector3 Fish::getHeadPosition() const {
    // The fish's own position stands in when the skeleton, the bone or its position is missing.
    // The result is flattened to z 0.
    Vector3 p = transform()->position();
    if (!m_headBoneMissing) {
        if (Engine::SkeletonAnimation* s = m_skeleton.get())
            if (auto head = s->boneWorldPosition(kHeadBone)) p = *head;
    }
    p.z = 0.0f;
    return p;
}

// Steers rather than homes: the fish turns towards the target as seen from its head, then advances
// along its own right axis, so its path curves. With a patrol type other than Random it stays put,
// but the flip and the surface limit below still apply.
void Fish::moveTo(Vector3 target, float speed, float rotSpeed) {
    Engine::Transform* t = transform();
    const float dt = Engine::Time::deltaTime();
    if (m_patrolType == ePatrolType::Random) {
        const Vector3 head = getHeadPosition();
        const float angle = std::atan2(target.y - head.y, target.x - head.x) * Engine::Mathf::Rad2Deg;
        const Engine::Quaternion to = Engine::Quaternion::euler(0.0f, 0.0f, angle);
        // Turns by a share of the remaining angle: a 0.02 s frame at rotSpeed 3 covers 6% of it.
        // The clamp keeps a long frame from turning past the target.
        t->setRotation(Engine::Quaternion::lerp(t->rotation(), to, std::clamp(dt * rotSpeed, 0.0f, 1.0f)));
        t->setPosition(t->position() + t->right() * (speed * dt));
    }
    // Rotating to face left would leave the picture upside down, so the root is mirrored in y.
    // Between -0.2 and 0.2 the last flip is kept, which stops it flickering while the fish swims
    // nearly straight up or down.
    const float rx = t->right().x;
    if (Engine::Transform* root = m_root.get()) {
        Vector3 s = root->localScale();
        if (rx < -0.2f && s.y != -1.0f) root->setLocalScale({s.x, -1.0f, s.z});
        else if (rx > 0.2f && s.y != 1.0f) root->setLocalScale({s.x, 1.0f, s.z});
    }
    if (m_eCreateType != eCreateType::Aquarium) {
        Vector3 p = t->position();
        // The water surface is y 0, and a fish outside the aquarium is held at or below it even
        // when its target is higher.
        if (p.y > 0.0f) t->setPosition({p.x, 0.0f, p.z});
    }
}

// ---- the hook

bool Fish::canFollow() const {
    const FishTarget* t = target();
    if (!t || !t->isFishingActive() || t->curBaitHp() <= 0) return false;
    // The range is measured from the fish's position, while bites are measured from its head. The
    // hook must be strictly below the surface to start a chase.
    const Vector3 hook = t->hookPosition();
    return distanceXY(hook, transform()->position()) <= m_searchDistance && hook.y < 0.0f;
}

bool Fish::baitIsRefused() const {
    const FishTarget* t = target();
    if (!t) return true;
    if (t->isHookHidden()) return true;
    // A guard turns away fish up to its own size value: guard 2 refuses sizes up to 2, and a fish
    // of size 3 still comes. No controller, or a hidden hook, counts as a refusal.
    float guard = -1.0f;
    return t->tryGetBaitGuardValue(guard) && guard >= static_cast<float>(m_eSizeType);
}

void Fish::showHeadEffect(std::string_view poolName) {
    Engine::Object* effect = FishingAssets::popEffect(poolName);
    if (!effect) return;
    // Parented before it is placed, so that the head position is applied last and the effect then
    // travels with the fish.
    effect->transform()->setParent(transform());
    effect->transform()->setPosition(getHeadPosition());
}

void Fish::updatePatrol() {
    const bool field = m_eCreateType == eCreateType::Fishing;
    if (m_patrolType != ePatrolType::None) {
        moveTo(m_patrolPos, field ? m_patrolSpeed : m_aquariumPatrolSpeed,
               field ? m_patrolRotSpeed : m_aquariumPatrolRotSpeed);
        if (distanceXY(getHeadPosition(), m_patrolPos) <= m_biteDistance) nextPatrolPoint();
    }
    m_lastPatrolPos = transform()->position();
    if (!field) return;
    if (!canFollow()) {
        // Cleared only once the hook is out of reach, so the question mark shows once per approach
        // instead of on each frame of the refusal.
        m_isShowQuestionEffect = false;
        return;
    }
    if (baitIsRefused()) {
        if (!m_isShowQuestionEffect) showHeadEffect(ePool::QuestionEffect);
        m_isShowQuestionEffect = true;
        return;
    }
    setStateCase(eState::Follow);
}

void Fish::beginFollow() { showHeadEffect(ePool::ExclamationEffect); }

void Fish::updateFollow() {
    FishTarget* t = target();
    if (!t) {
        setStateCase(eState::Return);
        return;
    }
    const Vector3 hook = t->hookPosition();
    moveTo(hook, m_followSpeed, m_followRotSpeed);
    // Checked after the move, against the new position. A hook at exactly y 0 keeps a chase going
    // although canFollow would not start one there.
    const bool keep = t->isFishingActive() && !t->hasHangedFish() && t->curBaitHp() > 0 && hook.y <= 0.0f &&
                      distanceXYZ(hook, transform()->position()) <= m_searchDistance;
    if (!keep) {
        setStateCase(eState::Return);
        return;
    }
    if (distanceXY(hook, getHeadPosition()) > m_biteDistance) return;

    // Comes before the verdict, so a bite that fails by size or power costs the bait too.
    t->setDamage();
    eFishingResult result = decideBite(t->curBaitSize(), t->rodPower(), m_eSizeType, m_power);
    if (result == eFishingResult::Success && isSummonFish() && !SummonManager::instance()->isSummoning()) {
        // The summon is over: this fish takes one bite of the bait and leaves, instead of wearing the bait
        // down a hit point a frame.
        setStateCase(eState::ForceReturn);
        return;
    }
    if (result != eFishingResult::Success) {
        setStateCase(eState::ForceReturn);
    } else {
        if (isSummonFish()) {
            const SummonRow* row = summonRow(m_summonTableId);
            FieldMap* field = m_fieldMap.get();
            // Only the fish its summon row links to ends the summon when caught. The other summon
            // fish of that row fade out, while this one is left out by its uid so that it stays
            // visible on the hook.
            if (row && row->fishLinkId == m_tableId && field) {
                field->setIgnoreActiveSummon(m_uid, m_summonTableId, false, false);
                SummonManager::instance()->removeSummon();
            }
        }
        // Entering Bite hangs the fish through beginBite, so it is already on the hook when the
        // result is reported below.
        setStateCase(eState::Bite);
    }
    // The controller may have gone in the calls above.
    if (FishTarget* still = target()) still->setFishingResult(result, m_tableId);
}

void Fish::beginBite() {
    if (FishTarget* t = target()) t->hangFish(this);
}

// Picks a point beyond the patrol target, on the side away from the fish: with the fish at x 5,
// the target at 3 and a half width of 4, it heads for x -1. If both share the same x the side is
// random and the distance doubles, giving -5 or 11.
void Fish::computeReturnPoint() {
    const float x = transform()->position().x;
    float rx;
    if (m_patrolPos.x < x) rx = m_patrolPos.x - m_lifeAreaDisX;
    else if (m_patrolPos.x > x) rx = m_patrolPos.x + m_lifeAreaDisX;
    else rx = m_patrolPos.x + (Corvex::SystemRandom::range(0, 2) == 0 ? -2.0f : 2.0f) * m_lifeAreaDisX;
    m_lastPatrolPos = {rx, m_patrolPos.y, m_patrolPos.z};
}

void Fish::updateReturn() {
    moveTo(m_lastPatrolPos, m_patrolSpeed, m_patrolRotSpeed);
    FishTarget* t = target();
    const bool hookAbove = t && t->hookPosition().y > 0.0f;
    // Ends the retreat on arrival or as soon as the hook leaves the water. Without a controller
    // only arrival counts.
    if (distanceXY(getHeadPosition(), m_lastPatrolPos) <= m_biteDistance || hookAbove) {
        setStateCase(eState::Patrol);
        return;
    }
    if (!t) return;
    // A controller that is not fishing, or a hook that already carries a fish, is not worth turning for:
    // the chase would be given up on the next frame.
    if (!t->isFishingActive() || t->hasHangedFish()) return;
    if (distanceXYZ(t->hookPosition(), transform()->position()) <= m_searchDistance && t->curBaitHp() > 0 &&
        !baitIsRefused())
        setStateCase(eState::Follow);
}

// Unlike Return, this pays no attention to the bait on the way and swims at follow speed, so a
// fish that has just been turned away cannot bite again until it is back in Patrol.
void Fish::updateForceReturn() {
    moveTo(m_lastPatrolPos, m_followSpeed, m_followRotSpeed);
    FishTarget* t = target();
    const bool hookAbove = t && t->hookPosition().y > 0.0f;
    if (distanceXY(getHeadPosition(), m_lastPatrolPos) <= m_biteDistance || hookAbove) setStateCase(eState::Patrol);
}

// ---- life

void Fish::reset() {
    // A fade-out leaves the alpha at 0, so it is restored here for the next time the fish is
    // shown.
    if (isSummonFish()) setAlpha(1.0f);
    // The parent goes back to the one recorded in awake before the position is set, so the fish is
    // placed under its usual parent.
    if (Engine::Transform* parent = m_defaultParent.get()) transform()->setParent(parent);
    transform()->setPosition(m_patrolPos);
    nextPatrolPoint();
    setStateCase(eState::None);
    Component::object()->setActive(false);
}

void Fish::respawn() {
    Component::object()->setActive(true);
    setStateCase(eState::Patrol);
}

void Fish::reserveRespawn() {
    reset();
    // A summon fish is only put away; no timed return is scheduled for it.
    if (isSummonFish()) return;
    const int mapKey = respawnMapKey();
    const int uid = m_uid;
    const int key = FieldMap::respawnWorkKey(mapKey, uid);
    // The work can run after this fish is gone, so it holds a Ref and plain copies of the key and
    // uid instead of using this.
    Engine::Ref<Fish> self(this);
    GameSchedulerManager::instance()->CreateScheduler(
        eScheduler::RespawnFish, key, Engine::TrustedClock::now(), Engine::TimeSpan::fromSeconds(m_respawnTime),
        [self, mapKey, uid](int) {
            // The fish of the map shown now, when the map was rebuilt since the catch.
            Fish* fish = FieldMap::findLiveFish(mapKey, uid);
            // Falls back to the original fish when no live field has the key, as with map key 0;
            // if that is gone too, nothing happens.
            if (!fish) fish = self.get();
            if (fish) fish->respawn();
        });
}

void Fish::setActiveSummon(bool active, bool immediate) {
    if (!isSummonFish()) return;
    // Stops a fade still in progress, which would otherwise go on writing alpha, or reset a fish
    // that has just been shown again.
    stopRoutine(m_coFade);
    m_coFade = {};
    Engine::Object* o = Component::object();
    if (active) {
        o->setActive(true);
        if (immediate) {
            setAlpha(1.0f);
        } else {
            // coFade waits a frame before its first write, so without this the fish would flash at
            // its old alpha.
            setAlpha(0.0f);
            m_coFade = startRoutine(coFade(Engine::Ref<Fish>(this), 0.0f, 1.0f, false));
        }
        return;
    }
    // An inactive fish has nothing to fade, so it is put away at once.
    if (immediate || !o->activeInHierarchy()) {
        reset();
        return;
    }
    m_coFade = startRoutine(coFade(Engine::Ref<Fish>(this), 1.0f, 0.0f, true));
}

// Fades linearly over one second: from 1 to 0, the alpha after 0.25 s is 0.75. The fish is fetched
// again through the Ref after each wait, because it may be destroyed between frames. Capping t at
// 1 makes the last write land exactly on the end value.
Engine::Routine Fish::coFade(Engine::Ref<Fish> self, float from, float to, bool resetAfter) {
    float t = 0.0f;
    while (t < 1.0f) {
        co_await Engine::nextFrame();
        Fish* fish = self.get();
        if (!fish) co_return;
        t = std::min(1.0f, t + Engine::Time::deltaTime());
        fish->setAlpha(from + (to - from) * t);
    }
    if (Fish* fish = self.get(); fish && resetAfter) fish->reset();
}

void Fish::setAlpha(float alpha) {
    m_alpha = alpha;
    if (Engine::SkeletonAnimation* s = m_skeleton.get()) s->setAlpha(alpha * m_skeletonBaseAlpha);
    // The picture drawn over the skeleton fades with it.
    if (Engine::Transform* root = m_root.get()) {
        // The shadow is left out because updateShadow gives it an alpha of its own.
        for (Engine::SpriteRenderer* r : root->object()->getComponentsInChildren<Engine::SpriteRenderer>(true))
            if (r != m_shadow.get()) r->setAlpha(alpha);
    }
}

Engine::Rect Fish::getBounds() const {
    Engine::SkeletonAnimation* s = m_skeleton.get();
    // Without a skeleton the rectangle is empty, which gives a collider of zero size.
    if (!s) return {};
    const Engine::Bounds b = s->bounds();
    const Vector3 mn = b.min(), sz = b.size();
    return {mn.x, mn.y, sz.x, sz.y};
}

void Fish::updateShadow() {
    Engine::SpriteRenderer* shadow = m_shadow.get();
    if (!shadow) return;
    if (m_eCreateType != eCreateType::Aquarium) {
        shadow->object()->setActive(false);
        return;
    }
    shadow->object()->setActive(true);
    Engine::Transform* st = shadow->transform();
    const Vector3 sp = st->position();
    st->setPosition({sp.x, -6.8f, sp.z});
    const Engine::Rect bounds = getBounds();
    // The lower edge of the fish decides how dark the shadow is: at -5 or higher it is invisible,
    // at -6.5 or lower it has the full 0.25. An edge at -5.75 gives (5.75 - 5) / 1.5 = 0.5, so
    // about 0.125.
    const float b = std::clamp(transform()->position().y - bounds.height * 0.5f, -6.5f, -5.0f);
    shadow->setAlpha(0.2509804f * std::clamp((std::fabs(b) - 5.0f) / 1.5f, 0.0f, 1.0f));
}

void Fish::attachBoxCollider() {
    if (m_boxCollider.get()) return;
    const Engine::Rect r = getBounds();
    auto* box = Component::object()->addComponent<Engine::BoxCollider>();
    box->setTrigger(true);
    // The bounds are in world space; the box sits in the fish's own space (a fish placed away from the
    // origin would otherwise carry its box twice as far).
    const Engine::Vector3 c = transform()->inverseTransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, transform()->position().z});
    const Engine::Vector3 s = transform()->lossyScale();
    // The size is divided by the scale to bring it into local space: a world width of 2 at scale
    // 0.5 needs a box 4 wide. The absolute value handles mirrored fish, and 1 replaces a zero
    // scale to avoid dividing by it.
    const float sx = s.x != 0.0f ? std::fabs(s.x) : 1.0f;
    const float sy = s.y != 0.0f ? std::fabs(s.y) : 1.0f;
    box->setCenter({c.x, c.y, 0.0f});
    box->setSize({r.width / sx, r.height / sy, 0.0f});
    m_boxCollider = Engine::Ref<Engine::BoxCollider>(box);
}

void Fish::Dispose(bool disposing) {
    if (disposing) {
        // The next initialize starts from this index, so a reused fish begins on point 0 again.
        m_curPatrolPosIndex = 0;
        m_isShowQuestionEffect = false;
        if (m_eCreateType == eCreateType::Aquarium) {
            if (Engine::BoxCollider* box = m_boxCollider.get()) {
                setStateCase(eState::None);
                Engine::Object::destroy(box);
                // Cleared so that attachBoxCollider, which stops when a box exists, builds a new
                // one at the next initialize.
                m_boxCollider = {};
            }
        } else if (m_eCreateType == eCreateType::Fishing) {
            // A field fish is destroyed with its object and skips the base Dispose; of the create
            // types, only aquarium fish go on to it.
            Engine::Object::destroy(Component::object());
            return;
        } else {
            return;  // display fish go back to their pool through the match's message
        }
    }
    GameBasePool::Dispose(disposing);
}

namespace {
// The strings are the keys that templates set these fields by, so renaming one breaks the
// templates that use it. The root is given as an object but held as its transform, hence the
// setter; a null object leaves the root empty.
const Engine::TemplateFields<Fish> kFishFields =
    Engine::TemplateFields<Fish>("Fish")
        .field("m_tableId", &Fish::m_tableId)
        .field("m_summonTableId", &Fish::m_summonTableId)
        .field("m_uid", &Fish::m_uid)
        .field("m_skeleton", &Fish::m_skeleton)
        .setter<Engine::Object*>("m_root", [](Fish& c, Engine::Object* o) { c.m_root = Engine::Ref<Engine::Transform>(o ? o->transform() : nullptr); })
        .field("m_shadow", &Fish::m_shadow)
        .field("m_patrolType", &Fish::m_patrolType)
        .field("m_lifeAreaDisX", &Fish::m_lifeAreaDisX)
        .field("m_lifeAreaDisY", &Fish::m_lifeAreaDisY)
        .field("m_searchDistance", &Fish::m_searchDistance)
        .field("m_biteDistance", &Fish::m_biteDistance)
        .field("m_mass", &Fish::m_mass)
        .field("m_followSpeed", &Fish::m_followSpeed)
        .field("m_followRotSpeed", &Fish::m_followRotSpeed)
        .field("m_patrolSpeed", &Fish::m_patrolSpeed)
        .field("m_patrolRotSpeed", &Fish::m_patrolRotSpeed)
        .field("m_patrolDelay", &Fish::m_patrolDelay)
        .field("m_respawnTime", &Fish::m_respawnTime)
        .field("m_aquariumPatrolSpeed", &Fish::m_aquariumPatrolSpeed)
        .field("m_aquariumPatrolRotSpeed", &Fish::m_aquariumPatrolRotSpeed);
}  // namespace
