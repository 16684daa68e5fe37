/*
 * Works out event times, elimination counts, gold shares and round or step lookups from the event
 * rows. The time getters all go through nowPlusSeconds() and count from the moment of the call, so
 * a caller that needs a fixed deadline must store the result. Row lookups scan on each call, while
 * the last season pass step is computed once at load.
 */
#include "Scripts/Table/EventTables.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Random.h"
#include "Engine/Time/TimeSpan.h"
#include "Scripts/Table/TableClock.h"

namespace {
int64_t nowPlusSeconds(int seconds) {
    // Widened to 64 bits before the multiplication, since seconds in ticks soon pass the int
    // limit.
    return TableClock::secureNow().addTicks(static_cast<int64_t>(seconds) * Engine::TimeSpan::kTicksPerSecond).ticks();
}
}  // namespace

int64_t SurvivalRow::getNextEventTime() const { return nowPlusSeconds(eventInterval); }

int SurvivalRow::getEliminatedPlayers(float weight) const {
    if (eliminatedPlayerRange.size() < 2) {
        Corvex::Console::error("SurvivalRow {0}: eliminatedPlayerRange needs two numbers", id);
        return 0;
    }
    int low = eliminatedPlayerRange[0];
    int high = eliminatedPlayerRange[1];
    // The upper bound plus one makes the draw inclusive; kept from overflowing at the int limit.
    int n = Engine::Random::range(low, high == std::numeric_limits<int>::max() ? high : high + 1);
    // With the range {2, 5}, a draw of 5 and a weight of 1.5 give 7.5, which becomes 7.
    double eliminated = std::trunc(static_cast<double>(n) * static_cast<double>(weight));
    // NaN and infinity must stop here, and the clamp below must come before the cast, because
    // converting a double that doesn't fit an int is undefined.
    if (!std::isfinite(eliminated)) return 0;
    return static_cast<int>(std::clamp(eliminated, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

int64_t SurvivalRow::getFinalGold(int survivalPlayers) const {
    if (survivalPlayers == 0) return 0;
    // The one quotient that leaves the 64-bit range.
    if (survivalPlayers == -1 && rewardGold == std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::max();
    // Integer division drops the remainder: 1000 gold for 3 survivors gives 333 each.
    return rewardGold / survivalPlayers;
}

int64_t SurvivalRoundRow::getRoundEndTime() const { return nowPlusSeconds(roundTime); }

std::vector<const SurvivalRoundRow*> SurvivalRoundTable::findRows(int rodLevel) const {
    std::vector<const SurvivalRoundRow*> found;
    for (const auto& row : m_rows)
        if (row.isInRodLevel(rodLevel)) found.push_back(&row);
    // Table order need not be id order; the stable sort keeps table order among equal ids.
    std::stable_sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    return found;
}

const SurvivalRoundRow* SurvivalRoundTable::findRow(int rodLevel, int round) const {
    for (const auto& row : m_rows)
        if (row.isInRodLevel(rodLevel) && row.round == round) return &row;
    return nullptr;
}

int SurvivalRoundTable::findLastRound(int rodLevel) const {
    int last = 0;
    for (const auto& row : m_rows)
        if (row.isInRodLevel(rodLevel)) last = std::max(last, row.round);
    return last;
}

int64_t SeasonPassRow::getEventEndTime() const { return nowPlusSeconds(eventTime); }

int64_t SeasonPassRow::getNextEventTime() const { return nowPlusSeconds(eventInterval); }

void SeasonPassStepTable::loadDone() {
    Corvex::Table<SeasonPassStepRow>::loadDone();
    // Reset first, or a higher step from an earlier load would survive the maximum.
    m_lastStep = 0;
    for (const auto& row : m_rows) m_lastStep = std::max(m_lastStep, row.step);
}

const SeasonPassStepRow* SeasonPassStepTable::findStepRow(int step) const {
    for (const auto& row : m_rows)
        if (row.step == step) return &row;
    // Null for a step without a row, such as lastStep() + 1 after loading.
    return nullptr;
}
