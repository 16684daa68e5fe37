/*
 * Runs the timed event map: which map is open today, how often it was entered, and whether an
 * event is in progress. startEvent opens a time window, and a routine on the shared host compares
 * it with the clock every frame and changes the map when the day's map changes. Only the start
 * time, the admission count and the fish uids are saved; the end time and the map are worked out
 * again on load.
 */
#include "Scripts/User/UserEventMap.h"

#include "Scripts/DataSerialize/Data/UserEventMapData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/User/UserRoutineHost.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
// The routine watches the module: it does nothing once the module is gone.
Engine::Routine coUpdate(UserEventMap* self, std::shared_ptr<const bool> alive) {
    while (true) {
        // Tested after every resume and before self is used, because the module may have been
        // destroyed while the routine waited for the next frame.
        if (!*alive) co_return;
        self->updateAdmissionEventMap();
        co_await Engine::nextFrame();
    }
}
}  // namespace

UserEventMap::UserEventMap() = default;

UserEventMap::~UserEventMap() {
    if (m_coUpdate.empty() || !UserRoutineHost::initialized()) return;
    if (auto* host = UserRoutineHost::instance()) host->stopRoutine(m_coUpdate);
}

void UserEventMap::initialize() {
    UserBase::initialize();
    m_admissionCount = 0;
    m_fishUIDs.clear();
    m_startTime = m_endTime = Engine::DateTime::minValue();
    curEventMapId = 0;
    m_isShowOpenToast = false;
    m_admissionEventMapId = getTodayEventMapId();
    updateEventing();
    startRoutine();
}

void UserEventMap::startRoutine() {
    // Keeps a single routine per module, so repeated calls are harmless.
    if (!m_coUpdate.empty() && m_coUpdate.running()) return;
    auto* host = UserRoutineHost::instance();
    if (!host) return;
    m_coUpdate = host->startRoutine(coUpdate(this, m_life.watch()));
}

bool UserEventMap::isEventing() {
    if (!m_coUpdate.empty() && m_coUpdate.running()) return m_isEventing;
    // m_isEventing is kept current by the routine, so without one it may be out of date. The
    // routine is started again and this call answers false.
    startRoutine();
    return false;
}

int UserEventMap::getEventMapId(Engine::DateTime time) const {
    // Each weekday has its own row: day value 0 gives row 1 and 6 gives row 7. A day without a row
    // falls back to 1.
    const int id = static_cast<int>(time.dayOfWeek()) + 1;
    const auto* table = UserModuleSupport::table<EventMapTable>(eTable::EventMap);
    return table && table->existRow(id) ? id : 1;
}

int UserEventMap::getTodayEventMapId() const { return getEventMapId(UserTimeSupport::now()); }

int UserEventMap::eventTimeOf(int eventMapId) const {
    const auto* row = UserTimeSupport::findRow<EventMapTable>(eTable::EventMap, eventMapId);
    return row ? row->eventTime : 0;
}

void UserEventMap::updateEventing() {
    const Engine::DateTime now = UserTimeSupport::now();
    // Both ends are excluded, so a window of zero length never counts as an event.
    m_isEventing = m_startTime < now && now < m_endTime;
}

void UserEventMap::updateAdmissionEventMap() {
    if (m_isEventing) {
        // The map follows the day the event began, so one started shortly before midnight keeps
        // its map until it ends.
        m_admissionEventMapId = getEventMapId(m_startTime);
    } else {
        const int today = getTodayEventMapId();
        if (today != m_admissionEventMapId) {
            m_admissionEventMapId = today;
            m_admissionCount = 0;
            m_fishUIDs.clear();
        }
    }
    // Comes last, so the frame that finds the event over still keeps its map, and the next frame
    // can switch to today's.
    updateEventing();
}

void UserEventMap::startEvent() {
    m_startTime = UserTimeSupport::now();
    m_endTime = m_startTime.addSeconds(eventTimeOf(m_admissionEventMapId));
    m_fishUIDs.clear();
    // Set directly, because updateEventing would still say false at the very instant of the start.
    m_isEventing = true;
    ++m_admissionCount;
    saveData();
}

std::string UserEventMap::getRemainTime() const {
    const Engine::DateTime now = UserTimeSupport::now();
    if (m_isEventing && now <= m_endTime) return TimeHelper::timeSpan_HHMMSS(m_endTime - now);
    return Engine::TimeSpan().toString();
}

// Does not save; the uid reaches the record with the next saveData.
void UserEventMap::addFish(int uid) { m_fishUIDs.insert(uid); }

bool UserEventMap::containsFish(int uid) const { return m_fishUIDs.count(uid) != 0; }

void UserEventMap::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserEventMapData::Data*>(record);
    if (!data) return;
    m_fishUIDs = std::set<int>(data->fishUIds.begin(), data->fishUIds.end());
    m_admissionCount = std::max(0, data->admissionCount);
    auto start = UserTimeSupport::parse(data->startTime.value_or(""));
    m_startTime = start ? *start : Engine::DateTime::minValue();
    curEventMapId = 0;
    m_isEventing = false;
    m_isShowOpenToast = false;
    // The map of the start day comes first, since its eventTime gives the length of the window.
    // With 600 seconds and a start at 10:00, the event is still running for a load at 10:05 and
    // over for one at 10:15.
    m_admissionEventMapId = getEventMapId(m_startTime);
    m_endTime = m_startTime.addSeconds(eventTimeOf(m_admissionEventMapId));
    updateEventing();
    if (m_isEventing) return;
    // The count survives a reload on the day of the last start and goes back to 0 from the next
    // date on.
    if (m_startTime.date() < UserTimeSupport::now().date()) m_admissionCount = 0;
    m_admissionEventMapId = getTodayEventMapId();
    m_fishUIDs.clear();
}

void UserEventMap::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserEventMapData::Data>();
    data->fishUIds.assign(m_fishUIDs.begin(), m_fishUIDs.end());
    data->admissionCount = m_admissionCount;
    data->startTime = UserTimeSupport::toText(m_startTime);
    writeRecord(eUserDataKey::EventMap, std::move(data));
}
