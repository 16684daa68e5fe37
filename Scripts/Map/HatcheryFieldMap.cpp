/*
 * Keeps the hatchery's creatures in m_fishCreatures, one entry for each creature popped from a
 * pool. setMap fills the list from the player's slots, frameUpdate steps it, and removal or
 * disposal hands the creatures back through their own Dispose. evolveCreature wraps a removal and
 * an add around the change to the user's slot data.
 */
#include "Scripts/Map/HatcheryFieldMap.h"

#include <exception>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Fishing/FishCreature.h"
#include "Scripts/Fishing/FieldPools.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"

namespace {
// Turns a failed lookup into an error line and null, so a bad id costs one creature and setMap
// goes on with the other slots.
const CreatureRow* creatureRow(int id) {
    try {
        return GameTableManager::instance().getRow<CreatureRow>(eTable::Creature, id);
    } catch (const std::exception& e) {
        Corvex::Console::error("HatcheryFieldMap: Creature row {0}: {1}", id, e.what());
        return nullptr;
    }
}
}  // namespace

void HatcheryFieldMap::setMap() {
    for (const auto& [id, slot] : User::instance().userHatchery().hatcherySlots()) addCreature(slot);
}

FishCreature* HatcheryFieldMap::addCreature(const UserHatchery::HatcherySlot& slot, std::optional<Engine::Vector3> pos) {
    if (slot.creatureTypeById <= 0) return nullptr;
    const CreatureRow* row = creatureRow(slot.creatureTypeById);
    if (!row) return nullptr;
    auto* creature = FieldPools::popByResId<FishCreature>(row->resId);
    if (!creature) {
        Corvex::Console::error("HatcheryFieldMap: no creature from the pool of resource {0}", row->resId);
        return nullptr;
    }
    // A pooled creature may still carry the rotation of its last use, so it is reset before
    // initialize.
    creature->transform()->setRotation(Engine::Quaternion::identity());
    FishCreatureCreateData data;
    data.fieldMap = this;
    data.eggFieldArea = m_eggFieldArea;
    data.creatureType = slot.creatureType;
    data.creatureTypeById = slot.creatureTypeById;
    data.creatureUID = slot.creatureUID;
    data.pos = pos;
    creature->initialize(data);
    // Only babies are sent patrolling; other types keep the state that initialize gave them.
    if (slot.creatureType == eCreatureType::Baby) creature->setStateCase(FishCreature::eState::Patrol);
    m_fishCreatures.emplace_back(creature);
    return creature;
}

void HatcheryFieldMap::removeCreature(int creatureUID) {
    for (auto it = m_fishCreatures.begin(); it != m_fishCreatures.end(); ++it) {
        FishCreature* c = it->get();
        if (!c || c->creatureUID() != creatureUID) continue;
        // The entry leaves the list before Dispose runs, so nothing called from there can find the
        // creature here any more. The erase invalidates the iterator, which is why c was read
        // earlier and the loop ends right after.
        m_fishCreatures.erase(it);
        c->Dispose();
        return;
    }
}

FishCreature* HatcheryFieldMap::getCreature(int creatureUID) const {
    for (const auto& ref : m_fishCreatures)
        if (FishCreature* c = ref.get(); c && c->creatureUID() == creatureUID) return c;
    return nullptr;
}

FishCreature* HatcheryFieldMap::evolveCreature(int creatureUID) {
    FishCreature* old = getCreature(creatureUID);
    if (!old) return nullptr;
    // The position is read before the removal, since the creature then goes back to its pool and
    // its transform is no longer ours to read.
    const Engine::Vector3 pos = old->transform()->position();
    removeCreature(creatureUID);
    const UserHatchery::HatcherySlot* slot = User::instance().userHatchery().evolveBaby(creatureUID);
    return slot ? addCreature(*slot, pos) : nullptr;
}

// Copies the live creatures into a list of its own, so the loops in frameUpdate and Dispose hold
// even if a creature's call changes m_fishCreatures.
std::vector<FishCreature*> HatcheryFieldMap::creatures() const {
    std::vector<FishCreature*> out;
    for (const auto& ref : m_fishCreatures)
        if (FishCreature* c = ref.get()) out.push_back(c);
    return out;
}

void HatcheryFieldMap::frameUpdate() {
    for (FishCreature* c : creatures()) c->frameUpdate();
}

void HatcheryFieldMap::Dispose(bool disposing) {
    if (disposing) {
        // The creatures are handed back before the base call destroys the map's object with
        // whatever is under it.
        for (FishCreature* c : creatures()) c->Dispose();
        m_fishCreatures.clear();
        m_touchedFishCreature = {};
    }
    FieldMap::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<HatcheryFieldMap> kHatcheryFieldMapFields =
    Engine::TemplateFields<HatcheryFieldMap>("HatcheryFieldMap")
        .base<FieldMap>()
        .field("m_eggFieldArea", &HatcheryFieldMap::setEggFieldAreaVector);
}  // namespace
