/*
 * Runs timed buffs as scheduler works and counts their uses until the next midnight. Starting a
 * buff stores its start time as text and creates a work; the work's end clears that text and
 * raises a refresh. Whether a buff is active is read from the scheduler, while the stored start
 * time serves to recreate the work on load. On load the reset time is checked first, and the
 * stored buffs are applied only if that time is still ahead.
 */
#include "Scripts/User/UserBuff.h"

#include "Scripts/DataSerialize/Data/UserBuffData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const BuffRow* buffRow(int id) { return UserTimeSupport::findRow<BuffTable>(eTable::Buff, id); }
}  // namespace

// Drops the time of day and adds one day: 14:20 on the 3rd gives 00:00 on the 4th.
std::string UserBuff::nextMidnightText() { return UserTimeSupport::toText(UserTimeSupport::now().date().addDays(1)); }

void UserBuff::initialize() {
    UserBase::initialize();
    m_resetTriggerTime = nextMidnightText();
    m_buffs.clear();
    if (const auto* table = UserModuleSupport::table<BuffTable>(eTable::Buff))
        for (const auto& row : *table) m_buffs[row.id] = Buff{};
}

// Counts the use and starts the work from the same instant, so the stored text and the scheduler
// agree. Nothing is written to the store here.
void UserBuff::startBuff(int buffId) {
    auto it = m_buffs.find(buffId);
    if (it == m_buffs.end()) return;
    const Engine::DateTime now = UserTimeSupport::now();
    it->second.startTime = UserTimeSupport::toText(now);
    ++it->second.dailyUsedCount;
    startBuffScheduler(buffId, now);
}

void UserBuff::startBuffScheduler(int buffId, Engine::DateTime startTime) {
    const auto* row = buffRow(buffId);
    auto* set = GameSchedulerManager::instance();
    if (!row || !set) return;
    set->CreateScheduler(
        eScheduler::Buff, buffId, startTime, Engine::TimeSpan::fromSeconds(row->buffDuration),
        [this, alive = m_life.watch(), buffId](int) {
            // The captured this may be used only while the module lives, so the watch is tested
            // before any member is touched.
            if (!*alive) return;
            auto it = m_buffs.find(buffId);
            // An empty start time in the next record means no work is created for this buff on
            // load.
            if (it != m_buffs.end()) it->second.startTime.clear();
            UserModuleSupport::raise<RefreshBuffEventArgs>(eBuffEvent::Refresh, buffId);
        },
        false);
    UserModuleSupport::raise<RefreshBuffEventArgs>(eBuffEvent::Refresh, buffId);
}

// Adds up the running buffs of one type: two running with values 0.5 and 0.25 give 0.75, and none
// gives 0. The sum follows the works, not startTime.
double UserBuff::getBuffValue(eBuffType type) const {
    auto* set = GameSchedulerManager::instance();
    if (!set) return 0.0;
    double value = 0.0;
    for (const auto& [id, buff] : m_buffs) {
        const auto* row = buffRow(id);
        if (!row || row->buffType != type) continue;
        const auto* work = set->GetScheduleWork(eScheduler::Buff, id);
        if (work && !work->IsEnd()) value += row->buffValue;
    }
    return value;
}

// A missing reset time counts as due, and so does the exact moment of the reset, when 0 seconds
// remain.
bool UserBuff::canReset() const {
    return m_resetTriggerTime.empty() || TimeHelper::getRemainSecondFromNow(m_resetTriggerTime) <= 0.0f;
}

void UserBuff::resetData() {
    m_resetTriggerTime = nextMidnightText();
    for (auto& [id, buff] : m_buffs) buff = Buff{};
}

void UserBuff::syncScheduler() {
    auto* set = GameSchedulerManager::instance();
    if (!set) return;
    set->SyncSchedulerWorks(eScheduler::Buff);
    set->SyncSchedulerTimes(eScheduler::Buff);
}

void UserBuff::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserBuffData::Data*>(record);
    if (!data) return;
    resetData();
    // Replaces the new midnight that resetData has just set, so that canReset judges the stored
    // one. A record due at midnight and loaded at 08:00 has -28800 seconds left, so the module
    // starts the day with defaults.
    m_resetTriggerTime = data->resetTriggerTime.value_or("");
    if (canReset()) {
        resetData();
        return;
    }
    for (const auto& stored : data->buffDatas) {
        auto it = m_buffs.find(stored.buffId);
        if (it == m_buffs.end()) continue;
        it->second.startTime = stored.startTime.value_or("");
        it->second.dailyUsedCount = stored.dailyUsedCount;
        if (auto start = UserTimeSupport::parse(it->second.startTime)) startBuffScheduler(stored.buffId, *start);
    }
    // Comes after the loop so that the sync covers the works just recreated from their stored
    // start times.
    syncScheduler();
}

void UserBuff::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserBuffData::Data>();
    // The reset the module is waiting for: a save after midnight must not push it to the next midnight.
    data->resetTriggerTime = m_resetTriggerTime;
    for (const auto& [id, buff] : m_buffs) data->buffDatas.push_back({id, buff.startTime, buff.dailyUsedCount});
    writeRecord(eUserDataKey::Buff, std::move(data));
}
