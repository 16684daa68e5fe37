#pragma once
// The match controller: spawned by the master, it lists the players' objects and runs the match clock
// through GameStart, GameInfo, GameReady, GamePlaying and GameEnd. Every client watches its state once per
// rendered frame and raises the phase and count-down events.
// Networked words: state (1), playerDataNetworkIds (9: count, then up to two ids), gameTimer (1: the target
// in session milliseconds + 1, 0 when not running), gamePlayTime (1: float bits).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Net/NetworkBehaviour.h"
#include "Engine/Net/NetworkChangeDetector.h"
#include "Engine/Net/NetworkObject.h"
#include "Kesh/Network/Tidecrest/NetResults.h"

namespace Engine {
class NetworkObject;
}

namespace Kesh::Network::Tidecrest {

class PlayerData;

class GameController : public Engine::NetworkBehaviour {
public:
    enum class State : int { Invalid = 0, GameGo = 1, GameStart = 2, GameInfo = 3, GameReady = 4, GamePlaying = 5, GameEnd = 6 };
    static constexpr size_t kWords = 12;
    static constexpr size_t kMaxPlayers = 2;

    GameController();

    size_t wordCount() const override { return kWords; }
    void defaultWords(std::span<int32_t> words) const override;
    void spawned() override;
    void render() override;
    void stateAuthorityChanged() override;

    // State authority only.
    void GameGo();
    void SetGamePlayTime(float gamePlayTime);
    void TrackNewPlayer(Engine::NetworkObject* networkObject);
    Engine::PlayerRef GetOpponetPlayer() const;
    std::string GetRemaingTimeString() const;

    // Networked state.
    State state() const;
    std::vector<uint32_t> playerDataNetworkIds() const;
    bool isTimerRunning() const;
    // Seconds left on gameTimer (0 when not running).
    float remainingSeconds() const;
    float gamePlayTime() const;

    Engine::Ref<PlayerData> me;
    Engine::Ref<PlayerData> opponet;
    // Run once at the next change of state authority.
    std::function<void()> onStateChanged;

private:
    void setState(State s);
    void setTimer(float seconds);
    bool timerExpired() const;
    void raise(const std::shared_ptr<INetResult>& result);
    template <class T>
    void raiseCountDown(const std::shared_ptr<T>& result, float remain);

    Engine::NetworkChangeDetector m_changeDetector;
    std::shared_ptr<GameInfoResult> m_gameInfoResult;
    std::shared_ptr<GameReadyResult> m_gameReadyResult;
    std::shared_ptr<GamePlayingResult> m_gamePlayingResult;
};

std::string_view gameStateName(GameController::State state);

}  // namespace Kesh::Network::Tidecrest
