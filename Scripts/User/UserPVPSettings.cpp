/*
 * Holds the room-creation allowance and the ticket step in memory, refills both together once the
 * reset time has passed, and exchanges them with the stored record.
 */
#include "Scripts/User/UserPVPSettings.h"

#include "Scripts/DataSerialize/Data/UserPVPSettingsData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/User/UserTimeSupport.h"

void UserPVPSettings::initialize() {
    UserBase::initialize();
    // The minimum time lies before the present, so without a stored record the first
    // checkThenApplyResetWork refills and sets a real boundary.
    m_roomCreateableResetTime = Engine::DateTime::minValue();
    m_curPVPTicketValueId = 1;
    m_roomCreateableCount = UserTimeSupport::commonInt(eCommon::PVPRoomCreateableLimit);
}

void UserPVPSettings::checkThenApplyResetWork() {
    // Strictly earlier: at the exact reset time nothing happens yet.
    if (!(m_roomCreateableResetTime < UserTimeSupport::now())) return;
    m_roomCreateableCount = UserTimeSupport::commonInt(eCommon::PVPRoomCreateableLimit);
    m_curPVPTicketValueId = 1;
    m_roomCreateableResetTime = UserTimeSupport::nextBoundary(UserTimeSupport::commonInt(eCommon::PVPRoomCreateableResetMinute));
}

void UserPVPSettings::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserPVPSettingsData::Data*>(record);
    if (!data) return;
    setRoomCreateableCount(data->roomCreateableCount);
    m_roomCreateableResetTime = data->roomCreateableResetTime;
    // Anything below 2 becomes step 1: 0 and -3 both give 1, while 3 stays 3.
    m_curPVPTicketValueId = data->curPVPTicketValueId < 2 ? 1 : data->curPVPTicketValueId;
}

void UserPVPSettings::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserPVPSettingsData::Data>();
    data->roomCreateableCount = m_roomCreateableCount;
    data->roomCreateableResetTime = m_roomCreateableResetTime;
    data->curPVPTicketValueId = m_curPVPTicketValueId;
    writeRecord(eUserDataKey::PVPSettings, std::move(data));
}
