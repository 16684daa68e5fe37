/*
 * Tracks a position in the DailyReserve chain, the time at which the reservation falls due and a
 * reward flag. reserve moves to the next row and sets a new time, reserveNotify sets only the
 * time, and both save. An id of 0 means that the chain has ended, and most methods that use the id
 * stop there.
 */
#include "Scripts/User/UserDailyReserve.h"

#include "Corvex/Debug/Console.h"
#include "Scripts/DataSerialize/Data/UserDailyReserveData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/User/UserTimeSupport.h"

void UserDailyReserve::initialize() {
    UserBase::initialize();
    m_curTableId = 1;
    m_reserveEndTime.clear();
    m_isGetReward = false;
}

void UserDailyReserve::setReserveEndTime(std::string value) {
    m_reserveEndTime = std::move(value);
    saveData();
}

// Setting the flag is separate from reserving: reserve and reserveNotify leave it as it is.
void UserDailyReserve::setIsGetReward(bool value) {
    m_isGetReward = value;
    saveData();
}

bool UserDailyReserve::isReserveDone() const {
    const float remain = TimeHelper::getRemainSecondFromNow(m_reserveEndTime);
    Corvex::Console::trace("DailyReserve ReserveEndTime : " + m_reserveEndTime);
    Corvex::Console::trace("DailyReserve RemainTime : " + std::to_string(remain));
    return remain <= 0.0f;
}

int UserDailyReserve::nextTableId() const {
    if (m_curTableId <= 0) return 0;
    const auto* row = UserTimeSupport::findRow<DailyReserveTable>(eTable::DailyReserve, m_curTableId);
    if (!row) {
        Corvex::Console::error("UserDailyReserve: no DailyReserve row {0}", m_curTableId);
        return 0;
    }
    if (row->nextId <= 0) return 0;
    if (!UserTimeSupport::findRow<DailyReserveTable>(eTable::DailyReserve, row->nextId)) {
        Corvex::Console::error("UserDailyReserve: DailyReserve row {0} names the missing row {1} next", row->id,
                               row->nextId);
        return 0;
    }
    return row->nextId;
}

void UserDailyReserve::reserve() {
    if (m_curTableId <= 0) return;
    Corvex::Console::debug("[Push Notification]");
    const auto* row = UserTimeSupport::findRow<DailyReserveTable>(eTable::DailyReserve, m_curTableId);
    // Takes nextId unchecked, whereas nextTableId also tests that the next row exists. A current
    // id without a row ends the chain with 0.
    m_curTableId = row ? row->nextId : 0;
    // Runs after the id has moved, so its single save stores the new row together with the new
    // time.
    reserveNotify();
}

void UserDailyReserve::reserveNotify() {
    m_reserveEndTime = UserTimeSupport::toText(UserTimeSupport::nextBoundary(UserTimeSupport::commonInt(eCommon::DailyReserveTime)));
    saveData();
}

std::optional<Engine::DateTime> UserDailyReserve::getNotifyTime() const {
    // There is a time to notify only while a reservation is pending: the chain has not ended, a
    // time is set and it still lies ahead. Text that does not parse gives none as well.
    if (m_curTableId <= 0 || m_reserveEndTime.empty() || isReserveDone()) return std::nullopt;
    return UserTimeSupport::parse(m_reserveEndTime);
}

void UserDailyReserve::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserDailyReserveData::Data*>(record);
    if (!data) return;
    // Any stored id below 2 loads as 1. That includes the 0 left at the end of the chain, so after
    // a load the chain starts again from row 1.
    m_curTableId = data->curTableId < 2 ? 1 : data->curTableId;
    m_reserveEndTime = data->reserveEndTime.value_or("");
    m_isGetReward = data->isGetReward;
}

void UserDailyReserve::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserDailyReserveData::Data>();
    data->curTableId = m_curTableId;
    data->reserveEndTime = m_reserveEndTime;
    data->isGetReward = m_isGetReward;
    writeRecord(eUserDataKey::DailyReserve, std::move(data));
}
