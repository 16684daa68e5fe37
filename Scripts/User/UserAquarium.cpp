/*
 * Keeps the aquariums with their slots, fish and gold safe, and lets fish earn gold over time.
 * Initialize builds the aquariums from the tables, and setData refills them from a stored record.
 * A placed fish gets a uid from a pool, and two scheduler works share that uid as key: one
 * measures its life, the other pays gold into the safe while the life work exists. Catching up
 * after a pause therefore has to settle the pay before the life. Slots, uid pool and scheduler
 * works must change together, and saveData stores start times from which the works are built
 * again.
 */
#include "Scripts/User/UserAquarium.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Corvex/Debug/Console.h"
#include "Scripts/DataSerialize/Data/UserAquariumData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserTimeSupport.h"

using Corvex::Console;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {
// The collect callback pays into this aquarium whichever one the fish lives in.
constexpr int kGoldAquariumId = 1;

// Can be null, so callers check it. Without a scheduler, fish can still be placed and removed, but
// they get no works and earn nothing.
SchedulerSet* schedulers() { return GameSchedulerManager::instance(); }

// Null means either no scheduler or no such work; callers treat both as nothing running.
ScheduleWork* work(eScheduler kind, int key) {
    auto* set = schedulers();
    return set ? set->GetScheduleWork(kind, key) : nullptr;
}

const FishRow* fishRow(int fishId) { return UserTimeSupport::findRow<FishTable>(eTable::Fish, fishId); }

std::string posText(const Engine::Vector3& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// Cut toward zero to two decimals, in single precision.
float cut2(float v) { return std::trunc(v / 0.01f) * 0.01f; }

// A stored fish time: unreadable counts as the smallest date-time.
DateTime storedTime(const std::string& text) {
    auto parsed = UserTimeSupport::parse(text);
    return parsed ? *parsed : DateTime::minValue();
}
}  // namespace

// Leaves the module without aquariums when either table is absent; lookups by id then give their
// unknown-id answers.
void UserAquarium::initialize() {
    UserBase::initialize();
    initializeUIdPool();
    m_aquariums.clear();
    const auto* aquariums = UserModuleSupport::table<AquariumTable>(eTable::Aquarium);
    const auto* slots = UserModuleSupport::table<AquariumSlotTable>(eTable::AquariumSlot);
    if (!aquariums || !slots) return;
    for (const auto& row : *aquariums) {
        Aquarium aquarium;
        aquarium.tableId = row.id;
        aquarium.maxSafeGold = row.maxSafeGold;
        // Every aquarium gets a slot for each row of the slot table, in table order, and only its
        // default slots start open. With six rows and two defaults, it has six slots, two of them
        // open. setData and sortSlot address slots by this position, not by slot id.
        for (const auto& slotRow : *slots) {
            Slot slot;
            slot.isAquired = row.containDefaultSlotId(slotRow.id);
            aquarium.slots.emplace_back(slotRow.id, slot);
        }
        m_aquariums.emplace_back(row.id, std::move(aquarium));
    }
}

// Uids run from 1 to PoolSize. Zero is never in the pool, because it marks a slot without a fish.
void UserAquarium::initializeUIdPool() {
    m_uidPool.clear();
    for (int uid = 1; uid <= PoolSize; ++uid) m_uidPool.push_back(uid);
}

// Takes from the front while removeFish returns to the back, so a freed uid rests as long as
// possible. After 1 and 2 are taken and 1 is freed, the next is 3. Returns 0 when the pool is
// empty, and callers must not store that as a fish's uid.
int UserAquarium::takeUid() {
    if (m_uidPool.empty()) {
        Console::error("No free aquarium fish uid left of {0}", PoolSize);
        return 0;
    }
    const int uid = m_uidPool.front();
    m_uidPool.pop_front();
    return uid;
}

// The pointer leads into m_aquariums and holds until initialize clears that list.
UserAquarium::Aquarium* UserAquarium::find(int id) {
    for (auto& [key, aquarium] : m_aquariums)
        if (key == id) return &aquarium;
    return nullptr;
}

const UserAquarium::Aquarium* UserAquarium::find(int id) const {
    for (const auto& [key, aquarium] : m_aquariums)
        if (key == id) return &aquarium;
    return nullptr;
}

int64_t UserAquarium::getSafeGold(int id) const {
    const auto* a = find(id);
    return a ? a->safeGold : 0;
}

// Counts open slots, with or without fish. saveData stores this number alone, and setData opens
// that many from the front, so the record tells how many slots are open but not which.
int UserAquarium::getSlotCount(int id) const {
    const auto* a = find(id);
    if (!a) return 0;
    return static_cast<int>(std::count_if(a->slots.begin(), a->slots.end(), [](const auto& s) { return s.second.isAquired; }));
}

int UserAquarium::getFishcount(int id) const {
    const auto* a = find(id);
    if (!a) return 0;
    return static_cast<int>(std::count_if(a->slots.begin(), a->slots.end(), [](const auto& s) { return s.second.fishId > 0; }));
}

// An unknown aquarium counts as empty, which makes getNotifyTime give no time for it.
bool UserAquarium::isFishEmpty(int id) const {
    const auto* a = find(id);
    if (!a) return true;
    return std::none_of(a->slots.begin(), a->slots.end(),
                        [](const auto& s) { return s.second.isAquired && s.second.fishId > 0; });
}

// Asks whether count fish fit at once. With four open slots and three fish, a count of 1 fits and
// 2 does not. Free uids are not considered.
bool UserAquarium::canAddFish(int id, int count) const {
    const auto* a = find(id);
    if (!a) {
        Console::trace("Key not found");
        return false;
    }
    const auto free = std::count_if(a->slots.begin(), a->slots.end(),
                                    [](const auto& s) { return s.second.isAquired && s.second.fishId <= 0; });
    return free >= count;
}

// True means nothing is left to open, which is also the answer for an unknown id.
bool UserAquarium::isMaxSlot(int id) const {
    const auto* a = find(id);
    if (!a) {
        Console::trace("Key not found");
        return true;
    }
    return std::all_of(a->slots.begin(), a->slots.end(), [](const auto& s) { return s.second.isAquired; });
}

const UserAquarium::Slots& UserAquarium::getSlotEnumerator(int id) const {
    // Static, because the function returns a reference that must outlive the call.
    static const Slots empty;
    const auto* a = find(id);
    return a ? a->slots : empty;
}

// Forecasts the safe without changing it or the works. Fish of all aquariums count, as their pay
// goes to one safe. For a fish with collect 5, paid up to 10:00:00, living until 10:01:00 and
// asked for 10:00:30.9, it adds 30 whole seconds, which is 150 gold.
int64_t UserAquarium::getExpectedSafeGold(int id, DateTime expectedTime) const {
    const auto* target = find(id);
    if (!target) return 0;
    int64_t gold = target->safeGold;
    for (const auto& [key, aquarium] : m_aquariums) {
        for (const auto& [slotId, slot] : aquarium.slots) {
            if (slot.fishId <= 0 || slot.uid <= 0) continue;
            const auto* life = work(eScheduler::AquariumFishEnd, slot.uid);
            if (!life || life->IsEnd()) continue;
            const auto* row = fishRow(slot.fishId);
            if (!row) continue;
            // Whole seconds of life left between the work's position and the expected time.
            const DateTime at = life->StartTime() + life->AccumulateTime();
            // Earning stops at the end of the life, however far ahead the caller asks.
            const DateTime until = std::min(expectedTime, life->ReachTime());
            const double seconds = std::floor((until - at).totalSeconds());
            if (seconds <= 0.0 || row->collect <= 0) continue;
            // In floating point first: a long life times a large collect must not overflow.
            const double earned = seconds * static_cast<double>(row->collect);
            // The gold is never negative here, since loading clamps it and earning only raises it,
            // so this subtraction cannot overflow.
            const double room = static_cast<double>(std::numeric_limits<int64_t>::max() - gold);
            gold = earned >= room ? std::numeric_limits<int64_t>::max() : gold + static_cast<int64_t>(earned);
        }
    }
    // The cap applies, but never below what the safe holds now. With a cap of 1000, 900 plus 150
    // gives 1000, while a safe already at 1200 stays 1200.
    return std::min(gold, std::max(target->maxSafeGold, target->safeGold));
}

// Gives the present time only when the current aquarium still shows fish, no life work is left in
// any aquarium, and the safe holds gold. Otherwise there is no time to notify.
std::optional<DateTime> UserAquarium::getNotifyTime() const {
    const int id = User::instance().userInfo().curAquariumId();
    if (isFishEmpty(id)) return std::nullopt;
    if (auto* set = schedulers())
        if (const auto* lives = set->GetScheduler(eScheduler::AquariumFishEnd); lives && lives->GetScheduleWorkCount() > 0)
            return std::nullopt;
    if (getSafeGold(id) <= 0) return std::nullopt;
    return UserTimeSupport::now();
}

// Puts the fish in the first open, empty slot, starts its two works and returns the slot, or null
// when no slot or uid is free. It does not save; the callers do, so a batch needs one write.
UserAquarium::Slot* UserAquarium::placeFish(Aquarium& aquarium, int fishId, DateTime now) {
    for (auto& [slotId, slot] : aquarium.slots) {
        if (!slot.isAquired || slot.fishId > 0) continue;
        const int uid = takeUid();
        // Nothing has been written to the slot yet, so a failure here leaves it empty.
        if (uid == 0) return nullptr;
        slot.fishId = fishId;
        slot.uid = uid;
        slot.fishPos.reset();
        // Life and pay start from the same instant, and the collect callback looks for the life
        // work under the same uid.
        createFishEndScheduler(uid, fishId, now);
        createFishCollectScheduler(uid, fishId, now);
        return &slot;
    }
    return nullptr;
}

// Works on the collect works of all fish, not just a new one, so they share one time.
void UserAquarium::anchorCollectWorks(DateTime now) {
    if (auto* set = schedulers()) set->SyncSchedulerTimes(eScheduler::AquariumFishCollect, now);
}

// The time is read once for the life, the pay and the anchor. The returned pointer leads to a
// slot, not a fish: after a removal sortSlot may move another fish into it, so keep the uid for
// later use.
const UserAquarium::Slot* UserAquarium::addFish(int id, int fishId) {
    const DateTime now = UserTimeSupport::now();
    auto* aquarium = find(id);
    if (!aquarium) return nullptr;
    const Slot* placed = placeFish(*aquarium, fishId, now);
    if (placed) saveData();
    anchorCollectWorks(now);
    return placed;
}

void UserAquarium::addFishes(int id, const std::vector<int>& fishIds) {
    const DateTime now = UserTimeSupport::now();
    auto* aquarium = find(id);
    if (!aquarium) return;
    // One failure means no slot or uid is left, so the rest would fail as well. With three fish
    // and two free slots, two are placed and the third is dropped without a report.
    for (int fishId : fishIds)
        if (!placeFish(*aquarium, fishId, now)) break;
    anchorCollectWorks(now);
    saveData();
}

// Empties the slot, then closes the gap and saves. Since the later fish move up, the same slotId
// may hold a different fish afterwards.
void UserAquarium::removeFish(int id, int slotId) {
    auto* aquarium = find(id);
    if (!aquarium) return;
    auto it = std::find_if(aquarium->slots.begin(), aquarium->slots.end(), [&](const auto& s) { return s.first == slotId; });
    if (it == aquarium->slots.end()) return;
    auto& slot = it->second;
    // The works go while the slot still knows its uid, and before the uid returns to the pool.
    // Otherwise the next fish given that uid would meet the old works.
    if (auto* set = schedulers()) {
        set->RemoveScheduleWork(eScheduler::AquariumFishCollect, slot.uid);
        set->RemoveScheduleWork(eScheduler::AquariumFishEnd, slot.uid);
    }
    slot.fishId = 0;
    // Only a uid that was handed out goes back; an empty slot has none.
    if (slot.uid > 0) m_uidPool.push_back(slot.uid);
    slot.uid = 0;
    slot.fishPos.reset();
    sortSlot(id);
    saveData();
}

void UserAquarium::removeFishByUID(int id, int uid) {
    // Empty slots hold uid 0: matching them would feed 0 into the pool.
    if (uid <= 0) return;
    auto* aquarium = find(id);
    if (!aquarium) return;
    // Slot ids are gathered first, because removeFish rewrites the slots through sortSlot and must
    // not do so under a running loop.
    std::vector<int> slotIds;
    for (const auto& [slotId, slot] : aquarium->slots)
        if (slot.uid == uid) slotIds.push_back(slotId);
    for (int slotId : slotIds) removeFish(id, slotId);
}

// Opens the first closed slot in order. When all are open nothing changes, but the record is still
// written.
void UserAquarium::addSlot(int id) {
    auto* aquarium = find(id);
    if (!aquarium) return;
    for (auto& [slotId, slot] : aquarium->slots) {
        if (slot.isAquired) continue;
        slot.isAquired = true;
        break;
    }
    saveData();
}

// Changes memory only; the position reaches the store with the next saveData.
void UserAquarium::setSlotFishPos(int id, int uid, float x, float y, float z) {
    if (uid <= 0) return;
    auto* aquarium = find(id);
    if (!aquarium) return;
    for (auto& [slotId, slot] : aquarium->slots)
        if (slot.uid == uid) slot.fishPos = Engine::Vector3(x, y, z);
}

// Does not save, because the collect callback calls it over and over while fish live.
void UserAquarium::increaseSafeGold(int id, int64_t gold) {
    auto* aquarium = find(id);
    if (!aquarium || gold <= 0) return;
    // The room is worked out before adding, so the sum cannot overflow. With a cap of 1000, a safe
    // of 950 earning 80 ends at 1000, and a loaded 1200 stays 1200.
    const int64_t room = std::numeric_limits<int64_t>::max() - aquarium->safeGold;
    const int64_t sum = gold > room ? std::numeric_limits<int64_t>::max() : aquarium->safeGold + gold;
    // A loaded safe above the cap stays until collected; earning never lowers it.
    aquarium->safeGold = std::max(aquarium->safeGold, std::min(aquarium->maxSafeGold, sum));
}

void UserAquarium::collectGold(int id) {
    auto* aquarium = find(id);
    if (!aquarium) return;
    const int64_t gold = aquarium->safeGold;
    // Emptied before the gold is handed on, so code reached through the currency module cannot
    // collect the same gold twice.
    aquarium->safeGold = 0;
    if (gold > 0) User::instance().userCurrency().increaseGold(gold);
    saveData();
}

// Gives the fish of one aquarium a new life. A fish stays in its slot after its life ends, and
// this is how it starts earning again. The feed wait restarts as well.
void UserAquarium::reviveScheduler(int id) {
    auto* aquarium = find(id);
    if (!aquarium) return;
    const DateTime now = UserTimeSupport::now();
    for (const auto& [slotId, slot] : aquarium->slots) {
        if (!slot.isAquired || slot.fishId <= 0 || slot.uid <= 0) continue;
        // A life work that still exists is reset in place; otherwise both works are made anew from
        // now.
        if (auto* life = work(eScheduler::AquariumFishEnd, slot.uid)) {
            life->Reset();
        } else {
            createFishEndScheduler(slot.uid, slot.fishId, now);
            createFishCollectScheduler(slot.uid, slot.fishId, now);
        }
    }
    createFeedScheduler(id, now);
    anchorCollectWorks(now);
    saveData();
}

// Brings the works up to the present after time has passed. For each fish the pay is settled
// first, because the collect callback pays only while it can find the life work.
void UserAquarium::syncScheduler() {
    auto* set = schedulers();
    if (!set) return;
    const DateTime now = UserTimeSupport::now();
    for (const auto& [id, aquarium] : m_aquariums) {
        set->SyncScheduleWork(eScheduler::AdsAquariumFeed, id);
        set->SyncScheduleTime(eScheduler::AdsAquariumFeed, id);
        for (const auto& [slotId, slot] : aquarium.slots) {
            if (!slot.isAquired || slot.fishId <= 0 || slot.uid <= 0) continue;
            auto* collect = set->GetScheduleWork(eScheduler::AquariumFishCollect, slot.uid);
            auto* life = set->GetScheduleWork(eScheduler::AquariumFishEnd, slot.uid);
            if (!collect || !life) continue;
            // Pay runs to the end of the life or to now, whichever is earlier. If the life ended
            // at 10:10 and it is 10:30, the last 20 minutes earn nothing.
            const DateTime syncTime = life->ReachTime() < now ? life->ReachTime() : now;
            collect->SyncWork(syncTime);
            // The callback may have dropped the work.
            if (auto* again = set->GetScheduleWork(eScheduler::AquariumFishCollect, slot.uid)) again->SyncTime(now);
        }
    }
    // The lives come last, after the loop has settled the pay that depends on them.
    set->SyncSchedulerWorks(eScheduler::AquariumFishEnd);
    set->SyncSchedulerTimes(eScheduler::AquariumFishEnd);
}

// Only the start time is saved, so the length is chosen again from the event flag and the fish
// table whenever the work is rebuilt. The callback just logs: the end of the life does not take
// the fish out of its slot.
void UserAquarium::createFishEndScheduler(int uid, int fishId, DateTime startTime) {
    auto* set = schedulers();
    const auto* row = fishRow(fishId);
    if (!set || !row) return;
    const bool isEvent = GameRemoteConfig::getBool(GameRemoteConfig::kHatcheryEvent);
    const double seconds = isEvent ? row->eventCollectTime : row->collectTime;
    set->CreateScheduler(eScheduler::AquariumFishEnd, uid, startTime, TimeSpan::fromSeconds(seconds),
                         [fishId, uid](int) { Console::trace("fishId : {0}, fishUID : {1} , FishEnd", fishId, uid); });
}

void UserAquarium::createFishCollectScheduler(int uid, int fishId, DateTime startTime) {
    auto* set = schedulers();
    const auto* row = fishRow(fishId);
    if (!set || !row) return;
    // Copied into the callback, which then needs no table row when it runs.
    const int64_t collect = row->collect;
    set->CreateScheduler(
        eScheduler::AquariumFishCollect, uid, startTime, TimeSpan::fromSeconds(1.0),
        [this, alive = m_life.watch(), uid, fishId, collect](int count) {
            // The scheduler keeps the callback and can outlive this module, which a reset
            // replaces. The check has to come before anything that uses this object.
            if (!*alive) return;
            auto* scheduler = schedulers();
            if (scheduler && scheduler->GetScheduleWork(eScheduler::AquariumFishEnd, uid)) {
                // A count can stand for many seconds at once: 90 at a collect of 5 pays 450. The
                // cast comes before the multiplication so that the product is formed in 64 bits.
                increaseSafeGold(kGoldAquariumId, static_cast<int64_t>(count) * collect);
                return;
            }
            // The life work is gone, so this work marks itself as ended and pays nothing for the
            // count.
            if (auto* own = scheduler ? scheduler->GetScheduleWork(eScheduler::AquariumFishCollect, uid) : nullptr)
                own->setIsEnd(true);
            Console::trace("fishId : {0}, fishUID : {1} , CollectEnd", fishId, uid);
        },
        true);
}

// The key is the aquarium's table id, not a fish uid. The callback is empty because the work
// serves as a timer, whose start time saveData stores.
void UserAquarium::createFeedScheduler(int tableId, DateTime startTime) {
    auto* set = schedulers();
    const auto* row = UserTimeSupport::findRow<AquariumTable>(eTable::Aquarium, tableId);
    if (!set || !row) return;
    set->CreateScheduler(eScheduler::AdsAquariumFeed, tableId, startTime, TimeSpan::fromSeconds(row->feedTime),
                         [](int) {});
}

// Packs the fish into the leading slots and keeps their order, so fish A, a gap, B, C become A, B,
// C, a gap. Uids move with the fish, so the running works still match. Whether a slot is open
// belongs to the slot and does not move.
void UserAquarium::sortSlot(int id) {
    auto* aquarium = find(id);
    if (!aquarium) return;
    std::vector<Slot> fish;
    for (auto& [slotId, slot] : aquarium->slots) {
        if (slot.fishId <= 0) continue;
        fish.push_back(slot);
        slot.fishId = 0;
        slot.uid = 0;
        slot.fishPos.reset();
    }
    for (size_t i = 0; i < fish.size() && i < aquarium->slots.size(); ++i) {
        auto& slot = aquarium->slots[i].second;
        slot.fishId = fish[i].fishId;
        slot.uid = fish[i].uid;
        slot.fishPos = fish[i].fishPos;
    }
}

// Drops the works and puts the slots back to their initial values, but keeps the safe's gold. Uids
// are not returned to the pool, so the pool must be refilled along with it, as setData does.
void UserAquarium::resetData(int id) {
    auto* aquarium = find(id);
    if (!aquarium) return;
    auto* set = schedulers();
    for (auto& [slotId, slot] : aquarium->slots) {
        if (set) {
            set->RemoveScheduleWork(eScheduler::AdsAquariumFeed, id);
            if (slot.uid > 0) {
                set->RemoveScheduleWork(eScheduler::AquariumFishCollect, slot.uid);
                set->RemoveScheduleWork(eScheduler::AquariumFishEnd, slot.uid);
            }
        }
        slot = Slot{};
    }
}

void UserAquarium::resetData() {
    for (auto& [id, aquarium] : m_aquariums) resetData(id);
}

// Replaces the slots and fish with those of the record. A null record or one of another type fails
// the cast and leaves the present state untouched.
void UserAquarium::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserAquariumData::Data*>(record);
    if (!data) return;
    // Uids are not stored, so loaded fish draw new ones from a full pool. resetData must follow
    // before any fish is placed, since it removes the old works under uids that are about to be
    // used again.
    initializeUIdPool();
    resetData();
    auto* set = schedulers();
    const DateTime now = UserTimeSupport::now();
    for (const auto& stored : data->aquariumDatas) {
        auto* aquarium = find(stored.tableId);
        if (!aquarium) continue;
        // Clamped from below only; a stored amount above the cap is kept.
        aquarium->safeGold = std::max<int64_t>(0, stored.safeGold);
        Console::trace("SafeGold : {0}", aquarium->safeGold);
        if (stored.feedSchedulerTime && !stored.feedSchedulerTime->empty()) {
            if (auto feedTime = UserTimeSupport::parse(*stored.feedSchedulerTime); feedTime && set) {
                createFeedScheduler(stored.tableId, *feedTime);
                set->SyncScheduleWork(eScheduler::AdsAquariumFeed, stored.tableId);
                set->SyncScheduleTime(eScheduler::AdsAquariumFeed, stored.tableId);
            }
        }
        // A count above the number of slots cannot be meant; open every slot then.
        const int slotTotal = static_cast<int>(aquarium->slots.size());
        // A count of zero or less opens no slot, and then no fish of this aquarium is loaded
        // either.
        int n = stored.slotCount;
        if (n > slotTotal) {
            Console::error("Aquarium {0} stored {1} slots of {2}", stored.tableId, n, slotTotal);
            n = slotTotal;
        }
        // Counts stored fish separately from slots. With three slots and stored fish ids 12, 0 and
        // 34, the first slot gets 12, the second stays open but empty, and the third gets 34.
        size_t entry = 0;
        for (int i = 0; i < n; ++i) {
            auto& slot = aquarium->slots[static_cast<size_t>(i)].second;
            slot.isAquired = true;
            // Goes on rather than stopping, because the remaining slots still have to be opened.
            if (entry >= stored.fishDatas.size()) continue;
            // A damaged entry without a fish is skipped rather than left to block the ones behind it.
            const auto& fish = stored.fishDatas[entry++];
            if (fish.fishId <= 0) continue;
            const int uid = takeUid();
            if (uid == 0) continue;
            slot.fishId = fish.fishId;
            slot.uid = uid;
            slot.fishPos = fish.aquariumPos;
            if (slot.fishPos) Console::trace("Load Aquarium Pos : {0}", posText(*slot.fishPos));
            const std::string lifeText = fish.fishEndStartSchedulerTime.value_or("");
            const std::string collectText = fish.fishCollectFinalSchedulerTime.value_or("");
            // Empty times mean the life was over when saved. The fish keeps its slot and uid but
            // gets no works until reviveScheduler makes them.
            if (lifeText.empty() || collectText.empty() || !set) continue;
            createFishEndScheduler(uid, fish.fishId, storedTime(lifeText));
            createFishCollectScheduler(uid, fish.fishId, storedTime(collectText));
            auto* life = set->GetScheduleWork(eScheduler::AquariumFishEnd, uid);
            auto* collect = set->GetScheduleWork(eScheduler::AquariumFishCollect, uid);
            if (!life || !collect) continue;
            // Pays for the time away, limited to the fish's life. With a life from 10:00 to 11:00,
            // pay saved up to 10:40 and a load at 12:00, 20 minutes are paid: 1200 seconds, or
            // 6000 gold at a collect of 5, before the cap.
            const DateTime syncTime = life->ReachTime() < now ? life->ReachTime() : now;
            collect->SyncWork(syncTime);
            if (auto* again = set->GetScheduleWork(eScheduler::AquariumFishCollect, uid)) again->SyncTime(again->StartTime());
            // Only now may the life end, since the collect callback above needed to find its work.
            life->SyncWork();
            life->SyncTime(life->StartTime());
        }
    }
}

// Builds the whole record from memory. Slots without fish are left out, so fish are stored in slot
// order without gaps.
void UserAquarium::saveData() {
    if (!m_isInitialized) return;
    const std::string nowText = UserTimeSupport::nowText();
    auto data = std::make_shared<UserAquariumData::Data>();
    for (const auto& [id, aquarium] : m_aquariums) {
        UserAquariumData::AquariumData stored;
        stored.tableId = aquarium.tableId;
        stored.safeGold = aquarium.safeGold;
        const auto* feed = work(eScheduler::AdsAquariumFeed, id);
        // An empty text stands for no feed work, and setData then starts none.
        stored.feedSchedulerTime = feed ? UserTimeSupport::toText(feed->StartTime()) : std::string();
        stored.slotCount = getSlotCount(id);
        for (const auto& [slotId, slot] : aquarium.slots) {
            if (slot.fishId <= 0) continue;
            UserAquariumData::AquariumFishData fish;
            fish.fishId = slot.fishId;
            if (slot.fishPos) {
                // Only the stored copy is cut, for example 1.239 to 1.23 and -1.239 to -1.23; the
                // slot keeps its full position.
                Engine::Vector3 cut(cut2(slot.fishPos->x), cut2(slot.fishPos->y), cut2(slot.fishPos->z));
                fish.aquariumPos = cut;
                Console::trace("Save Aquarium Pos : {0}", posText(cut));
            }
            const auto* life = slot.uid > 0 ? work(eScheduler::AquariumFishEnd, slot.uid) : nullptr;
            if (life && !life->IsEnd()) {
                fish.fishEndStartSchedulerTime = UserTimeSupport::toText(life->StartTime());
                // Pay up to now is already in the safe, so the next load resumes from this time
                // instead of paying from the start of the life again.
                fish.fishCollectFinalSchedulerTime = nowText;
            } else {
                // Both times are emptied together to mark a finished life, which setData
                // recognises by either one being empty.
                fish.fishEndStartSchedulerTime = std::string();
                fish.fishCollectFinalSchedulerTime = std::string();
            }
            stored.fishDatas.push_back(std::move(fish));
        }
        data->aquariumDatas.push_back(std::move(stored));
    }
    writeRecord(eUserDataKey::Aquarium, std::move(data));
}
