#pragma once
// The game's side of the season ranking: brought up by the logo scene (the season's close time kept in the
// preferences, the refresh interval and the rod level the ranking opens at, the ranking database client
// started and the close time read once it is up), the season's top list and the player's place in it, the
// match scores sent as new season bests, and the count-downs and refreshes of the open ranking window.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Core/Signal.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"
#include "Kesh/Ranking/RankingUserScore.h"
#include "Scripts/Services/IGameRanking.h"

class GameRankingManager : public Corvex::MonoSingleton<GameRankingManager>, public IGameRanking {
public:
    // The ranking window reaches the front-end through ServiceSlot<IGameRanking> while this one lives.
    void onCreated() override;
    void onDestroyed() override;
    void onQuit() override;

    static constexpr const char* ResetTimeKey = "pvp_ranking_reset_time";

    void initialize();
    // Clears the player's season fields and the fetched flags.
    void reset();
    // Reads the season's close time; a changed one is stored and clears the player's season fields.
    // The new close time and the cleared fields are saved together.
    void fetchResetTime(std::function<void(bool)> callback) override;
    // Reads the top list and places the player by their own entry, or estimates the place below the list.
    void fetchRanking(std::function<void(bool)> callback) override;
    // A match score: the close time is read first, so a new season's best is judged against the cleared
    // fields. A new best is kept in the profile; it is sent when the read succeeded and it is at most
    // MaxSentScore, and otherwise kept pending and sent after the next successful read of the close time.
    void setScore(int newScore, int mapId);
    // The ranking window's count-downs and refreshes, run once a frame between these two calls.
    void startAutoUpdate() override;
    void stopAutoUpdate() override;
    bool isAutoUpdating() const { return m_isAutoUpdating; }
    bool canUpdate() const;
    // The first listed entry of the player with this id (entries carry the ranking client's entryId of it).
    std::optional<Kesh::Ranking::Tidecrest::RankingUserScore> tryGetTopRank(const std::string& userId) const;
    const std::vector<Kesh::Ranking::Tidecrest::RankingUserScore>& topRankDatas() const override {
        return m_topRankDatas;
    }
    // A best not yet sent (a failed close-time read); 0 when none.
    int pendingScore() const { return m_pendingScore; }

    bool isInitialized() const { return m_isInitialized; }
    bool isFetchedResetTime() const override { return m_isFetchedResetTime; }
    bool isFetchedRankingDatas() const override { return m_isFetchedRankingDatas; }
    void setFetchedResetTime(bool fetched) override { m_isFetchedResetTime = fetched; }
    void setFetchedRankingDatas(bool fetched) override { m_isFetchedRankingDatas = fetched; }
    Engine::DateTime resetTime() const { return m_resetTime; }
    Engine::DateTime refreshTime() const { return m_refreshTime; }
    int refreshInterval() const { return m_refreshInterval; }
    int rankingOpenRodLevel() const { return m_rankingOpenRodLevel; }

    // The season changed and the player's season fields were cleared.
    Engine::Signal<> onReset;
    // Time left until the season closes, every frame while auto-updating (zero while the close time is read).
    Engine::Signal<Engine::TimeSpan> onResetRemainTime;
    // A new top list arrived.
    Engine::Signal<> onRefresh;
    // Time left until the next refresh, every frame while auto-updating (zero while the list is read).
    Engine::Signal<Engine::TimeSpan> onRefreshRemainTime;
    Engine::Signal<>& resetSignal() override { return onReset; }
    Engine::Signal<Engine::TimeSpan>& resetRemainTimeSignal() override { return onResetRemainTime; }
    Engine::Signal<>& refreshSignal() override { return onRefresh; }
    Engine::Signal<Engine::TimeSpan>& refreshRemainTimeSignal() override { return onRefreshRemainTime; }

    static constexpr int MaxSentScore = 2999999;
    // The real-time pause after an automatic read.
    static constexpr double AutoFetchPauseSeconds = 60.0;

    void update() override;

    // With a target of 0 the current rank. Otherwise walks the UserRanking rows in order: a band that holds
    // the current rank keeps it; the first band whose ratio range (minRatio, maxRatio] holds
    // (target - score) / target gives a random rank inside the band (both ends); no band keeps the rank.
    static int getFakeRank(int curRank, int curScore, int targetScore);

private:
    void applyCloseTime(Engine::DateTime closeTime, int64_t closeTimeMs);
    void submit(int score, int mapId);

    ScopedService<IGameRanking> m_installed;
    std::vector<Kesh::Ranking::Tidecrest::RankingUserScore> m_topRankDatas;
    bool m_isFetchingRankingDatas = false;
    bool m_isAutoUpdating = false;
    enum class eCycleStep { Check, Reset, Refresh };
    eCycleStep m_cycleStep = eCycleStep::Check;
    Engine::DateTime m_cycleNow;
    double m_autoResumeAt = 0.0;  // real time the update cycle waits for
    int m_pendingScore = 0;
    int m_pendingMapId = 0;
    int m_refreshInterval = 0;
    int m_rankingOpenRodLevel = 0;
    bool m_isFetchingResetTime = false;
    bool m_isFetchedResetTime = false;
    bool m_isFetchedRankingDatas = false;
    bool m_isInitialized = false;
    Engine::DateTime m_resetTime = Engine::DateTime::fromUnixMilliseconds(0);
    Engine::DateTime m_refreshTime = Engine::DateTime::fromUnixMilliseconds(0);
};
