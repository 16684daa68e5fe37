/*
 * Builds a fishing field from the fish and chests already under its object, then runs it.
 * initialize registers the live map and sets up fish, chests and culling in that order, because
 * the culling spheres are made from the finished fish list. The position in m_fishes ties the
 * lists together: m_fishIndex stores it, and m_cullFishes and m_bounds use the same order. Culling
 * events reach cullFish, which switches fish on and off, while frameUpdate runs the active ones
 * and moves their spheres. The summon methods pick fish by summon table id.
 */
#include "Scripts/Map/FishingFieldMap.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemRandom.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CullingGroup.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Fishing/Chest.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Fishing/FishTarget.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Map/SeasonalFishSwitch.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IFishingPlay.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Summon/SummonManager.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserEventMap.h"

namespace {

eGameType currentGameType() {
    IGameFlow* flow = GameServices::gameFlow();
    return flow ? flow->gameType() : eGameType::None;
}

// A summon counts as running while the manager is summoning and the scheduler still holds a work
// for its id. The initialized test comes first so that instance() is not asked for a manager that
// is not set up.
bool summonWorkRuns() {
    if (!SummonManager::initialized() || !SummonManager::instance()->isSummoning()) return false;
    return GameSchedulerManager::instance()->GetScheduleWork(eScheduler::Summon,
                                                             SummonManager::instance()->curSummonedId()) != nullptr;
}

}  // namespace

// The target is held as a component, so each call casts it across to FishTarget; the result is
// null when no target is set or the component does not implement it.
FishTarget* FishingFieldMap::fishTarget() const { return dynamic_cast<FishTarget*>(m_target.get()); }

void FishingFieldMap::initialize() {
    registerLive();
    initializeFish();
    initializeChest();
    initializeCulling();
}

void FishingFieldMap::initializeFish() {
    if (!m_target.get()) {
        IGameFlow* flow = GameServices::gameFlow();
        IFishingGame* game = flow ? flow->currentFishingGame() : nullptr;
        // The controllers are scene components.
        if (IPlayerController* controller = game ? game->getPlayerController() : nullptr)
            m_target = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(controller));
    }
    Corvex::Console::check(fishTarget() != nullptr, "FishingFieldMap: no player controller for the fish");

    // True takes in inactive children too, so fish that the template keeps switched off are also
    // registered or filtered out.
    std::vector<Fish*> found = object()->getComponentsInChildren<Fish>(true);
    const AnniversaryFishRemoteSetting halloween =
        SeasonalFishSwitch::read(SeasonalFishSwitch::kHalloweenKey, SeasonalFishSwitch::kHalloweenDefaultPath);
    const AnniversaryFishRemoteSetting christmas =
        SeasonalFishSwitch::read(SeasonalFishSwitch::kChristmasKey, SeasonalFishSwitch::kChristmasDefaultPath);
    Corvex::Console::trace("HalloweenSetting: {0}", halloween.activate);
    for (int id : halloween.fishIds) Corvex::Console::trace("HalloweenFish: {0}", id);
    Corvex::Console::trace("ChristmasSetting: {0}", christmas.activate);
    for (int id : christmas.fishIds) Corvex::Console::trace("ChristmasFish: {0}", id);

    // Stays null when the table cannot be fetched; the loop below then finds no row for any fish
    // and destroys them all, so the field comes up without fish.
    const FishTable* table = nullptr;
    try {
        table = GameTableManager::instance().getTable<FishTable>(eTable::Fish);
    } catch (const std::exception& e) {
        Corvex::Console::exception(e);
    }
    const eGameType gameType = currentGameType();
    const bool summonRuns = summonWorkRuns();
    // The 0 only fills the gap when no summon runs; the loop tests summonRuns first, so ordinary
    // fish with summon id 0 do not match it.
    const int runningSummon = summonRuns ? SummonManager::instance()->curSummonedId() : 0;

    m_fishes.clear();
    m_fishIndex.clear();
    m_summonFishes.clear();
    for (Fish* fish : found) {
        const FishRow* row = table ? table->getRow(fish->tableId()) : nullptr;
        // A fish stays only if its row is active in the field and neither season's setting removes
        // its id. Being filtered out is normal and silent; a missing row is a data error and is
        // logged.
        if (!row || !row->activeInField || halloween.removes(fish->tableId()) || christmas.removes(fish->tableId())) {
            if (!row) Corvex::Console::error("Fish {0} on {1} has no Fish row", fish->tableId(), object()->name());
            Engine::Object::destroy(fish->object());
            continue;
        }
        // The first fish in hierarchy order keeps the uid. Lookups and respawn keys can name just
        // one fish per uid, so a later one is destroyed.
        if (m_fishIndex.count(fish->uid())) {
            Corvex::Console::error("{0}: fish uid {1} is used twice; the second fish is left out", object()->name(),
                                   fish->uid());
            Engine::Object::destroy(fish->object());
            continue;
        }
        FishCreateData data;
        data.fieldMap = this;
        data.target = m_target.get();
        data.createType = eFishCreateType::Fishing;
        fish->transform()->setRotation(Engine::Quaternion::identity());
        fish->initialize(data);
        // The fish starts switched off and cullFish decides when it appears. Fish of the running
        // summon go through setActiveSummon here instead, because cullFish never switches a summon
        // fish on.
        fish->object()->setActive(false);
        if (summonRuns && fish->summonTableId() == runningSummon) fish->setActiveSummon(true, true);

        // In a single game a pending respawn work means the fish is still due to come back, so it
        // must not patrol yet. Other game types, None included, ask the user's event map instead.
        // A fish that fails the test keeps the state that initialize gave it.
        bool patrols;
        if (gameType == eGameType::Single) {
            patrols = !GameSchedulerManager::instance()->GetScheduleWork(eScheduler::RespawnFish,
                                                                          respawnWorkKey(m_mapKey, fish->uid()));
        } else {
            patrols = !User::instance().userEventMap().containsFish(fish->uid());
        }
        if (patrols) fish->setStateCase(Fish::eState::Patrol);

        // The index is taken before the append so that it equals the new entry's position: with
        // three fish stored, the next one gets index 3.
        m_fishIndex[fish->uid()] = m_fishes.size();
        m_fishes.emplace_back(fish->uid(), Engine::Ref<Fish>(fish));
        if (fish->summonTableId() > 0) m_summonFishes[fish->summonTableId()].emplace_back(fish);
    }
    Corvex::Console::trace("Init Fish Count : " + std::to_string(m_fishes.size()));
}

void FishingFieldMap::initializeChest() {
    m_chests.clear();
    m_chestIndex.clear();
    for (Chest* chest : object()->getComponentsInChildren<Chest>(true)) {
        chest->initialize(this);
        // A small random tilt, drawn again on each build; a chest without a root keeps the
        // rotation it has.
        const float x = static_cast<float>(Corvex::SystemRandom::range(-5, 5));
        const float y = static_cast<float>(Corvex::SystemRandom::range(-5, 5));
        const float z = static_cast<float>(Corvex::SystemRandom::range(-5, 5));
        if (Engine::Transform* root = chest->root()) root->setEulerAngles({x, y, z});
        // A chest whose respawn work is still pending starts hidden, but it is registered all the
        // same so that getChest can find it.
        if (GameSchedulerManager::instance()->GetScheduleWork(eScheduler::RespawnChest,
                                                              respawnWorkKey(m_mapKey, chest->uid())))
            chest->object()->setActive(false);
        if (m_chestIndex.count(chest->uid())) {
            Corvex::Console::error("{0}: chest uid {1} is used twice; the second chest is left out", object()->name(),
                                   chest->uid());
            continue;
        }
        m_chestIndex[chest->uid()] = m_chests.size();
        m_chests.emplace_back(chest->uid(), Engine::Ref<Chest>(chest));
    }
}

void FishingFieldMap::initializeCulling() {
    // Drops the group of an earlier initialize first, so its callback cannot fire while the lists
    // it indexes are being rebuilt.
    disposeCulling();
    m_cullingGroup = std::make_unique<Engine::CullingGroup>();
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) Corvex::Console::warning("FishingFieldMap: no main camera; the fish stay out of view");
    m_cullingGroup->setTargetCamera(camera);
    m_cullFishes.clear();
    m_cullFishes.reserve(m_fishes.size());
    m_bounds = std::make_shared<std::vector<Engine::BoundingSphere>>();
    m_bounds->reserve(m_fishes.size());
    // A fish that is gone still adds an entry to both lists. Skipping it would shift the later
    // indices away from m_fishes, and events and position updates would then reach the wrong fish.
    for (const auto& [uid, ref] : m_fishes) {
        Fish* fish = ref.get();
        m_cullFishes.push_back(ref);
        Engine::BoundingSphere sphere;
        if (fish) {
            sphere.position = fish->transform()->position();
            // The numeric value of the size type serves directly as the radius, so a fish of value
            // 3 gets a sphere of radius 3 and counts as visible earlier than one of value 1.
            sphere.radius = static_cast<float>(fish->sizeType());
        }
        m_bounds->push_back(sphere);
    }
    m_cullingGroup->setBoundingSpheres(m_bounds);
    m_cullingGroup->setBoundingSphereCount(static_cast<int>(m_bounds->size()));
    // The callback holds a Ref and not a bare this, so an event that arrives after the map is gone
    // finds null and does nothing.
    Engine::Ref<FishingFieldMap> self(this);
    m_cullingGroup->setOnStateChanged([self](const Engine::CullingGroupEvent& e) {
        if (FishingFieldMap* map = self.get()) map->cullFish(e);
    });
}

// Also true without a target or with a hidden hook, when there is nothing to follow. With a guard
// value of 2, fish of size type 1 and 2 refuse and size 3 does not; when no guard value is given,
// size does not matter.
bool FishingFieldMap::refusesBait(const Fish& fish) const {
    const FishTarget* t = fishTarget();
    if (!t || t->isHookHidden()) return true;
    float guard = -1.0f;
    return t->tryGetBaitGuardValue(guard) && guard >= static_cast<float>(fish.sizeType());
}

// Sorts one event by the fish it hits. Fish in state None are left alone, summon fish depend on
// their summon, patrolling fish below y 0 follow visibility, and the rest end up switched on
// whatever the event says.
void FishingFieldMap::cullFish(const Engine::CullingGroupEvent& event) {
    if (event.index < 0 || event.index >= static_cast<int>(m_cullFishes.size())) return;
    Fish* fish = m_cullFishes[static_cast<size_t>(event.index)].get();
    if (!fish || fish->getCurStateCase() == Fish::eState::None) return;
    Engine::Object* o = fish->object();
    if (fish->isSummonFish()) {
        // Visibility plays no part for a summon fish: it is switched off when its summon is not
        // the running one and otherwise left as it is.
        const bool running = SummonManager::initialized() && SummonManager::instance()->isSummoning() &&
                             SummonManager::instance()->curSummonedId() == fish->summonTableId();
        if (!running) o->setActive(false);
        return;
    }
    if (o->activeSelf() != event.isVisible) o->setActive(event.isVisible);
    // A patrolling fish under water may turn to following on this event. It is then switched on
    // even if the event said invisible, because frameUpdate skips inactive fish and the chase
    // would stand still.
    if (fish->getCurStateCase() == Fish::eState::Patrol && fish->transform()->position().y < 0.0f) {
        if (fish->canFollow() && !refusesBait(*fish)) {
            o->setActive(true);
            fish->setStateCase(Fish::eState::Follow);
        }
        return;
    }
    // Reached by fish in other states and by patrolling fish at y 0 or above; it undoes the
    // switch-off above, so they keep running out of view.
    o->setActive(true);
}

void FishingFieldMap::frameUpdate() {
    std::vector<Engine::BoundingSphere>* bounds = m_bounds.get();
    const size_t n = m_fishes.size();
    for (size_t i = 0; i < n; ++i) {
        Fish* fish = m_fishes[i].second.get();
        // An inactive fish is not stepped, so its sphere stays at its last position, where the
        // culling group can still report it coming into view.
        if (!fish || !fish->object()->activeSelf()) continue;
        fish->frameUpdate();
        // Index i is valid for both lists because initializeCulling adds one sphere per entry of
        // m_fishes; before that call there are no bounds and the fish just run.
        if (bounds && i < bounds->size()) (*bounds)[i].position = fish->transform()->position();
    }
}

// Null for an unknown uid, and also when the uid is known but its fish no longer exists.
Fish* FishingFieldMap::getFish(int uid) const {
    auto it = m_fishIndex.find(uid);
    return it == m_fishIndex.end() ? nullptr : m_fishes[it->second].second.get();
}

Chest* FishingFieldMap::getChest(int uid) const {
    auto it = m_chestIndex.find(uid);
    return it == m_chestIndex.end() ? nullptr : m_chests[it->second].second.get();
}

Fish* FishingFieldMap::getSummonFish(int summonTableId, int fishTableId) const {
    auto it = m_summonFishes.find(summonTableId);
    if (it == m_summonFishes.end()) return nullptr;
    // When a summon holds several fish of the same table id, the first in hierarchy order is
    // returned.
    for (const auto& ref : it->second)
        if (Fish* fish = ref.get(); fish && fish->tableId() == fishTableId) return fish;
    return nullptr;
}

void FishingFieldMap::setActiveSummon(int summonTableId, bool active, bool immediate) {
    for (const auto& [uid, ref] : m_fishes)
        if (Fish* fish = ref.get(); fish && fish->summonTableId() == summonTableId) fish->setActiveSummon(active, immediate);
}

void FishingFieldMap::setIgnoreActiveSummon(int ignoreUId, int summonTableId, bool active, bool immediate) {
    for (const auto& [uid, ref] : m_fishes) {
        if (uid == ignoreUId) continue;
        if (Fish* fish = ref.get(); fish && fish->summonTableId() == summonTableId) fish->setActiveSummon(active, immediate);
    }
}

void FishingFieldMap::endSummon(int summonTableId) {
    const FishTarget* target = fishTarget();
    // The cast gives null both for an empty hook and for a catch that is not a Fish; either way
    // the whole summon leaves with the sound.
    const auto* hooked = target ? dynamic_cast<const Fish*>(target->hangedFish()) : nullptr;
    if (!hooked || hooked->summonTableId() != summonTableId) {
        FishingAssets::playSound(SummonManager::kDisappearSound);
        setActiveSummon(summonTableId, false, false);
    } else {
        setIgnoreActiveSummon(hooked->uid(), summonTableId, false, false);
    }
}

void FishingFieldMap::disposeCulling() {
    // Both Dispose and onDestroy come here, so a second call has to find nothing to do. The
    // callback is detached before the group is disposed, which keeps disposal from calling back
    // into the map.
    if (!m_cullingGroup) return;
    m_cullingGroup->setOnStateChanged({});
    m_cullingGroup->dispose();
    m_cullingGroup.reset();
}

// Repeats the cleanup of Dispose for the case where the object is destroyed without Dispose having
// been called.
void FishingFieldMap::onDestroy() {
    disposeCulling();
    unregisterLive();
}

void FishingFieldMap::Dispose(bool disposing) {
    if (disposing) {
        // Culling and the live registration go before the base call, because that call destroys
        // the scene object and the fish under it.
        disposeCulling();
        unregisterLive();
    }
    FieldMap::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<FishingFieldMap> kFishingFieldMapFields =
    Engine::TemplateFields<FishingFieldMap>("FishingFieldMap").base<FieldMap>();
}  // namespace
