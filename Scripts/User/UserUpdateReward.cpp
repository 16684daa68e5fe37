/*
 * Keeps the ids of the update rewards taken as a list in memory, filled from a saved record and
 * written back whole after each new id. Both ways of adding an id test isReceived first, so no id
 * appears twice. Loading, adding and saving do nothing while m_isInitialized is false.
 */
#include "Scripts/User/UserUpdateReward.h"

#include <algorithm>

#include "Scripts/DataSerialize/Data/UserUpdateRewardData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Table/DateTables.h"
#include "Scripts/User/UserTimeSupport.h"

bool UserUpdateReward::isReceived(int id) const {
    return std::find(m_recvUpdateRewardIds.begin(), m_recvUpdateRewardIds.end(), id) != m_recvUpdateRewardIds.end();
}

void UserUpdateReward::setReceived(int id) {
    if (id == 0 || !m_isInitialized || isReceived(id)) return;
    m_recvUpdateRewardIds.push_back(id);
    saveData();
}

bool UserUpdateReward::isRewardToBeReceived() const {
    const auto* table = UserModuleSupport::table<UpdateRewardTable>(eTable::UpdateReward);
    const int id = table ? table->findNowUpdateRewardId() : 0;
    // An id of 0 means no current reward, or no table, and gives false.
    return id != 0 && !isReceived(id);
}

void UserUpdateReward::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserUpdateRewardData::Data*>(record);
    if (!data) return;
    // Cleared only after the cast succeeds, so a record of another type leaves the list untouched.
    resetData();
    for (int id : data->recvUpdateRewardIds)
        if (!isReceived(id)) m_recvUpdateRewardIds.push_back(id);
}

void UserUpdateReward::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserUpdateRewardData::Data>();
    data->recvUpdateRewardIds = m_recvUpdateRewardIds;
    writeRecord(eUserDataKey::UpdateReward, std::move(data));
}
