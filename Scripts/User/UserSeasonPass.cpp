/*
 * Runs a timed season in which caught fish give keys, keys open steps and opened steps give
 * rewards. acquireKeyBuffer changes the buffered keys and step at once, while the plain pair
 * follows when applyBuffer copies it, so hasToApply can tell that there is progress not yet
 * applied. Open rewards are judged by the buffered step, and received ones are kept in a normal
 * and a premium list. checkStatus starts a new season when both the end time and the next event
 * time have passed; setData ends with that check.
 */
#include "Scripts/User/UserSeasonPass.h"

#include <algorithm>
#include <limits>

#include "Scripts/DataSerialize/Data/UserSeasonPassData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/EventTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTicket.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const SeasonPassRow* seasonRow() { return UserTimeSupport::findRow<SeasonPassTable>(eTable::SeasonPass, 1); }

const SeasonPassStepTable* steps() { return UserModuleSupport::table<SeasonPassStepTable>(eTable::SeasonPassStep); }

int64_t nowTicks() { return UserTimeSupport::now().ticks(); }

int64_t nowPlus(int seconds) {
    const int64_t now = nowTicks();
    const int64_t add = static_cast<int64_t>(seconds) * Engine::TimeSpan::kTicksPerSecond;
    // The test subtracts instead of adding, so it does not overflow itself; a time past the range
    // is held at the largest int64 value.
    return now > std::numeric_limits<int64_t>::max() - add ? std::numeric_limits<int64_t>::max() : now + add;
}

bool contains(const std::vector<int>& list, int step) { return std::find(list.begin(), list.end(), step) != list.end(); }
}  // namespace

void UserSeasonPass::initialize() {
    UserBase::initialize();
    *this = UserSeasonPass{};
    // The whole-object assignment also reset the base part, and setData and saveData do nothing
    // while this flag is false.
    m_isInitialized = true;
}

// An end time of 0 means no season has been started. The end tick itself still counts as playing.
bool UserSeasonPass::isPlaying() const { return m_eventEndTime != 0 && nowTicks() <= m_eventEndTime; }

void UserSeasonPass::start() {
    const auto* row = seasonRow();
    m_eventEndTime = nowPlus(row ? row->eventTime : 0);
    // With 0 here, checkStatus can start the next season as soon as this one is over, unless
    // setNextEventTime has put in a wait.
    m_nextEventTime = 0;
    m_receivedNormalSteps.clear();
    m_receivedPremiumSteps.clear();
    m_keys = m_lastOpenStep = m_keysBuffer = m_lastOpenStepBuffer = 0;
    m_isPremium = false;
    m_isShowFirstEvent = true;
    saveData();
}

void UserSeasonPass::setNextEventTime() {
    const auto* row = seasonRow();
    m_nextEventTime = nowPlus(row ? row->eventInterval : 0);
}

void UserSeasonPass::setIsPremium(bool value) {
    m_isPremium = value;
    saveData();
}

void UserSeasonPass::calcLastOpenStepBuffer() {
    const auto* table = steps();
    if (!table) return;
    const auto* row = table->findStepRow(m_lastOpenStepBuffer);
    // A broken chain (a loop of nextIds) must not spin forever.
    for (int guard = table->rowCount(); row && guard > 0; --guard) {
        // goalKeys is the price of leaving a step. With 7 keys and goals of 3 and 3, the step
        // moves twice (7 to 4 to 1) and 1 key is left if the next goal is higher. A row without a
        // next one ends the walk and keeps its keys.
        if (row->nextId <= 0 || m_keysBuffer < row->goalKeys) break;
        // The next row is found before the keys are taken, so a missing row costs nothing.
        const auto* next = table->existRow(row->nextId) ? table->getRow(row->nextId) : nullptr;
        if (!next) break;
        m_keysBuffer -= std::max(0, row->goalKeys);
        m_lastOpenStepBuffer = next->step;
        row = next;
    }
}

void UserSeasonPass::acquireKeyBuffer(int fishId) {
    const auto* fish = UserTimeSupport::findRow<FishTable>(eTable::Fish, fishId);
    if (!fish) return;
    // The number of the size type is the number of keys. A gain that would pass the int limit is
    // dropped whole.
    const int keys = static_cast<int>(fish->eSizeType);
    if (m_keysBuffer <= std::numeric_limits<int>::max() - keys) m_keysBuffer += keys;
    calcLastOpenStepBuffer();
    saveData();
}

// Comparing keys alone is not enough: from 2 keys with a goal of 3, a gain of 3 gives 5, pays 3
// and leaves 2 again, one step further.
bool UserSeasonPass::hasToApply() const { return m_keysBuffer != m_keys || m_lastOpenStepBuffer != m_lastOpenStep; }

void UserSeasonPass::applyBuffer() {
    m_keys = m_keysBuffer;
    m_lastOpenStep = m_lastOpenStepBuffer;
    saveData();
}

const std::vector<int>& UserSeasonPass::getReceivedSteps(bool isPremium) const {
    return isPremium ? m_receivedPremiumSteps : m_receivedNormalSteps;
}

bool UserSeasonPass::isReceivedStep(int step, bool isPremium) const { return contains(getReceivedSteps(isPremium), step); }

void UserSeasonPass::addReceivedStep(int step, bool isPremium) {
    (isPremium ? m_receivedPremiumSteps : m_receivedNormalSteps).push_back(step);
}

bool UserSeasonPass::isHaveRewardToReceive() const {
    // Steps count from 1, so a buffered step of 0 gives false. At buffered step 3 with normal
    // steps 1 and 2 received, step 3 makes this true.
    for (int step = 1; step <= m_lastOpenStepBuffer; ++step) {
        if (!contains(m_receivedNormalSteps, step)) return true;
        if (m_isPremium && !contains(m_receivedPremiumSteps, step)) return true;
    }
    return false;
}

bool UserSeasonPass::isAllReceivedRewards() const {
    if (!m_isPremium) return false;
    const auto* table = steps();
    const size_t last = table ? static_cast<size_t>(std::max(0, table->lastStep())) : 0;
    // Comparing sizes relies on a step being in a list at most once, which receiveReward keeps by
    // testing before it adds.
    return m_receivedNormalSteps.size() == last && m_receivedPremiumSteps.size() == last;
}

void UserSeasonPass::receiveReward(int step, bool isPremium) {
    if (isReceivedStep(step, isPremium)) return;
    addReceivedStep(step, isPremium);
    const auto* table = steps();
    const auto* row = table ? table->findStepRow(step) : nullptr;
    const auto* item = row ? UserTimeSupport::findRow<ItemTable>(eTable::Item, row->getItemId(isPremium)) : nullptr;
    if (item) {
        const int count = row->getItemCount(isPremium);
        auto& user = User::instance();
        switch (item->itemType) {
            case eItemType::Gold: user.userCurrency().increaseGold(count); break;
            case eItemType::OptionItem: user.userOptionItem().acquire(item->tableIdByType, count); break;
            case eItemType::Boat:
                if (!user.userBoat().isAcquired(item->tableIdByType)) user.userBoat().acquire(item->tableIdByType);
                break;
            case eItemType::Crew:
                if (!user.userCrew().isAcquired(item->tableIdByType)) user.userCrew().acquire(item->tableIdByType);
                break;
            case eItemType::Ticket: user.userTicket().acquireTicket(item->tableIdByType, count); break;
            case eItemType::PVPPoint: break;
        }
    }
    saveData();
}

void UserSeasonPass::setShownFirstEvent() {
    m_isShowFirstEvent = false;
    saveData();
}

std::optional<Engine::DateTime> UserSeasonPass::getNotifyTime() const {
    if (m_eventEndTime < nowTicks() || !isHaveRewardToReceive()) return std::nullopt;
    return Engine::DateTime(m_eventEndTime);
}

void UserSeasonPass::checkStatus() {
    const int64_t now = nowTicks();
    // Both times must lie in the past, so a set next event time holds the new season back. With
    // both at 0 a season begins at once.
    if (now > m_eventEndTime && now > m_nextEventTime) start();
}

void UserSeasonPass::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    if (const auto* data = dynamic_cast<const UserSeasonPassData::Data*>(record)) {
        m_eventEndTime = data->eventEndTime;
        m_nextEventTime = data->nextEventTime;
        m_receivedNormalSteps = data->receivedNormalSteps;
        m_receivedPremiumSteps = data->receivedPremiumSteps;
        m_keys = data->keys;
        m_lastOpenStep = data->lastOpenStep;
        m_keysBuffer = data->keysBuffer;
        m_lastOpenStepBuffer = data->lastOpenStepBuffer;
        m_isPremium = data->isPremium;
        m_isShowFirstEvent = data->isShowFirstEvent;
    }
    // Runs after the fields are loaded: earlier, it would judge the times from before the load and
    // could start a new season in place of the stored one.
    checkStatus();
}

void UserSeasonPass::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserSeasonPassData::Data>();
    data->eventEndTime = m_eventEndTime;
    data->nextEventTime = m_nextEventTime;
    data->receivedNormalSteps = m_receivedNormalSteps;
    data->receivedPremiumSteps = m_receivedPremiumSteps;
    data->keys = m_keys;
    data->lastOpenStep = m_lastOpenStep;
    data->keysBuffer = m_keysBuffer;
    data->lastOpenStepBuffer = m_lastOpenStepBuffer;
    data->isPremium = m_isPremium;
    data->isShowFirstEvent = m_isShowFirstEvent;
    writeRecord(eUserDataKey::SeasonPass, std::move(data));
}
