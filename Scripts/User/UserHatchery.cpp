/*
 * Runs the mating and growth cycle over two maps of slots, while the timers sit in
 * HatcheryScheduleManager, mating timers under a slot id and creature timers under a creature uid.
 * startMating fills a pair, and its timer marks the slot complete; createEgg clears that mark and
 * puts a random egg in a free slot, and evolveBaby puts a baby in place of a creature. A timer is
 * registered, given its callback and only then synced, so a completion during the sync finds its
 * callback. setData and saveData do nothing until m_isInitialized is set.
 */
#include "Scripts/User/UserHatchery.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelperRandom.h"
#include "Scripts/DataSerialize/Data/UserHatcheryData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/EventBus/HatcheryEventArgs.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/Scheduler/Schedule.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/User/UserTimeSupport.h"

using Corvex::Console;
using Engine::DateTime;

namespace {
HatcheryScheduleManager* timers() { return HatcheryScheduleManager::instance(); }

// None (with the timer's error logged) for a duration the timer refuses.
std::shared_ptr<Schedule> makeSchedule(DateTime start, double seconds, bool realTime, bool loop) {
    // The exception ends here, so callers test the result for null instead of catching.
    try {
        auto schedule = std::make_shared<Schedule>(start, seconds);
        schedule->SetRealTimeMode(realTime);
        schedule->SetLoop(loop);
        return schedule;
    } catch (const std::exception& e) {
        Console::exception(e);
        return nullptr;
    }
}

// One use taken from a stored count, which may be anything.
int takeOne(int value, int max) {
    // Widened to long long so that the smallest int minus one cannot overflow, and the upper bound
    // is kept at 0 or more because clamp needs ordered bounds. With a max of 3, a value of 3 gives
    // 2, 0 and -5 give 0, and 10 gives 3.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) - 1, 0, std::max(0, max)));
}
}  // namespace

UserHatchery::UserHatchery() : m_uidPool(std::make_unique<UniqueIdPool>()) {}
UserHatchery::~UserHatchery() = default;

// Builds the state of a player without a record: mating slot 1 open, hatchery slots as their table
// rows say, both help counts full. A later setData replaces it.
void UserHatchery::initialize() {
    UserBase::initialize();
    m_uidPool = std::make_unique<UniqueIdPool>();
    startResetBuffUsageSchedule(UserTimeSupport::now().date());
    m_matingSlots.clear();
    m_matingSlots[1] = MatingSlot{true, false, 0, 0};
    m_hatcherySlots.clear();
    if (const auto* table = UserModuleSupport::table<HatcherySlotTable>(eTable::HatcherySlot))
        for (const auto& row : *table) m_hatcherySlots[row.id] = HatcherySlot{row.defaultActivate, eCreatureType::None, 0, 0};
    m_feedCount = UserTimeSupport::commonInt(eCommon::HatcheryFeedCount);
    m_entertainCount = UserTimeSupport::commonInt(eCommon::HatcheryEntertainCount);
}

// A fish id above 0 means the place is taken; removeMatingFish writes 0 to free it. An unknown
// slot is not full.
bool UserHatchery::isMatingSlotFull(int id) const {
    auto it = m_matingSlots.find(id);
    return it != m_matingSlots.end() && it->second.fishId_1 > 0 && it->second.fishId_2 > 0;
}

bool UserHatchery::isMatingComplete(int id) const {
    auto it = m_matingSlots.find(id);
    return it != m_matingSlots.end() && it->second.matingComplete;
}

// A creatureTypeById above 0 is what marks a slot as occupied throughout this class. The answer is
// also true when no slot is open.
bool UserHatchery::isHatcherySlotsEmpty() const {
    return std::none_of(m_hatcherySlots.begin(), m_hatcherySlots.end(),
                        [](const auto& s) { return s.second.isAcquired && s.second.creatureTypeById > 0; });
}

bool UserHatchery::canCreateCreature() const {
    return std::any_of(m_hatcherySlots.begin(), m_hatcherySlots.end(),
                       [](const auto& s) { return s.second.isAcquired && s.second.creatureTypeById <= 0; });
}

// Also true for an empty map, as when the slot table is not available.
bool UserHatchery::isMaxHatcherySlots() const {
    return std::all_of(m_hatcherySlots.begin(), m_hatcherySlots.end(), [](const auto& s) { return s.second.isAcquired; });
}

int UserHatchery::getValidMatingSlotCount() const {
    return static_cast<int>(std::count_if(m_matingSlots.begin(), m_matingSlots.end(), [](const auto& s) { return s.second.isAcquired; }));
}

int UserHatchery::getValidHatcherySlotCount() const {
    return static_cast<int>(std::count_if(m_hatcherySlots.begin(), m_hatcherySlots.end(), [](const auto& s) { return s.second.isAcquired; }));
}

int UserHatchery::getCreatureCount() const {
    return static_cast<int>(std::count_if(m_hatcherySlots.begin(), m_hatcherySlots.end(), [](const auto& s) {
        return s.second.isAcquired && s.second.creatureTypeById > 0;
    }));
}

const UserHatchery::HatcherySlot* UserHatchery::getHatcherySlot(int uid) const {
    // Empty slots hold uid 0, so without this check a lookup of 0 would find one of them. The
    // pointer found refers to the slot, not to the creature: sortHatcherySlot can move another
    // creature into it.
    if (uid <= 0) return nullptr;
    for (const auto& [id, slot] : m_hatcherySlots)
        if (slot.creatureUID == uid) return &slot;
    return nullptr;
}

UserHatchery::HatcherySlot* UserHatchery::findSlotByUid(int uid) {
    if (uid <= 0) return nullptr;
    for (auto& [id, slot] : m_hatcherySlots)
        if (slot.creatureUID == uid) return &slot;
    return nullptr;
}

// Gives the moment the first baby finishes growing; eggs and finished timers are passed over. With
// one baby at 3000 of 3600 seconds and another at 100 of 900, the answer is 600 seconds from now.
// Empty when no baby is growing.
std::optional<DateTime> UserHatchery::getNotifyTime() const {
    auto* manager = timers();
    if (!manager || manager->creatureSchedules().empty()) return std::nullopt;
    std::optional<double> shortest;
    for (const auto& [uid, schedule] : manager->creatureSchedules()) {
        if (!schedule || schedule->isDone()) continue;
        const auto* slot = getHatcherySlot(uid);
        if (!slot || slot->creatureType != eCreatureType::Baby) continue;
        const double left = schedule->getDuration() - schedule->elapsedDeltaTime();
        if (!shortest || left < *shortest) shortest = left;
    }
    if (!shortest) return std::nullopt;
    return UserTimeSupport::now().addSeconds(std::max(0.0, *shortest));
}

void UserHatchery::startResetBuffUsageSchedule(DateTime midnightTime) {
    auto* manager = timers();
    // A looping day counted from the given midnight, so the start time decides when in the day the
    // counts refill.
    auto schedule = makeSchedule(midnightTime, 86400.0, false, true);
    if (!manager || !schedule) return;
    manager->createResetBuffUsageSchedule(schedule);
    schedule->OnComplete([hatchery = this, alive = m_life.watch()](int) {
        // The manager can still hold this timer after the hatchery is gone, so the life token is
        // checked before any member is touched.
        if (!*alive) return;
        hatchery->m_feedCount = UserTimeSupport::commonInt(eCommon::HatcheryFeedCount);
        hatchery->m_entertainCount = UserTimeSupport::commonInt(eCommon::HatcheryEntertainCount);
        UserModuleSupport::raise<UIRefreshHatcheryBuffCountEventArgs>(eHatcheryPanelEvent::RefreshBuffUsageCount);
    });
    schedule->SyncCurrentTime();
}

UserHatchery::SchedulePtr UserHatchery::startMating(int matingSlotId, DateTime startTime, int fishId_1, int fishId_2) {
    auto it = m_matingSlots.find(matingSlotId);
    if (it == m_matingSlots.end()) return nullptr;
    it->second.fishId_1 = fishId_1;
    it->second.fishId_2 = fishId_2;
    auto* manager = timers();
    auto schedule = makeSchedule(startTime, UserTimeSupport::commonInt(eCommon::HatcheryMatingTime), true, false);
    if (!manager || !schedule) return nullptr;
    if (!manager->createMatingSchedule(matingSlotId, schedule)) return nullptr;
    schedule->OnComplete([this, alive = m_life.watch(), matingSlotId](int) {
        if (!*alive) return;
        // Looked up again by id because initialize may have rebuilt the map since the timer
        // started.
        auto slot = m_matingSlots.find(matingSlotId);
        if (slot != m_matingSlots.end()) slot->second.matingComplete = true;
        UserModuleSupport::raise<UINotifiMarkerEventArgs>(eUINotifiMarkerEvent::CheckAndShow, eNotifiMarker::Hatchery);
        UserModuleSupport::raise<UINotifiMarkerEventArgs>(eUINotifiMarkerEvent::CheckAndShow, eNotifiMarker::Mating);
    });
    // With a stored start time, the sync can complete the mating right here, before the save below
    // writes the slot.
    schedule->SyncCurrentTime();
    // The parents have left the aquarium, which saved at once; the pair and its timer are saved with them.
    saveData();
    return schedule;
}

void UserHatchery::removeMatingFish(int matingSlotId, int index) {
    auto it = m_matingSlots.find(matingSlotId);
    if (it == m_matingSlots.end()) return;
    // An index other than 0 or 1 empties neither place.
    if (index == 0) it->second.fishId_1 = 0;
    else if (index == 1) it->second.fishId_2 = 0;
    // The fish goes back to the aquarium, which saves at once: the slot must not keep it on disk as well.
    saveData();
}

const UserHatchery::HatcherySlot* UserHatchery::createEgg(int matingSlotId) {
    auto it = m_matingSlots.find(matingSlotId);
    if (it == m_matingSlots.end()) return nullptr;
    // Cleared before the save below, so the record holds the egg and the used-up mating together.
    it->second.matingComplete = false;
    const auto* slot = addCreature(eCreatureType::Egg);
    // Gives the new egg's timer the speed of an entertainment that is already running.
    applyEntertainBuffByState();
    // Saved at once: a relaunch must neither lose the egg nor make it again from a mating still complete.
    saveData();
    return slot;
}

const UserHatchery::HatcherySlot* UserHatchery::evolveBaby(int creatureUID) {
    // Removed first, so the baby finds room even in a full hatchery. The removal also closes the
    // gap: with three open slots all occupied, evolving the creature in slot 1 moves the others to
    // 1 and 2 and puts the baby in 3. Callers should go by the returned slot, not the egg's old
    // one.
    removeCreature(creatureUID);
    const auto* slot = addCreature(eCreatureType::Baby);
    applyEntertainBuffByState();
    // The egg's removal saved already; the baby is saved with it.
    saveData();
    return slot;
}

void UserHatchery::removeCreature(int creatureUID) {
    auto* slot = findSlotByUid(creatureUID);
    if (!slot) return;
    // The timer goes while the uid still belongs to this creature. Once the uid is released the
    // pool may hand it out again, and a new creature would meet the old timer.
    if (auto* manager = timers()) manager->removeCreatureSchedule(creatureUID);
    slot->creatureTypeById = 0;
    slot->creatureType = eCreatureType::None;
    if (m_uidPool->isUsed(slot->creatureUID)) m_uidPool->Release(slot->creatureUID);
    slot->creatureUID = 0;
    // After this call the slot pointer may stand for a different creature, so it must not be used
    // further down.
    sortHatcherySlot();
    saveData();
}

const UserHatchery::HatcherySlot* UserHatchery::addCreature(eCreatureType creatureType) {
    if (creatureType != eCreatureType::Egg && creatureType != eCreatureType::Baby) {
        saveData();
        return nullptr;
    }
    std::vector<int> candidates;
    if (const auto* table = UserModuleSupport::table<CreatureTable>(eTable::Creature))
        for (const auto& row : *table)
            if (row.creatureType == creatureType) candidates.push_back(row.id);
    // Also reached when the creature table is not available.
    if (candidates.empty()) {
        Console::error("No creature row of type {0}", static_cast<int>(creatureType));
        return nullptr;
    }
    const int id = Corvex::SystemHelperRandom::pickRand(candidates);
    return createCreature(id, UserTimeSupport::now(), 0.0);
}

const UserHatchery::HatcherySlot* UserHatchery::createCreature(int creatureId, std::optional<DateTime> startTime,
                                                               double elpasedTime) {
    // Takes the open, unoccupied slot with the lowest id, since the map is ordered by id.
    HatcherySlot* free = nullptr;
    for (auto& [id, slot] : m_hatcherySlots) {
        if (slot.isAcquired && slot.creatureTypeById <= 0) {
            free = &slot;
            break;
        }
    }
    if (!free) return nullptr;
    const auto* row = UserTimeSupport::findRow<CreatureTable>(eTable::Creature, creatureId);
    if (!row) {
        Console::error("Creature {0} is not in the table", creatureId);
        return nullptr;
    }
    // Drawn only after both a slot and a row are found, so the failing paths above leave no uid in
    // use. Uids are not stored; a loaded creature gets a new one here.
    const int uid = m_uidPool->Get();
    free->creatureUID = uid;
    free->creatureTypeById = creatureId;
    free->creatureType = row->creatureType;
    // Without a start time the creature occupies its slot but has no timer, and so reports no
    // finished growth.
    if (startTime) {
        auto* manager = timers();
        auto schedule = makeSchedule(*startTime, row->growthTime, true, false);
        if (manager && schedule && manager->createCreatureSchedule(uid, schedule)) {
            // Only the uid is captured and no member is touched, so this callback needs no life
            // token.
            schedule->OnComplete([uid](int) {
                UserModuleSupport::raise<CreatureGrowthDoneEventArgs>(eCreatureEvent::GrowthDone, uid);
                UserModuleSupport::raise<UINotifiMarkerEventArgs>(eUINotifiMarkerEvent::CheckAndShow, eNotifiMarker::Hatchery);
            });
            // The time since the start becomes progress here. Stored progress replaces it only
            // when larger, and at most up to the full duration: with 700 seconds caught up and 900
            // stored, growth goes on from 900.
            schedule->SyncCurrentTime();
            // Progress already covered by the catch-up is not added again (see saveData).
            if (!schedule->isDone() && elpasedTime > schedule->elapsedDeltaTime())
                schedule->SetElapsedTime(std::min(elpasedTime, schedule->getDuration()));
        }
    }
    return free;
}

// Feeds all creatures at once for a single use. In the tutorial each timer jumps to its full
// duration instead of gaining a share.
void UserHatchery::ApplyFeeding(bool istutorial) {
    m_feedCount = takeOne(m_feedCount, UserTimeSupport::commonInt(eCommon::HatcheryFeedCount));
    auto* manager = timers();
    if (!manager) return;
    // The share is of the whole growth time, not of what is left: a value of 10 adds 360 seconds
    // to a timer of 3600.
    const double share = UserTimeSupport::commonInt(eCommon::HatcheryFeedGrowthUpValue) / 100.0;
    for (const auto& [uid, schedule] : manager->creatureSchedules()) {
        if (!schedule) continue;
        if (istutorial) schedule->SetElapsedTime(schedule->getDuration());
        else schedule->AddElapsedTime(share * schedule->getDuration());
    }
}

UserHatchery::SchedulePtr UserHatchery::startEntertain(DateTime startTime) { return runEntertain(startTime, true); }

// Shared by a new entertainment, which takes a use, and by loading, which passes false. The use is
// taken before the timer is made.
UserHatchery::SchedulePtr UserHatchery::runEntertain(DateTime startTime, bool takeUse) {
    if (takeUse)
        m_entertainCount = takeOne(m_entertainCount, UserTimeSupport::commonInt(eCommon::HatcheryEntertainCount));
    auto* manager = timers();
    auto schedule = makeSchedule(startTime, UserTimeSupport::commonInt(eCommon::HatcheryEntertainTime), true, false);
    if (!manager || !schedule) return nullptr;
    // Registered first: the manager forgets the timer before the speed goes back to normal.
    manager->createEntertainBuffSchedule(schedule);
    schedule->OnComplete([this, alive = m_life.watch()](int) {
        if (*alive) applyEntertainBuffByState();
    });
    schedule->SyncCurrentTime();
    // The sync may already have finished the timer, as with an old stored start; the speed is then
    // set to normal.
    applyEntertainBuffByState();
    return schedule;
}

// Works the speed out from the current state instead of multiplying the old one, so repeated calls
// do not add up. A percent of 50 gives 1.5 while entertained and 1.0 otherwise. Must be called
// after creature timers are added, or the new ones miss the speed.
void UserHatchery::applyEntertainBuffByState() {
    auto* manager = timers();
    if (!manager) return;
    const auto& entertain = manager->entertainBuffSchedule();
    const bool entertained = entertain && !entertain->isDone();
    const float speed =
        entertained ? 1.0f + static_cast<float>(UserTimeSupport::commonInt(eCommon::HatcheryEntertainGrowthUpPercent)) / 100.0f
                    : 1.0f;
    for (const auto& [uid, schedule] : manager->creatureSchedules())
        if (schedule) schedule->SetSpeed(speed);
}

void UserHatchery::addHatcherySlot() {
    // Opens the closed slot with the lowest id, in line with setData, which reopens slots by count
    // from the lowest id. With all slots open nothing changes.
    for (auto& [id, slot] : m_hatcherySlots) {
        if (slot.isAcquired) continue;
        slot.isAcquired = true;
        break;
    }
    saveData();
}

void UserHatchery::addMatingSlot() {
    for (auto& [id, slot] : m_matingSlots) {
        if (slot.isAcquired) continue;
        slot.isAcquired = true;
        break;
    }
    saveData();
}

// Moves the creatures down to the lowest open slots, keeping their order: creatures in slots 2 and
// 3 of three open ones end up in 1 and 2. Timers are found by uid, which moves along with its
// creature, so they need no change.
void UserHatchery::sortHatcherySlot() {
    std::vector<HatcherySlot> creatures;
    for (auto& [id, slot] : m_hatcherySlots) {
        if (!slot.isAcquired || slot.creatureTypeById <= 0) continue;
        creatures.push_back(slot);
        // Emptied while collecting, so that a slot the second pass does not refill keeps no copy
        // of a creature that moved.
        slot.creatureType = eCreatureType::None;
        slot.creatureTypeById = 0;
        slot.creatureUID = 0;
    }
    size_t next = 0;
    for (auto& [id, slot] : m_hatcherySlots) {
        if (next >= creatures.size()) break;
        if (!slot.isAcquired) continue;
        slot.creatureType = creatures[next].creatureType;
        slot.creatureTypeById = creatures[next].creatureTypeById;
        slot.creatureUID = creatures[next].creatureUID;
        ++next;
    }
}

void UserHatchery::resetData() {
    // Closes every mating slot, slot 1 included; setData opens them again from the stored count.
    for (auto& [id, slot] : m_matingSlots) slot = MatingSlot{};
    const auto* table = UserModuleSupport::table<HatcherySlotTable>(eTable::HatcherySlot);
    for (auto& [id, slot] : m_hatcherySlots) {
        const auto* row = table && table->existRow(id) ? table->getRow(id) : nullptr;
        // Released before the slot is overwritten, since the slot holds the only note of which uid
        // to give back.
        if (slot.creatureUID > 0 && m_uidPool->isUsed(slot.creatureUID)) m_uidPool->Release(slot.creatureUID);
        slot = HatcherySlot{row && row->defaultActivate, eCreatureType::None, 0, 0};
    }
    if (auto* manager = timers()) manager->Dispose();
}

void UserHatchery::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserHatcheryData::Data*>(record);
    if (!data) return;
    resetData();
    m_feedCount = data->feedCount;
    m_entertainCount = data->entertainCount;
    // Comes after the stored counts are set: if the day has turned since the save, the refill
    // during the sync must overwrite them, not be overwritten.
    startResetBuffUsageSchedule(data->resetBuffUsageTime);

    size_t entry = 0;
    int opened = 0;
    for (auto& [id, slot] : m_matingSlots) {
        // Opens slots by count, lowest ids first: a stored count of 2 opens the first two.
        if (opened++ >= data->matingSlotCount) break;
        slot.isAcquired = true;
        // An open slot without a stored entry stays empty, and the loop goes on because later
        // slots may still have to be opened.
        if (entry >= data->matingDatas.size()) continue;
        const auto& stored = data->matingDatas[entry++];
        slot.fishId_1 = stored.fishId_1;
        slot.fishId_2 = stored.fishId_2;
        slot.matingComplete = stored.matingComplete;
        // The original start time is passed on, so the time away counts toward the mating.
        if (!stored.matingComplete && stored.matingStartTime)
            startMating(id, *stored.matingStartTime, stored.fishId_1, stored.fishId_2);
    }

    // Opened in a pass of their own, because createCreature looks for a free slot among the open
    // ones.
    std::vector<int> openIds;
    opened = 0;
    for (auto& [id, slot] : m_hatcherySlots) {
        if (opened++ >= data->hatcherySlotCount) break;
        slot.isAcquired = true;
        openIds.push_back(id);
    }
    entry = 0;
    for (int id : openIds) {
        if (entry >= data->hatcherySlotDatas.size()) break;
        const auto& stored = data->hatcherySlotDatas[entry++];
        // An empty entry is used up but places nothing. As createCreature picks the slot itself,
        // entries of 0, 7 and 9 put creature 7 in the first open slot and 9 in the second.
        if (stored.creatureTypeById <= 0) continue;
        Console::trace("Load hatcherySlotData.elpasedTime {0} : {1}", id, stored.elpasedTime);
        createCreature(stored.creatureTypeById, stored.growthStartTime, stored.elpasedTime);
    }
    // A running entertainment goes on; it was paid for when it started.
    if (data->entertainStartTime) runEntertain(*data->entertainStartTime, false);
    // Runs last, when the timers of all loaded creatures exist.
    applyEntertainBuffByState();
}

void UserHatchery::saveData() {
    if (!m_isInitialized) return;
    auto* manager = timers();
    const DateTime now = UserTimeSupport::now();
    auto data = std::make_shared<UserHatcheryData::Data>();
    data->matingSlotCount = getValidMatingSlotCount();
    data->hatcherySlotCount = getValidHatcherySlotCount();
    for (const auto& [id, slot] : m_matingSlots) {
        // Closed slots are left out, so the entries follow the open slots in id order, the way
        // setData reads them back.
        if (!slot.isAcquired) continue;
        UserHatcheryData::MatingData stored;
        stored.fishId_1 = slot.fishId_1;
        stored.fishId_2 = slot.fishId_2;
        stored.matingComplete = slot.matingComplete;
        if (manager)
            if (auto it = manager->matingSchedules().find(id); it != manager->matingSchedules().end() && it->second)
                stored.matingStartTime = it->second->getStartTime();
        data->matingDatas.push_back(stored);
    }
    for (const auto& [id, slot] : m_hatcherySlots) {
        if (!slot.isAcquired) continue;
        UserHatcheryData::HatcherySlotData stored;
        stored.creatureType = slot.creatureType;
        stored.creatureTypeById = slot.creatureTypeById;
        if (manager && slot.creatureUID > 0)
            if (auto it = manager->creatureSchedules().find(slot.creatureUID);
                it != manager->creatureSchedules().end() && it->second) {
                // The start is written so that the time since it equals the progress (feedings and
                // entertainment included): loading catches up from it and counts the progress once.
                stored.elpasedTime = it->second->elapsedDeltaTime();
                // With 600 seconds of progress at 12:00 the start is written as 11:50, even if the
                // creature was really placed at 11:55 and fed since.
                stored.growthStartTime = now.addSeconds(-stored.elpasedTime);
            }
        Console::trace("Save hatcherySlotData.elpasedTime {0} : {1}", id, stored.elpasedTime);
        data->hatcherySlotDatas.push_back(stored);
    }
    // A finished entertainment leaves no start time, so loading does not run it again.
    if (manager && manager->entertainBuffSchedule() && !manager->entertainBuffSchedule()->isDone())
        data->entertainStartTime = manager->entertainBuffSchedule()->getStartTime();
    data->feedCount = m_feedCount;
    data->entertainCount = m_entertainCount;
    // Lets the next load see whether a day has passed since the last refill; without a timer,
    // today's midnight stands in.
    data->resetBuffUsageTime = manager && manager->resetBuffUsageSchdule() ? manager->resetBuffUsageSchdule()->getStartTime()
                                                                            : now.date();
    writeRecord(eUserDataKey::Hatchery, std::move(data));
}
