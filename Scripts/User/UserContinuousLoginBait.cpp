/*
 * Counts logins up to the reward day and stores, as text, the boundary after the latest counted
 * login. doneLogin moves both forward and saves, and loading drops a streak whose boundary lies
 * too far back.
 */
#include "Scripts/User/UserContinuousLoginBait.h"

#include "Scripts/DataSerialize/Data/UserContinuousLoginBaitData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/User/UserTimeSupport.h"

void UserContinuousLoginBait::initialize() {
    UserBase::initialize();
    m_day = 0;
    m_nextLoginTime.clear();
}

bool UserContinuousLoginBait::isLoginDone() const { return TimeHelper::getRemainSecondFromNow(m_nextLoginTime) <= 0.0f; }

std::string UserContinuousLoginBait::getLoginTime() const {
    return UserTimeSupport::toText(UserTimeSupport::nextBoundary(UserTimeSupport::commonInt(eCommon::DailyReserveTime)));
}

// Whether the boundary has been reached is not tested here, so the caller asks isLoginDone first;
// each call below the reward day adds one.
void UserContinuousLoginBait::doneLogin() {
    if (m_day >= m_rewardDay) return;
    ++m_day;
    m_nextLoginTime = getLoginTime();
    saveData();
}

void UserContinuousLoginBait::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserContinuousLoginBaitData::Data*>(record);
    if (!data) return;
    m_day = data->day;
    m_nextLoginTime = data->nextLoginTime.value_or("");
    // A completed streak is kept however old its time is.
    if (m_day >= m_rewardDay) return;
    if (auto next = UserTimeSupport::parse(m_nextLoginTime)) {
        // Exactly 48 hours still keeps the streak; 49 hours sets the day to 0. Text that does not
        // parse leaves the day unchanged.
        if ((UserTimeSupport::now() - *next).totalHours() > 48.0) {
            m_day = 0;
            m_nextLoginTime.clear();
        }
    }
}

void UserContinuousLoginBait::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserContinuousLoginBaitData::Data>();
    data->day = m_day;
    data->nextLoginTime = m_nextLoginTime;
    writeRecord(eUserDataKey::ContinuousLoginBait, std::move(data));
}
