/*
 * Loads and saves the two bait sizes as plain integers and passes the stored numbers through one
 * range check on the way back to the enum.
 */
#include "Scripts/User/UserStatus.h"

#include "Scripts/DataSerialize/Data/UserStatusData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"

namespace {
// A stored number outside the sizes reads as None.
eSizeType sizeOf(int value) {
    return value >= static_cast<int>(eSizeType::None) && value <= static_cast<int>(eSizeType::BigHuge)
               ? static_cast<eSizeType>(value)
               : eSizeType::None;
}
}  // namespace

void UserStatus::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserStatusData::Data*>(record);
    if (!data) return;
    m_eDefulatBaitSize = sizeOf(data->defulatBaitSize);
    // The default has to be set first, because a stored current size of 0 takes it over: default 2
    // with current 0 loads as 2 for both.
    m_eCurrentBaitSize = data->currentBaitSize == 0 ? m_eDefulatBaitSize : sizeOf(data->currentBaitSize);
}

void UserStatus::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserStatusData::Data>();
    data->defulatBaitSize = static_cast<int32_t>(m_eDefulatBaitSize);
    data->currentBaitSize = static_cast<int32_t>(m_eCurrentBaitSize);
    writeRecord(eUserDataKey::Status, std::move(data));
}
