#pragma once
// The game's side of the season ranking: brought up by the logo scene (the season's close time kept in the
// preferences, the refresh interval and the rod level the ranking opens at, the ranking database client
// started and the close time read once it is up), and the estimate of a player's place before the ranking
// server placed them.
#include <functional>

#include "Corvex/Pattern/MonoSingleton.h"
#include "Engine/Core/Signal.h"
#include "Engine/Time/DateTime.h"

class GameRankingManager : public Corvex::MonoSingleton<GameRankingManager> {
public:
    static constexpr const char* ResetTimeKey = "pvp_ranking_reset_time";

    void initialize();
    // Clears the player's season fields and the fetched flags.
    void reset();
    // Reads the season's close time; a changed one is stored and clears the player's season fields.
    void fetchResetTime(std::function<void(bool)> callback);

    bool isInitialized() const { return m_isInitialized; }
    bool isFetchedResetTime() const { return m_isFetchedResetTime; }
    bool isFetchedRankingDatas() const { return m_isFetchedRankingDatas; }
    void setFetchedResetTime(bool fetched) { m_isFetchedResetTime = fetched; }
    void setFetchedRankingDatas(bool fetched) { m_isFetchedRankingDatas = fetched; }
    Engine::DateTime resetTime() const { return m_resetTime; }
    Engine::DateTime refreshTime() const { return m_refreshTime; }
    int refreshInterval() const { return m_refreshInterval; }
    int rankingOpenRodLevel() const { return m_rankingOpenRodLevel; }

    // The season changed and the player's season fields were cleared.
    Engine::Signal<> onReset;

    // With a target of 0 the current rank. Otherwise walks the UserRanking rows in order: a band that holds
    // the current rank keeps it; the first band whose ratio range (minRatio, maxRatio] holds
    // (target - score) / target gives a random rank inside the band (both ends); no band keeps the rank.
    static int getFakeRank(int curRank, int curScore, int targetScore);

private:
    int m_refreshInterval = 0;
    int m_rankingOpenRodLevel = 0;
    bool m_isFetchingResetTime = false;
    bool m_isFetchedResetTime = false;
    bool m_isFetchedRankingDatas = false;
    bool m_isInitialized = false;
    Engine::DateTime m_resetTime = Engine::DateTime::fromUnixMilliseconds(0);
    Engine::DateTime m_refreshTime = Engine::DateTime::fromUnixMilliseconds(0);
};
