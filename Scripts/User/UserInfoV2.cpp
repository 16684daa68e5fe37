/*
 * Holds a reward marker and two find-location counts that expire together at a stored reset time.
 * Setters assign and save at once. A load copies the record and then checks the reset time: if it
 * still lies ahead the counts stand, otherwise resetFindLocation clears them and saves. Expiry is
 * therefore acted on during setData, not while the counts are being read or set.
 */
#include "Scripts/User/UserInfoV2.h"

#include <exception>

#include "Corvex/Debug/Console.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/DataSerialize/Data/UserInfoV2Data.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Table/GameTableManager.h"

void UserInfoV2::setIsReceivedMistPlayReward(bool value) {
    m_isReceivedMistPlayReward = value;
    saveData();
}

void UserInfoV2::setFindLocationWithAdsCount(int value) {
    m_findLocationWithAdsCount = value;
    saveData();
}

void UserInfoV2::setFindLocationWithGoldCount(int value) {
    m_findLocationWithGoldCount = value;
    saveData();
}

void UserInfoV2::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    if (const auto* data = dynamic_cast<const UserInfoV2Data::Data*>(record)) {
        m_isReceivedMistPlayReward = data->isReceivedMistPlayReward;
        m_findLocationWithAdsCount = data->findLocationWithAdsCount;
        m_findLocationWithGoldCount = data->findLocationWithGoldCount;
        // A record without a reset time gives an empty text, which counts as expired and leads to
        // the reset below.
        m_findLocationCoolTime = data->findLocationCoolTime.value_or("");
        // The reward marker is already loaded at this point, so the save inside the reset keeps
        // it.
        if (isFindLocationCoolTime()) return;
    }
    // Also reached when the record is null or of another type, so a player without a record gets a
    // first reset time.
    resetFindLocation();
}

void UserInfoV2::resetFindLocation() {
    m_findLocationWithAdsCount = 0;
    m_findLocationWithGoldCount = 0;
    // Dropping the time of day before adding a day gives midnight: at 15:00 the reset lies nine
    // hours ahead, at 23:00 only one.
    m_findLocationCoolTime = Engine::DateTimeText::toInvariant(Engine::TrustedClock::now().date().addDays(1));
    saveData();
}

bool UserInfoV2::isFindLocationCoolTime() const {
    return !m_findLocationCoolTime.empty() && TimeHelper::getRemainSecondFromNow(m_findLocationCoolTime) > 0.0f;
}

bool UserInfoV2::isExhaustedFindLocation() const {
    int adsLimit = 0;
    int goldLimit = 0;
    // A failed table read is logged and leaves the limit at 0, which any count from 0 up reaches.
    try {
        adsLimit = GameTableManager::instance().getCommonIntValue(eCommon::FindLocationWithAdsCount);
        goldLimit = GameTableManager::instance().getCommonIntValue(eCommon::FindLocationWithGoldCount);
    } catch (const std::exception& e) {
        Corvex::Console::exception(e);
    }
    // Both limits must be reached. With limits 3 and 2, counts of 3 and 1 are not yet exhausted.
    return m_findLocationWithAdsCount >= adsLimit && m_findLocationWithGoldCount >= goldLimit;
}

void UserInfoV2::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserInfoV2Data::Data>();
    data->isReceivedMistPlayReward = m_isReceivedMistPlayReward;
    data->findLocationWithAdsCount = m_findLocationWithAdsCount;
    data->findLocationWithGoldCount = m_findLocationWithGoldCount;
    data->findLocationCoolTime = m_findLocationCoolTime;
    writeRecord(eUserDataKey::InfoV2, std::move(data));
}
