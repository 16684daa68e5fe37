#pragma once
// What the ranking window reaches of the run-long ranking front-end (GameRankingManager, installed in
// ServiceSlot<IGameRanking> while it lives): the season's top list, the reads of the close time and of the
// list with their "fetched" marks, the count-downs and refreshes run while the window is open, and the four
// notifications. While none is installed the window shows an empty season.
#include <functional>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Time/TimeSpan.h"
#include "Kesh/Ranking/RankingUserScore.h"

class IGameRanking {
public:
    virtual ~IGameRanking() = default;

    virtual const std::vector<Kesh::Ranking::Tidecrest::RankingUserScore>& topRankDatas() const = 0;
    virtual void fetchResetTime(std::function<void(bool)> callback) = 0;
    virtual void fetchRanking(std::function<void(bool)> callback) = 0;
    virtual bool isFetchedResetTime() const = 0;
    virtual bool isFetchedRankingDatas() const = 0;
    virtual void setFetchedResetTime(bool fetched) = 0;
    virtual void setFetchedRankingDatas(bool fetched) = 0;
    virtual void startAutoUpdate() = 0;
    virtual void stopAutoUpdate() = 0;

    // The season changed and the player's season fields were cleared.
    virtual Engine::Signal<>& resetSignal() = 0;
    // Time left until the season closes, every frame while auto-updating.
    virtual Engine::Signal<Engine::TimeSpan>& resetRemainTimeSignal() = 0;
    // A new top list arrived.
    virtual Engine::Signal<>& refreshSignal() = 0;
    // Time left until the next refresh, every frame while auto-updating.
    virtual Engine::Signal<Engine::TimeSpan>& refreshRemainTimeSignal() = 0;
};
