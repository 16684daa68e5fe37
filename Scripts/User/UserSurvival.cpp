/*
 * Runs the survival event as a small state machine whose state is written to the player record
 * after each change. startSurvival enters Playing at round 1, acquireStar collects towards the
 * round's goal, eliminate thins out the field and startRound moves on. setNextEventTime, setFail
 * and setFinalReward leave Playing. checkStatus makes the moves that depend on time, and runs
 * after each load, so an end that passed while the game was closed is noticed then.
 */
#include "Scripts/User/UserSurvival.h"

#include <algorithm>
#include <limits>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Random.h"
#include "Scripts/DataSerialize/Data/UserSurvivalData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/EventTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const SurvivalRow* survivalRow() { return UserTimeSupport::findRow<SurvivalTable>(eTable::Survival, 1); }

// Turns a failed lookup into null after logging it, so callers need their own fallback: the timers
// use 0 seconds and isClearRound answers false.
const SurvivalRoundRow* roundRow(int round) {
    try {
        return GameTableManager::instance().findSurvivalRoundRow(round);
    } catch (const std::exception& e) {
        Corvex::Console::exception(e);
        return nullptr;
    }
}

// Widens before multiplying, so the product is not cut to 32 bits, and stops at the largest tick
// value instead of wrapping into the past.
int64_t plusSeconds(int64_t ticks, int seconds) {
    const int64_t add = static_cast<int64_t>(seconds) * Engine::TimeSpan::kTicksPerSecond;
    return ticks > std::numeric_limits<int64_t>::max() - add ? std::numeric_limits<int64_t>::max() : ticks + add;
}
}  // namespace

int64_t UserSurvival::nowTicks() { return UserTimeSupport::now().ticks(); }

void UserSurvival::initialize() {
    *this = UserSurvival{};
    // Has to follow the assignment above, which overwrites the base class's state as well as this
    // class's fields.
    UserBase::initialize();
    // Round rows are chosen by the player's rod level.
    GameTableManager::setRodLevelSource([] { return User::instance().userRod().level(); });
}

// The end tick itself still counts as playing; checkStatus uses the matching strict comparison, so
// the two agree at that instant.
bool UserSurvival::isPlaying() const { return m_roundEndTime != 0 && nowTicks() <= m_roundEndTime; }

bool UserSurvival::isEnableNewEvent() const { return m_nextEventTime == 0 || nowTicks() > m_nextEventTime; }

void UserSurvival::startSurvival(const std::vector<int>& otherProfileIconIds) {
    m_round = 1;
    const auto* first = roundRow(1);
    m_roundEndTime = plusSeconds(nowTicks(), first ? first->roundTime : 0);
    m_nextEventTime = 0;
    m_otherProfileIconIds = otherProfileIconIds;
    const auto* row = survivalRow();
    m_players = row ? row->players : 0;
    m_stars = 0;
    m_status = eStatus::Playing;
    // Indices 0 to otherCount - 1 stand for the rivals still in; with otherCount 3 the list starts
    // as 0, 1, 2. eliminate removes from it.
    m_remainOtherProfileIndices.clear();
    const int others = GameSettings::instance().survival().profile.otherCount;
    for (int i = 0; i < others; ++i) m_remainOtherProfileIndices.push_back(i);
    saveData();
}

bool UserSurvival::isLastRound() const {
    try {
        return m_round >= GameTableManager::instance().findSurvivalLastRound();
    } catch (const std::exception& e) {
        Corvex::Console::exception(e);
        // A failed lookup counts as the last round, so startRound does not advance past what the
        // table can answer.
        return true;
    }
}

void UserSurvival::startRound() {
    // Nothing changes or is saved in the last round. Otherwise the stars restart at 0, because
    // goals are met per round.
    if (isLastRound()) return;
    ++m_round;
    const auto* row = roundRow(m_round);
    m_roundEndTime = plusSeconds(nowTicks(), row ? row->roundTime : 0);
    m_stars = 0;
    saveData();
}

void UserSurvival::acquireStar(int fishId) {
    const auto* fish = UserTimeSupport::findRow<FishTable>(eTable::Fish, fishId);
    if (!fish) return;
    // The numeric value of the fish's size is its worth, so a size with value 3 adds 3 stars. A
    // sum that would overflow is dropped and the old total stays.
    const int stars = static_cast<int>(fish->eSizeType);
    if (m_stars <= std::numeric_limits<int>::max() - stars) m_stars += stars;
    saveData();
}

bool UserSurvival::isClearRound() const {
    if (m_round == 0) return false;
    const auto* row = roundRow(m_round);
    return row && m_stars >= row->goalStars;
}

int UserSurvival::eliminate(std::set<int>& newEliminatedProfileIndices) {
    newEliminatedProfileIndices.clear();
    const auto* row = survivalRow();
    const auto* round = roundRow(m_round);
    const int eliminated = row && round ? row->getEliminatedPlayers(round->eliminatedWeight) : 0;
    oldPlayers = m_players;
    // At least one player remains: with 10 players and 12 to eliminate, m_players becomes 1,
    // oldPlayers keeps 10 and the return value is still 12. The subtraction is widened to avoid
    // overflow.
    m_players = static_cast<int>(std::max<int64_t>(1, static_cast<int64_t>(m_players) - eliminated));
    const int profiles = GameSettings::instance().survival().round.getEliminateProfiles(eliminated);
    // Draws without replacement, so a profile is removed once at most, and ends early when no
    // profile is left. The number of profiles comes from settings and is separate from the number
    // of players.
    for (int i = 0; i < profiles && !m_remainOtherProfileIndices.empty(); ++i) {
        const int at = Engine::Random::range(0, static_cast<int>(m_remainOtherProfileIndices.size()));
        newEliminatedProfileIndices.insert(m_remainOtherProfileIndices[static_cast<size_t>(at)]);
        m_remainOtherProfileIndices.erase(m_remainOtherProfileIndices.begin() + at);
    }
    Corvex::Console::trace("Round {0}, Eliminate players {1}, profiles {2}", m_round, eliminated, profiles);
    saveData();
    return eliminated;
}

// Tests absence from the remaining list, so an index that was never in it also reads as
// eliminated.
bool UserSurvival::isEliminated(int index) const {
    return std::find(m_remainOtherProfileIndices.begin(), m_remainOtherProfileIndices.end(), index) ==
           m_remainOtherProfileIndices.end();
}

int UserSurvival::getOtherProfileIconId(int index) const {
    if (index < 0 || index >= static_cast<int>(m_otherProfileIconIds.size())) return 0;
    return m_otherProfileIconIds[static_cast<size_t>(index)];
}

// Sets the status to None, so calling it after setFail or setFinalReward replaces their status.
void UserSurvival::setNextEventTime() {
    const auto* row = survivalRow();
    m_nextEventTime = plusSeconds(nowTicks(), row ? row->eventInterval : 0);
    m_status = eStatus::None;
    saveData();
}

void UserSurvival::setFinalReward() {
    m_status = eStatus::FinalReward;
    saveData();
}

void UserSurvival::setFail() {
    m_status = eStatus::Fail;
    saveData();
}

void UserSurvival::checkStatus() {
    switch (m_status) {
        case eStatus::None:
        case eStatus::Fail:
            // A next-event time of 0 means no wait, so the new event is enabled at once.
            if (m_nextEventTime != 0 && nowTicks() <= m_nextEventTime) return;
            m_status = eStatus::isEnableNewEvent;
            saveData();
            return;
        case eStatus::Playing:
            // The round ran out: the wait is counted from the moment this is noticed, not from the
            // round's end.
            if (m_roundEndTime == 0 || nowTicks() > m_roundEndTime) setNextEventTime();
            return;
        default:
            return;
    }
}

void UserSurvival::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    if (const auto* data = dynamic_cast<const UserSurvivalData::Data*>(record)) {
        m_round = data->round;
        m_roundEndTime = data->roundEndTime;
        m_nextEventTime = data->nextEventTime;
        m_players = data->players;
        m_stars = data->stars;
        m_otherProfileIconIds = data->otherProfileIconIds;
        m_remainOtherProfileIndices = data->remainOtherProfileIndices;
        m_status = data->status;
    }
    // Also runs when the record has another type. On a freshly initialized module, None with no
    // wait time then becomes isEnableNewEvent and is saved.
    checkStatus();
}

void UserSurvival::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserSurvivalData::Data>();
    data->round = m_round;
    data->roundEndTime = m_roundEndTime;
    data->nextEventTime = m_nextEventTime;
    data->players = m_players;
    data->stars = m_stars;
    data->otherProfileIconIds = m_otherProfileIconIds;
    data->remainOtherProfileIndices = m_remainOtherProfileIndices;
    data->status = m_status;
    writeRecord(eUserDataKey::Survival, std::move(data));
}
