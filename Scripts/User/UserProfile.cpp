/*
 * Builds the ownership maps from the icon and frame tables and carries the profile to and from its
 * stored record. initialize creates one entry per table row, and the acquire, query and load
 * methods look ids up without adding any, so an id without an entry is ignored. Loading goes back
 * to the free items first and then adds the stored ones. The grade is worked out from the wins
 * both in initialize and on loading.
 */
#include "Scripts/User/UserProfile.h"

#include "Engine/Services/DeviceInfo.h"
#include "Scripts/DataSerialize/Data/UserProfileData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Helper/UserGradeHelper.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/UserTimeSupport.h"

void UserProfile::initialize() {
    UserBase::initialize();
    // The assignment below clears every field, so the id is carried across it in a local copy.
    const std::string keptId = userId;
    *this = UserProfile{};
    userId = keptId;
    // The assignment replaced the base part as well, and setData and saveData return at once while
    // this flag is false.
    m_isInitialized = true;
    if (userId.empty()) userId = Engine::DeviceInfo::deviceUniqueIdentifier();
    userIconId = UserTimeSupport::commonInt(eCommon::DefaultUserIconId);
    userFrameId = UserTimeSupport::commonInt(eCommon::DefaultUserFrameId);
    userPVPGradeId = UserGradeHelper::getGradeIdByWin(userPVPWin);
    // The ranking's estimate for a current rank of 0 and no target score: the rank stays 0.
    userPVPRank = 0;
    m_icons.clear();
    m_frames.clear();
    if (const auto* table = UserModuleSupport::table<UserIconTable>(eTable::UserIcon))
        for (const auto& row : *table) m_icons[row.id] = Icon{row.acquiredType == eAcquireType::Free};
    if (const auto* table = UserModuleSupport::table<UserFrameTable>(eTable::UserFrame))
        for (const auto& row : *table) m_frames[row.id] = Frame{row.acquiredType == eAcquireType::Free};
}

void UserProfile::resetData() {
    const auto* icons = UserModuleSupport::table<UserIconTable>(eTable::UserIcon);
    // Only the flags change; the entries stay. A missing table or row leaves the item not owned.
    for (auto& [id, icon] : m_icons)
        icon.isAcquired = icons && icons->existRow(id) && icons->getRow(id)->acquiredType == eAcquireType::Free;
    const auto* frames = UserModuleSupport::table<UserFrameTable>(eTable::UserFrame);
    for (auto& [id, frame] : m_frames)
        frame.isAcquired = frames && frames->existRow(id) && frames->getRow(id)->acquiredType == eAcquireType::Free;
}

void UserProfile::acquireIcon(int iconId) {
    auto it = m_icons.find(iconId);
    if (it == m_icons.end()) return;
    // Set before the save, which writes only the items whose flag is true.
    it->second.isAcquired = true;
    saveData();
}

void UserProfile::acquireFrame(int frameId) {
    auto it = m_frames.find(frameId);
    if (it == m_frames.end()) return;
    it->second.isAcquired = true;
    saveData();
}

bool UserProfile::isAcquiredIcon(int iconId) const {
    auto it = m_icons.find(iconId);
    return it != m_icons.end() && it->second.isAcquired;
}

bool UserProfile::isAcquiredFrame(int frameId) const {
    auto it = m_frames.find(frameId);
    return it != m_frames.end() && it->second.isAcquired;
}

void UserProfile::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserProfileData::Data*>(record);
    if (!data) return;
    // Without this, items owned before the load but absent from the record would stay owned.
    resetData();
    // A missing and an empty stored id are handled alike: both end as the device identifier.
    userId = data->userId.value_or("");
    if (userId.empty()) userId = Engine::DeviceInfo::deviceUniqueIdentifier();
    // A stored 0 is replaced by the default icon from the common settings; a stored 7 stays 7.
    userIconId = data->userIconId != 0 ? data->userIconId : UserTimeSupport::commonInt(eCommon::DefaultUserIconId);
    userFrameId = data->userFrameId != 0 ? data->userFrameId : UserTimeSupport::commonInt(eCommon::DefaultUserFrameId);
    userPVPWin = data->userPVPWin;
    userPVPLose = data->userPVPLose;
    userPVPHighScore = data->userPVPHighestScore;
    userPVPMapId = data->userPVPMapId;
    userPVPRank = data->userPVPRank;
    // Needs the wins loaded above, as the grade is not part of the record.
    userPVPGradeId = UserGradeHelper::getGradeIdByWin(userPVPWin);
    isHighScoreRenewal = data->isHighScoreRenewal;
    isRewardedPVPInvitation = data->isRewardedPVPInvitation;
    for (const auto& icon : data->iconDatas)
        if (auto it = m_icons.find(icon.iconId); it != m_icons.end()) it->second.isAcquired = true;
    for (const auto& frame : data->frameDatas)
        if (auto it = m_frames.find(frame.frameId); it != m_frames.end()) it->second.isAcquired = true;
}

void UserProfile::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserProfileData::Data>();
    data->userId = userId;
    data->userIconId = userIconId;
    data->userFrameId = userFrameId;
    data->userPVPWin = userPVPWin;
    data->userPVPLose = userPVPLose;
    data->userPVPHighestScore = userPVPHighScore;
    data->userPVPMapId = userPVPMapId;
    data->userPVPRank = userPVPRank;
    data->isHighScoreRenewal = isHighScoreRenewal;
    data->isRewardedPVPInvitation = isRewardedPVPInvitation;
    // Free icons are written too, since their flag is also true. Loading them again changes
    // nothing.
    for (const auto& [id, icon] : m_icons)
        if (icon.isAcquired) data->iconDatas.push_back({id});
    for (const auto& [id, frame] : m_frames)
        if (frame.isAcquired) data->frameDatas.push_back({id});
    writeRecord(eUserDataKey::Profile, std::move(data));
}
