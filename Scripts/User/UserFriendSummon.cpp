/*
 * Keeps friends grouped by platform and counts their confirmations until the count reaches the
 * number a summon needs. Friends enter the map through setData alone; confirm marks them and
 * raises the count, summon sets the count back to zero, and updateCheckConfirmReset clears the
 * marks once a day has gone by.
 */
#include "Scripts/User/UserFriendSummon.h"

#include <algorithm>

#include "Scripts/DataSerialize/Data/UserFriendSummonData.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/User/UserTimeSupport.h"

bool UserFriendSummon::canSummon() const {
    return m_confirmCount >= UserTimeSupport::commonInt(eCommon::FriendSummonConditionCount);
}

void UserFriendSummon::summon() {
    m_confirmCount = 0;
    saveData();
}

// Null for an unknown platform or id. The pointer leads into the map, so setData, which clears the
// map, ends its life.
const UserFriendSummon::FriendData* UserFriendSummon::getFriend(Corvex::ePlatform platform, const std::string& id) const {
    auto p = m_friendDatas.find(platform);
    if (p == m_friendDatas.end()) return nullptr;
    auto f = p->second.find(id);
    return f == p->second.end() ? nullptr : &f->second;
}

bool UserFriendSummon::isConfirm(Corvex::ePlatform platform, const std::string& id) const {
    const auto* f = getFriend(platform, id);
    return f && f->isConfirm;
}

void UserFriendSummon::confirm(Corvex::ePlatform platform, const std::string& id) {
    auto p = m_friendDatas.find(platform);
    if (p == m_friendDatas.end()) return;
    auto f = p->second.find(id);
    if (f == p->second.end()) return;
    f->second.isConfirm = true;
    ++m_confirmCount;
    saveData();
}

bool UserFriendSummon::isPassedConfirmResetTime() const {
    return TimeHelper::getRemainSecondFromNow(m_confirmResetTime) < 0.0f;
}

std::string UserFriendSummon::newResetTime() const {
    Engine::DateTime day = UserTimeSupport::now().date();
    // With DailyReserveTime at 300 the result is 05:00 today, or 05:00 yesterday while the held
    // time still has seconds left.
    if (TimeHelper::getRemainSecondFromNow(m_confirmResetTime) >= 0.0f) day = day.addDays(-1);
    return UserTimeSupport::toText(day.addMinutes(UserTimeSupport::commonInt(eCommon::DailyReserveTime)));
}

void UserFriendSummon::updateCheckConfirmReset() {
    if (m_confirmResetTime.empty()) {
        m_confirmResetTime = newResetTime();
    } else {
        auto reset = UserTimeSupport::parse(m_confirmResetTime);
        // Unreadable text counts as the earliest date, which forces a reset. A held 05:00 on the
        // 9th resets from 05:00 on the 10th, not at 04:00. Only the marks are cleared; the count
        // stays.
        const Engine::DateTime from = reset ? *reset : Engine::DateTime::minValue();
        if ((UserTimeSupport::now() - from).totalDays() >= 1.0) {
            m_confirmResetTime = newResetTime();
            for (auto& [platform, friends] : m_friendDatas)
                for (auto& [id, f] : friends) f.isConfirm = false;
        }
    }
    saveData();
}

void UserFriendSummon::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserFriendSummonData::Data*>(record);
    if (!data) return;
    m_friendDatas.clear();
    m_confirmCount = std::min(data->confirmCount, UserTimeSupport::commonInt(eCommon::FriendSummonConditionCount));
    const std::string stored = data->confirmResetTime.value_or("");
    if (stored.empty()) {
        m_confirmResetTime = stored;
    } else {
        auto parsed = UserTimeSupport::parse(stored);
        // Keeps the stored day but takes the time of day from the current table.
        const Engine::DateTime day = parsed ? parsed->date() : Engine::DateTime::minValue();
        m_confirmResetTime = UserTimeSupport::toText(day.addMinutes(UserTimeSupport::commonInt(eCommon::DailyReserveTime)));
    }
    for (const auto& f : data->friendDatas) {
        const std::string id = f.id.value_or("");
        auto& friends = m_friendDatas[static_cast<Corvex::ePlatform>(static_cast<int>(f.platform))];
        // For a repeated id, emplace keeps the first entry.
        friends.emplace(id, FriendData{id, f.isConfirm});
    }
}
