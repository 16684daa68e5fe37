/*
 * Invents a plausible rank from the score gap by walking the ranking table once, falling back to
 * the current rank.
 */
#include "Scripts/Game/Services/GameRankingManager.h"

#include <cstdint>

#include "Engine/Core/Random.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/UserModuleSupport.h"

int GameRankingManager::getFakeRank(int curRank, int curScore, int targetScore) {
    // Also keeps the division below from dividing by zero.
    if (targetScore == 0) return curRank;
    const auto* table = UserModuleSupport::table<UserRankingTable>(eTable::UserRanking);
    if (!table) return curRank;
    // In floating point: whole-number division would make every ratio below 1 read as 0.
    const double ratio = (static_cast<double>(targetScore) - static_cast<double>(curScore)) / targetScore;
    for (const auto& row : *table) {
        // Tested before the ratio in each row, yet an earlier row can still win by ratio: score
        // 250 against target 1000 gives 0.75.
        if (row.minRank <= curRank && curRank <= row.maxRank) return curRank;
        if (row.minRatio < ratio && ratio <= row.maxRatio) {
            // An open-ended or inverted band has no usable range, and INT32_MAX + 1 would
            // overflow.
            if (row.maxRank < row.minRank || row.maxRank == INT32_MAX) return row.minRank;
            // The generator's upper bound is exclusive.
            return Engine::Random::range(row.minRank, row.maxRank + 1);
        }
    }
    return curRank;
}
