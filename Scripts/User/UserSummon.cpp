/*
 * Builds one counter per NormalSummon row, fills the counters from catches and keeps a queue of
 * fish whose counter has just become full. The counts are saved by table id, while the queue and
 * the table-derived values are rebuilt or emptied by initialize. So initialize has to run before
 * setData, which only fills counters that already exist. Filling, testing and emptying a counter
 * all go through the same rule: full means the count has reached its maximum.
 */
#include "Scripts/User/UserSummon.h"

#include <algorithm>

#include "Scripts/DataSerialize/Data/UserSummonData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/ISummonService.h"
#include "Scripts/Table/SummonTables.h"
#include "Scripts/User/UserTimeSupport.h"

void UserSummon::initialize() {
    UserBase::initialize();
    m_summons.clear();
    m_completeQueue.clear();
    const auto* table = UserModuleSupport::table<NormalSummonTable>(eTable::NormalSummon);
    if (!table) return;
    for (const auto& row : *table) {
        Summon summon;
        summon.summonId = row.summonLinkId;
        // Without a linked Summon row the fish id stays 0, but the counter is still created.
        if (const auto* link = UserTimeSupport::findRow<SummonTable>(eTable::Summon, row.summonLinkId))
            summon.fishId = link->fishLinkId;
        summon.conditionFishId = row.conditionFishLinkId;
        summon.maxConditionCount = row.maxConditionCount;
        m_summons.emplace_back(row.id, summon);
    }
}

// A linear scan in table order. The pointer leads into m_summons, so it must not be kept across
// initialize, which rebuilds the vector.
UserSummon::Summon* UserSummon::find(int id) {
    for (auto& [key, summon] : m_summons)
        if (key == id) return &summon;
    return nullptr;
}

const UserSummon::Summon* UserSummon::find(int id) const {
    for (const auto& [key, summon] : m_summons)
        if (key == id) return &summon;
    return nullptr;
}

namespace {
// The summon running on the field now; none without a summon manager.
int runningSummonId() {
    const ISummonService* summon = GameServices::summon();
    return summon ? summon->curSummonedId() : 0;
}
}  // namespace

// Several summons may share one condition fish, so the loop goes on after a match and each of them
// gains one.
void UserSummon::increaseConditionCount(int conditionFishId) {
    const int running = runningSummonId();
    for (auto& [id, summon] : m_summons) {
        // Catches made during a summon do not count toward that same summon.
        if (running > 0 && summon.summonId == running) continue;
        // Skipping full counters keeps the count at its maximum and queues the fish once per
        // filling. With a maximum of 3, the third catch queues it and a fourth changes nothing
        // until useConditionFish empties the count.
        if (summon.conditionFishId != conditionFishId || summon.conditionCount >= summon.maxConditionCount) continue;
        ++summon.conditionCount;
        if (summon.conditionCount >= summon.maxConditionCount) m_completeQueue.push_back(summon.fishId);
        saveData();
    }
}

// Sets an absolute count instead of adding one, under the same skips as increaseConditionCount.
// With a maximum of 5, a count of 7 is stored as 5 and queues the fish, and -2 is stored as 0. A
// counter that is not yet full can also go down, but a full one is left alone.
void UserSummon::setConditionCount(int conditionFishId, int count) {
    const int running = runningSummonId();
    for (auto& [id, summon] : m_summons) {
        if (running > 0 && summon.summonId == running) continue;
        if (summon.conditionFishId != conditionFishId || summon.conditionCount >= summon.maxConditionCount) continue;
        if (count >= summon.maxConditionCount) {
            summon.conditionCount = summon.maxConditionCount;
            m_completeQueue.push_back(summon.fishId);
        } else {
            summon.conditionCount = std::max(0, count);
        }
        saveData();
    }
}

bool UserSummon::canSummon() const {
    return std::any_of(m_summons.begin(), m_summons.end(),
                       [](const auto& s) { return s.second.conditionCount >= s.second.maxConditionCount; });
}

bool UserSummon::canSummon(int normalSummonId) const {
    const auto* summon = find(normalSummonId);
    return summon && summon->conditionCount >= summon->maxConditionCount;
}

// Empties the counter without checking that it was full; callers test canSummon first if that
// matters. The queue is not touched.
void UserSummon::useConditionFish(int normalSummonId) {
    if (normalSummonId <= 0) return;
    auto* summon = find(normalSummonId);
    if (!summon) return;
    summon->conditionCount = 0;
    saveData();
}

int UserSummon::dequeueCompleteFish() {
    if (m_completeQueue.empty()) return 0;
    const int fish = m_completeQueue.front();
    m_completeQueue.pop_front();
    return fish;
}

int UserSummon::getConditionCount(int normalSummonId) const {
    const auto* summon = find(normalSummonId);
    return summon ? summon->conditionCount : 0;
}

void UserSummon::getConditionCount(int normalSummonId, int& count, int& maxCount) const {
    const auto* summon = find(normalSummonId);
    count = summon ? summon->conditionCount : 0;
    maxCount = summon ? summon->maxConditionCount : 0;
}

// Changes memory only: it neither saves nor clears the queue.
void UserSummon::resetData() {
    for (auto& [id, summon] : m_summons) summon.conditionCount = 0;
}

void UserSummon::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserSummonData::Data*>(record);
    if (!data) return;
    // Counters the record does not name end at 0. Restored counters are not queued even when full,
    // so after a load canSummon can be true while dequeueCompleteFish returns 0.
    resetData();
    for (const auto& stored : data->summonDatas)
        if (auto* summon = find(stored.tableId))
            summon->conditionCount = std::clamp(stored.conditionCount, 0, std::max(0, summon->maxConditionCount));
}

void UserSummon::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserSummonData::Data>();
    for (const auto& [id, summon] : m_summons) data->summonDatas.push_back({id, summon.conditionCount});
    writeRecord(eUserDataKey::Summon, std::move(data));
}
