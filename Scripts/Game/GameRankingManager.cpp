/*
 * Keeps the season's close time, the top list and the player's place in it, and carries new bests
 * to the ranking client. Work runs through asynchronous replies: a close-time read ends in
 * applyCloseTime(), which may start a new season, and a sent score ends in another read of the top
 * list. setScore() goes through the close-time read first, so the profile it compares with already
 * belongs to the current season. update() drives the same two reads from a small step cycle while
 * auto-updating is on. The replies reach this object through an Engine::Ref and check it, because
 * they can arrive after the manager has gone.
 */
#include "Scripts/Game/GameRankingManager.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time/TimeSpan.h"
#include "Engine/Time/TrustedClock.h"
#include "Kesh/Ranking/RankingManager.h"
#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/eTable.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/UserModuleSupport.h"

// The ratio is the share of the target still missing: with a target of 1000 and a score of 250 it
// is 0.75, and a score above the target makes it negative. Each row is tested for the current rank
// before its ratio, so an earlier row that matches by ratio wins over a later one that holds the
// rank.
int GameRankingManager::getFakeRank(int curRank, int curScore, int targetScore) {
    if (targetScore == 0) return curRank;
    const auto* table = UserModuleSupport::table<UserRankingTable>(eTable::UserRanking);
    if (!table) return curRank;
    // In floating point: whole-number division would make every ratio below 1 read as 0.
    const double ratio = (static_cast<double>(targetScore) - static_cast<double>(curScore)) / targetScore;
    for (const auto& row : *table) {
        if (row.minRank <= curRank && curRank <= row.maxRank) return curRank;
        if (row.minRatio < ratio && ratio <= row.maxRatio) {
            // A row whose bounds are reversed has no range to draw from, and for INT32_MAX the + 1
            // below would overflow, so both give the row's first rank.
            if (row.maxRank < row.minRank || row.maxRank == INT32_MAX) return row.minRank;
            // The generator's upper bound is exclusive.
            return Engine::Random::range(row.minRank, row.maxRank + 1);
        }
    }
    return curRank;
}

using Kesh::Ranking::Tidecrest::RankingManager;
using UserScore = RankingManager::UserScore;

namespace {
// The database's 64-bit numbers into the profile's fields, clamped rather than wrapped.
int narrow(int64_t value) {
    // For example, 3000000000 becomes 2147483647 instead of turning negative.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

// Changes the profile in memory only; a caller that needs the cleared fields kept has to save
// them, as applyCloseTime() does.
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

void GameRankingManager::onCreated() {
    MonoSingleton::onCreated();
    // Only the instance the singleton settled on is installed, so a duplicate component does not
    // take over the service.
    if (instance() == this) m_installed.install(this);
}

void GameRankingManager::onDestroyed() {
    // Withdrawn before the base class tears down, so the service is not reached through a
    // half-destroyed manager.
    m_installed.uninstall();
    MonoSingleton::onDestroyed();
}

void GameRankingManager::onQuit() {
    m_installed.uninstall();
    MonoSingleton::onQuit();
}

void GameRankingManager::initialize() {
    // The stored close time is the database's milliseconds since 1970; absent reads as -1.
    const std::string stored = Engine::Preferences::shared().getString(ResetTimeKey, "-1");
    int64_t ms = 0;
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), ms);
    // The whole text must be a number: "12x" leaves the default of 1970. The fallback "-1" does
    // parse, to one millisecond before 1970, which canUpdate() reads as no close time known yet.
    if (ec == std::errc() && end == stored.data() + stored.size()) m_resetTime = Engine::DateTime::fromUnixMilliseconds(ms);
    GameTableManager& tables = GameTableManager::instance();
    if (tables.isLoaded()) {
        m_rankingOpenRodLevel = tables.getCommonIntValue(eCommon::RankingOpenRodLevel);
        m_refreshInterval = tables.getCommonIntValue(eCommon::RankingRefreshInterval);
    } else {
        Corvex::Console::error(Corvex::FormatArg("GameRankingManager: no data tables, the ranking keeps its defaults"));
    }
    // The first automatic refresh is due one full interval from now; with an interval of 10 that
    // is ten minutes after start-up. Without tables the interval stays 0 and the refresh is due at
    // once.
    m_refreshTime = Engine::TrustedClock::utcNow() + Engine::TimeSpan::fromMinutes(m_refreshInterval);
    m_isInitialized = true;
    // The database client lives on its own object for the whole run, as the start-up scenes expect.
    if (!RankingManager::initialized() && !Engine::Object::findFirstObjectOfType<RankingManager>())
        Engine::Object::create("RankingManager")->addComponent<RankingManager>();
    Engine::Ref<GameRankingManager> self(this);
    // The first close-time read waits for the client to come up; if that fails, nothing is read
    // here.
    RankingManager::instance()->Init([self](bool ok) {
        if (GameRankingManager* me = self.get(); me && ok) me->fetchResetTime(nullptr);
    });
}

// The top list, the close time and a pending score stay as they are, and the cleared profile is
// not saved here.
void GameRankingManager::reset() {
    clearSeasonFields();
    m_isFetchedResetTime = false;
    m_isFetchedRankingDatas = false;
}

// The new close time is applied before the callback runs, which setScore() depends on: its
// comparison must see the fields of a new season already cleared. The callback is called even when
// the manager has gone, so it must do its own check.
void GameRankingManager::fetchResetTime(std::function<void(bool)> callback) {
    m_isFetchingResetTime = true;
    Engine::Ref<GameRankingManager> self(this);
    RankingManager::instance()->GetCloseTime(
        [self, callback](bool success, Engine::DateTime closeTime, int64_t closeTimeMs) {
            GameRankingManager* me = self.get();
            if (me) {
                me->m_isFetchingResetTime = false;
                if (success) me->applyCloseTime(closeTime, closeTimeMs);
            }
            if (callback) callback(success);
        });
}

void GameRankingManager::applyCloseTime(Engine::DateTime closeTime, int64_t closeTimeMs) {
    Corvex::Console::trace("ranking close time: {0}", std::to_string(closeTimeMs));
    // Any difference counts as a new season, whether later or earlier. On a first run the stored
    // -1 differs from every real close time, so the first successful read also takes this path.
    if (closeTime != m_resetTime) {
        {
            // The close time and the cleared fields go to the store in one commit: a close time stored
            // without them would keep the old season's best after a relaunch and never clear it again.
            Engine::Preferences& prefs = Engine::Preferences::shared();
            // The batch must be open before the first write and committed after saveData(), or the
            // two writes would not be kept together.
            Engine::Preferences::Batch batch(prefs);
            prefs.setString(ResetTimeKey, std::to_string(closeTimeMs));
            m_resetTime = closeTime;
            clearSeasonFields();
            User& user = User::instance();
            if (user.isInitialized()) user.userProfile().saveData();
            if (!batch.commit()) Corvex::Console::error(Corvex::FormatArg("GameRankingManager: the new season could not be saved"));
        }
        // A best still waiting was made against the season that has just closed.
        m_pendingScore = 0;
        m_pendingMapId = 0;
        // Raised after the fields are cleared and the pending best dropped, so listeners read the
        // new season's state.
        onReset.invoke();
        Corvex::Console::trace(Corvex::FormatArg("랭킹 종료 시간 변경됨 초기화"));
    }
    // Reached with a score only when the season is unchanged, since the branch above zeroes it.
    if (m_pendingScore > 0) {
        const int score = m_pendingScore;
        const int mapId = m_pendingMapId;
        // Emptied before sending, so a later close-time read does not send the same score again.
        m_pendingScore = 0;
        m_pendingMapId = 0;
        submit(score, mapId);
    }
}

void GameRankingManager::fetchRanking(std::function<void(bool)> callback) {
    m_isFetchingRankingDatas = true;
    AnalyticsManager::logEvent("Pvp_Ranking", "Pvp_Ranking_Request_Count", "Count");
    Engine::Ref<GameRankingManager> self(this);
    RankingManager::instance()->GetScoreAll([self, callback](bool success, const std::vector<UserScore>& scores) {
        GameRankingManager* me = self.get();
        if (me) me->m_isFetchingRankingDatas = false;
        // A failed read leaves the previous list and the player's place untouched, and onRefresh
        // is not raised.
        if (!success) {
            Corvex::Console::trace(Corvex::FormatArg("랭킹 데이터 불러오기 실패"));
            if (callback) callback(false);
            return;
        }
        if (me) {
            AnalyticsManager::logEvent("Pvp_Ranking", "Pvp_Ranking_Receive_Count", "Count");
            me->m_topRankDatas = scores;
            User& user = User::instance();
            if (user.isInitialized()) {
                UserProfile& profile = user.userProfile();
                // The player's own entry replaces the local rank, score and map together, even
                // where the local score is higher.
                if (auto own = me->tryGetTopRank(profile.userId)) {
                    profile.userPVPRank = narrow(own->ranking);
                    profile.userPVPHighScore = narrow(own->score);
                    profile.userPVPMapId = narrow(own->mapId);
                } else if (!scores.empty()) {
                    // The player is not listed, so the last entry's score serves as the target:
                    // with 1000 there and a best of 250, the ratio looked up is 0.75. An empty
                    // list has no target and keeps the old rank.
                    profile.userPVPRank =
                        getFakeRank(profile.userPVPRank, profile.userPVPHighScore, narrow(scores.back().score));
                }
            }
            for (const UserScore& entry : scores)
                Corvex::Console::trace("top rank: {0} id: {1} nickname: {2} score: {3}", std::to_string(entry.ranking),
                                       entry.id, entry.nickName, std::to_string(entry.score));
            // Comes after the profile is updated, so a listener finds the list and the player's
            // place in step.
            me->onRefresh.invoke();
            Corvex::Console::trace(Corvex::FormatArg("랭킹 갱신 됨"));
        }
        if (callback) callback(true);
    });
}

// Returns a copy, which stays valid when the next read replaces the list.
std::optional<UserScore> GameRankingManager::tryGetTopRank(const std::string& userId) const {
    if (userId.empty()) return std::nullopt;
    const std::string entry = RankingManager::entryId(userId);
    for (const UserScore& score : m_topRankDatas)
        if (score.id == entry) return score;
    return std::nullopt;
}

void GameRankingManager::setScore(int newScore, int mapId) {
    // The close time first: a season that has closed clears the fields this score is judged against.
    Engine::Ref<GameRankingManager> self(this);
    fetchResetTime([self, newScore, mapId](bool success) {
        GameRankingManager* me = self.get();
        User& user = User::instance();
        if (!me || !user.isInitialized()) return;
        UserProfile& profile = user.userProfile();
        // An equal score is not a new best: 500 against a stored 500 stops here, with nothing
        // saved or sent.
        if (profile.userPVPHighScore >= newScore) {
            Corvex::Console::trace("점수가 낮음: {0}", std::to_string(newScore));
            return;
        }
        profile.userPVPHighScore = newScore;
        profile.userPVPMapId = mapId;
        profile.isHighScoreRenewal = true;
        profile.needOpenRankingWindow = true;
        // The new best and its flag are kept now: a match left before the next save keeps them.
        profile.saveData();
        // Tested before the pending step, so a score of 3000000 is neither sent nor queued; it
        // remains the best in the profile.
        if (newScore > MaxSentScore) {
            Corvex::Console::error("GameRankingManager: score {0} is above the ranking's limit, not sent",
                                   std::to_string(newScore));
            return;
        }
        if (!success) {
            // Sent after the next successful read of the close time.
            me->m_pendingScore = newScore;
            me->m_pendingMapId = mapId;
            return;
        }
        me->submit(newScore, mapId);
    });
}

// The list is read again whether or not the score was accepted, so the shown place follows what
// the database holds. That read does not ask for the close time, so it cannot lead back here.
void GameRankingManager::submit(int score, int mapId) {
    User& user = User::instance();
    if (!user.isInitialized()) return;
    const UserProfile& profile = user.userProfile();
    Engine::Ref<GameRankingManager> self(this);
    RankingManager::instance()->SetScore(
        profile.userId, profile.userFrameId, profile.userIconId, profile.userPVPGradeId, profile.userName, score,
        mapId, [self, score](bool ok) {
            if (ok) {
                Corvex::Console::trace("기록 성공: {0}", std::to_string(score));
            } else {
                Corvex::Console::trace(Corvex::FormatArg("기록 실패"));
            }
            if (GameRankingManager* me = self.get()) me->fetchRanking(nullptr);
        });
}

bool GameRankingManager::canUpdate() const {
    if (!RankingManager::initialized() || !RankingManager::instance()->isInit()) return false;
    if (!Corvex::SystemHelper::isInternetReachable()) return false;
    User& user = User::instance();
    // The rod level is read only once the user is known to be initialised.
    if (!user.isInitialized() || user.userRod().level() < m_rankingOpenRodLevel) return false;
    // Rejects the -1 fallback, a time before 1970; exactly 0 passes.
    return !(m_resetTime < Engine::DateTime::fromUnixMilliseconds(0));
}

// Clearing the resume time drops a pause left from an earlier run, so the cycle starts at the next
// update().
void GameRankingManager::startAutoUpdate() {
    m_isAutoUpdating = true;
    m_cycleStep = eCycleStep::Check;
    m_autoResumeAt = 0.0;
}

// Requests already under way still finish and apply their results.
void GameRankingManager::stopAutoUpdate() {
    m_isAutoUpdating = false;
    m_cycleStep = eCycleStep::Check;
    m_autoResumeAt = 0.0;
}

void GameRankingManager::update() {
    if (!m_isAutoUpdating) return;
    const Engine::DateTime now = Engine::TrustedClock::utcNow();
    // The count-downs are sent before the pause check, so they keep running during the pause. They
    // turn negative once a deadline has passed and no read is in progress.
    onResetRemainTime.invoke(m_isFetchingResetTime ? Engine::TimeSpan() : m_resetTime - now);
    onRefreshRemainTime.invoke(m_isFetchingRankingDatas ? Engine::TimeSpan() : m_refreshTime - now);

    const double realtime = Engine::Time::realtimeSinceStartup();
    if (realtime < m_autoResumeAt) return;
    Engine::Ref<GameRankingManager> self(this);
    // A break leaves only the switch, so a ready cycle with nothing due runs Check, Reset and
    // Refresh in one frame; a return ends the frame's work.
    for (;;) {
        switch (m_cycleStep) {
            case eCycleStep::Check:
                // Not ready delays the cycle by a frame; the checks below still run after it.
                m_cycleStep = eCycleStep::Reset;
                m_cycleNow = now;
                if (!canUpdate()) return;
                break;
            case eCycleStep::Reset:
                // The next step is set before the fetch, so after the pause the cycle goes on with
                // Refresh instead of asking for the close time again.
                m_cycleStep = eCycleStep::Refresh;
                if (!m_isFetchingResetTime && m_resetTime < m_cycleNow) {
                    fetchResetTime([self](bool ok) {
                        Corvex::Console::trace(Corvex::FormatArg("랭킹 종료 시간 자동 변경됨 초기화"));
                        GameRankingManager* me = self.get();
                        if (ok && me)
                            me->fetchRanking([](bool) { Corvex::Console::trace(Corvex::FormatArg("랭킹 자동 갱신 됨")); });
                    });
                    // While the known close time is still in the past this step would be due in
                    // each cycle; the pause spaces the requests out.
                    m_autoResumeAt = realtime + AutoFetchPauseSeconds;
                    return;
                }
                break;
            case eCycleStep::Refresh:
                m_cycleStep = eCycleStep::Check;
                if (!m_isFetchingRankingDatas && m_refreshTime < m_cycleNow) {
                    // Moved on before the reply, so a failed read also waits for the next
                    // interval: a cycle time of 12:00 with an interval of 10 gives 12:10.
                    m_refreshTime = m_cycleNow + Engine::TimeSpan::fromMinutes(m_refreshInterval);
                    fetchRanking([](bool) { Corvex::Console::trace(Corvex::FormatArg("랭킹 자동 갱신 됨")); });
                    m_autoResumeAt = realtime + AutoFetchPauseSeconds;
                }
                return;  // the frame between cycles
        }
    }
}
