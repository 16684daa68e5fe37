#include "Scripts/Game/GameRankingManager.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time/TimeSpan.h"
#include "Engine/Time/TrustedClock.h"
#include "Kesh/Ranking/RankingManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/eTable.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/UserModuleSupport.h"

int GameRankingManager::getFakeRank(int curRank, int curScore, int targetScore) {
    if (targetScore == 0) return curRank;
    const auto* table = UserModuleSupport::table<UserRankingTable>(eTable::UserRanking);
    if (!table) return curRank;
    // In floating point: whole-number division would make every ratio below 1 read as 0.
    const double ratio = (static_cast<double>(targetScore) - static_cast<double>(curScore)) / targetScore;
    for (const auto& row : *table) {
        if (row.minRank <= curRank && curRank <= row.maxRank) return curRank;
        if (row.minRatio < ratio && ratio <= row.maxRatio) {
            if (row.maxRank < row.minRank || row.maxRank == INT32_MAX) return row.minRank;
            // The generator's upper bound is exclusive.
            return Engine::Random::range(row.minRank, row.maxRank + 1);
        }
    }
    return curRank;
}

namespace {
void clearSeasonFields() {
    User& user = User::instance();
    if (!user.isInitialized()) return;
    UserProfile& profile = user.userProfile();
    profile.userPVPHighScore = 0;
    profile.userPVPMapId = 0;
    profile.userPVPRank = 0;
    profile.isHighScoreRenewal = false;
    profile.needOpenRankingWindow = false;
}
}  // namespace

void GameRankingManager::initialize() {
    // The stored close time is the database's milliseconds since 1970; absent reads as -1.
    const std::string stored = Engine::Preferences::shared().getString(ResetTimeKey, "-1");
    int64_t ms = 0;
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), ms);
    if (ec == std::errc() && end == stored.data() + stored.size()) m_resetTime = Engine::DateTime::fromUnixMilliseconds(ms);
    GameTableManager& tables = GameTableManager::instance();
    if (tables.isLoaded()) {
        m_rankingOpenRodLevel = tables.getCommonIntValue(eCommon::RankingOpenRodLevel);
        m_refreshInterval = tables.getCommonIntValue(eCommon::RankingRefreshInterval);
    } else {
        Corvex::Console::error(Corvex::FormatArg("GameRankingManager: no data tables, the ranking keeps its defaults"));
    }
    m_refreshTime = Engine::TrustedClock::utcNow() + Engine::TimeSpan::fromMinutes(m_refreshInterval);
    m_isInitialized = true;
    // The database client lives on its own object for the whole run, as the start-up scenes expect.
    using Kesh::Ranking::Tidecrest::RankingManager;
    if (!RankingManager::initialized() && !Engine::Object::findFirstObjectOfType<RankingManager>())
        Engine::Object::create("RankingManager")->addComponent<RankingManager>();
    Engine::Ref<GameRankingManager> self(this);
    RankingManager::instance()->Init([self](bool ok) {
        if (GameRankingManager* me = self.get(); me && ok) me->fetchResetTime(nullptr);
    });
}

void GameRankingManager::reset() {
    clearSeasonFields();
    m_isFetchedResetTime = false;
    m_isFetchedRankingDatas = false;
}

void GameRankingManager::fetchResetTime(std::function<void(bool)> callback) {
    m_isFetchingResetTime = true;
    Engine::Ref<GameRankingManager> self(this);
    Kesh::Ranking::Tidecrest::RankingManager::instance()->GetCloseTime(
        [self, callback](bool success, Engine::DateTime closeTime, int64_t closeTimeMs) {
            GameRankingManager* me = self.get();
            if (me) me->m_isFetchingResetTime = false;
            if (me && success) {
                Corvex::Console::trace("ranking close time: {0}", std::to_string(closeTimeMs));
                if (closeTime != me->m_resetTime) {
                    Engine::Preferences& prefs = Engine::Preferences::shared();
                    prefs.setString(ResetTimeKey, std::to_string(closeTimeMs));
                    prefs.flush();
                    me->m_resetTime = closeTime;
                    clearSeasonFields();
                    me->onReset.invoke();
                    Corvex::Console::trace(Corvex::FormatArg("랭킹 종료 시간 변경됨 초기화"));
                }
            }
            if (callback) callback(success);
        });
}
