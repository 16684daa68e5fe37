#pragma once
// The one real-time session of a friend match. It joins the service's session lobby, creates a session named
// after a free room number or joins the one the friend typed, spawns the networked match objects, polls them
// once per frame to drive the matchmaking steps and hands every happening to onResult as an INetResult.
// The SendC_ commands are what the match windows, the HUD and the match players call; outside a match they
// do nothing.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Signal.h"
#include "Engine/Net/IMatchRunnerCallbacks.h"
#include "Engine/Time/DateTime.h"
#include "Kesh/Network/Tidecrest/MatchDataTypes.h"
#include "Kesh/Network/Tidecrest/NetResultCallback.h"

namespace Engine {
class MatchRunner;
}

namespace Kesh::Network::Tidecrest {

class GameController;
class PlayerData;

class NetManager : public Engine::Component, public Engine::IMatchRunnerCallbacks {
public:
    enum class State : int32_t {
        Invalid = 0,
        CreateRoomFriend = 1,
        JoinRoomFriend = 2,
        MatchStart = 3,
        MatchEnd = 4,
        AllStartGame = 5,
        MapLoaded = 6,
    };

    struct NetStartArgs {
        int roomNumber = 0;
        int mapId = 0;
        std::string nickName;
        int iconId = 0, frameId = 0, avatarId = 0, costumeId = 0, boatId = 0, rodId = 0, reelId = 0,
            fishLineId = 0, defaultBaitId = 0, userGradeId = 0, win = 0, lose = 0;
        std::map<int, int> equipItems;
    };

    static constexpr const char* SessionTypeKey = "t";
    static constexpr int SessionTypeFriend = -1;
    static constexpr const char* SessionMapIdKey = "m";
    // Tries at a free room number when the service says another client took the one picked.
    static constexpr int kCreateAttempts = 8;

    // The manager, built first (with "not init, auto init") when there is none.
    static NetManager* instance();
    static NetManager* Init();
    // A manager on an object of its own that is not the instance (a second client in one process: tests).
    static NetManager* create();
    // The manager whose runner this is (the instance when the runner has none).
    static NetManager* forRunner(const Engine::MatchRunner* runner);

    bool isMaster() const;
    bool isShutDown() const;
    GameController* gameController() const;
    State state() const { return m_state; }
    Engine::MatchRunner* runner() const { return m_networkRunner.get(); }
    const NetStartArgs& netStartArgs() const { return m_netStartArgs; }

    void SetAppPauseDisconnectTimeOut(bool enable, float timeOut);
    Engine::PlayerRef GetOpponetPlayer() const;

    // The player's side of the room: create reads `mapId` (the room number is drawn), join reads `roomNumber`.
    void SendC_CreateFriendRoom(NetStartArgs args);
    void SendC_JoinFriendRoom(NetStartArgs args);
    void SendC_JoinPlayerStartGame();
    void SendC_MasterPlayerStartGame(float gamePlayTime);
    void SendC_MapLoaded();
    // Raised for every equipment command (category, item id) before it goes to the match, also when there is
    // no match to take it (a bot match): what the player's side told the opponent.
    Engine::Signal<int, int> onEquipItemSent;
    void SendC_EquipItem(int category, int itemId);
    void SendC_UpgradeItem(int rodId, int reelId, int fishLineId);
    void SendC_CastStart();
    void SendC_CastEnd();
    void SendC_CatchFishPopup(CatchFishPopupSelect select);
    void SendC_CatchFish(int fishId, int fishScore);
    void SendC_Chat(int emoId);
    void SendC_ShutDown();

    // Hooks of the networked objects.
    void OnSpawnedGameController(GameController* gameController);
    void OnSpawnMePlayerData(GameController* controller);

    // The friend-room numbers among listed sessions ("t" = -1), ascending.
    static std::vector<int> collectUsedRoomNumbers(const std::vector<Engine::MatchProtocol::SessionEntry>& list);
    // A uniformly random free number from 1000 to 1999; none when all are taken.
    static std::optional<int> GetRandomNumber(const std::vector<int>& used);

    NetResultCallback onResult;

    void awake() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    // Runner callbacks.
    void onConnectedToServer(Engine::MatchRunner& runner) override;
    void onDisconnectedFromServer(Engine::MatchRunner& runner) override;
    void onSessionListUpdated(Engine::MatchRunner& runner,
                              const std::vector<Engine::MatchProtocol::SessionEntry>& list) override;
    void onPlayerJoined(Engine::MatchRunner& runner, Engine::PlayerRef player) override;
    void onPlayerLeft(Engine::MatchRunner& runner, Engine::PlayerRef player) override;
    void onShutdown(Engine::MatchRunner& runner, Engine::ShutdownReason reason) override;

private:
    void AddRunner();
    void startLobby(State state);
    void SpawnPlayer(const NetStartArgs& args, bool isMaster);
    void raise(const std::shared_ptr<INetResult>& result);
    void shutdownRunner();
    int sessionMapId() const;
    PlayerData* mePlayer() const;
    PlayerData* opponetPlayer() const;

    static Engine::Routine coJoinLobby(Engine::Ref<NetManager> self, bool creating);
    static Engine::Routine coCreateRoomAsync(Engine::Ref<NetManager> self, int roomNumber, int mapId);
    static Engine::Routine coJoinRoomAsync(Engine::Ref<NetManager> self, std::string roomName);

    static Engine::Ref<NetManager> s_instance;

    Engine::Ref<Engine::MatchRunner> m_networkRunner;
    Engine::SignalConnection m_runnerReports;  // this manager hears m_networkRunner while it lives
    State m_state = State::Invalid;
    NetStartArgs m_netStartArgs;
    Engine::Ref<GameController> m_gameController;
    bool m_appPause = false;
    bool m_appPauseDisconnectEnable = false;
    float m_appPauseDisconnectTime = 10.0f;
    Engine::DateTime m_appPauseStartTime;
    // Each create or join attempt starts its session once, whatever number of list reports come.
    bool m_sessionStartRequested = false;
    std::vector<int> m_usedRoomNumbers;
};

}  // namespace Kesh::Network::Tidecrest
