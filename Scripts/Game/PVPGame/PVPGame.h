#pragma once
// The game mode of the "PVPGame" scene: a match on a PVP map between the local player and a friend or the
// built-in bot. It activates the flow controller of the room (bot or real), builds both boats with their
// player controllers, shows the map and the day, and once the scene's loading screen is gone starts the
// flow. Each frame: every rig (own, then opponent), then the map, with the player controllers updated by
// the engine as scene components; after the frame the camera, then the map; on each physics step every rig.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Fishing/PlayerInitData.h"
#include "Scripts/Game/FishingGameBase.h"
#include "Scripts/Game/IGamePlayer.h"
#include "Scripts/Game/INetworkGamePlayer.h"
#include "Scripts/Services/IGameFlow.h"

class BotPVPGameController;
class DayController;
class PlayerControllerBase;
class PVPGameController;
class Player;
struct LocalPVPRoom;
namespace Engine {
class Transform;
}

class PVPGame : public FishingGameBase, public IGamePlayer, public INetworkGamePlayer, public IFishingGame {
public:
    using FishingGameBase::Dispose;
    using IGamePlayer::getPlayerController;
    using INetworkGamePlayer::getPlayerController;
    static constexpr const char* kOwnControllerPath = "PlayerController/PVPOwnPlayerController";
    static constexpr const char* kOpponentControllerPath = "PlayerController/PVPOpponentPlayerController";

    void awake() override;
    void update() override;
    void lateUpdate() override;
    void fixedUpdate() override;

    void initialize(eGameType gameType) override;
    // IGamePlayer: a new rig at the origin.
    Player* createPlayer() override;
    PlayerInitData createPlayerInitData(const PlayerControllerBase& controller) const;

    // The flow controller the room uses: the real one when it is active, else the bot one.
    PVPGameController* activeGameController() const;
    BotPVPGameController* botGameController() const;
    PVPGameController* realGameController() const;
    DayController* dayController() const;
    // In the order they were added: own, then opponent.
    std::vector<PlayerControllerBase*> playerControllerList() const;
    // By user id: the own side first, so an opponent sending the own id never reaches the own boat's twin.
    PlayerControllerBase* playerControllerOf(const std::string& userId) const;
    Player* playerOf(const std::string& userId) const;
    // By side: what the match flow and the HUD use.
    PlayerControllerBase* playerControllerOf(ePlayer side) const;
    Player* playerOf(ePlayer side) const;
    class UIPVPGame* uiPVPGame() const;
    // Back to the single game with the player's map music.
    void loadSingleGameScene();

    // IFishingGame: the own controller receives the player model's messages.
    eGameType gameType() const override { return GameBase::gameType(); }
    IPlayerController* getPlayerController() override;
    bool isNetworkGamePlayer() const override { return true; }
    IPlayerController* getPlayerController(const std::string& userId) override;
    IPlayerController* getPlayerControllerBySide(ePlayer side) override;
    bool setSingleGameState(int, const std::vector<std::any>&) override { return false; }
    IMainPanelUI* ui() override;
    void checkAndShowFishMarkers() override {}
    IPVPMatchFlow* activeMatchFlow() override;
    MapManager* fieldMapManager() override;
    CameraController* fieldCamera() override;

    // Set on the scene object.
    Engine::Ref<DayController> m_dayController;
    Engine::Ref<BotPVPGameController> m_botGameController;
    Engine::Ref<PVPGameController> m_realGameController;
    Engine::Ref<Engine::Transform> m_ownSpawnPoint;
    Engine::Ref<Engine::Transform> m_opponentSpawnPoint;

protected:
    void Dispose(bool disposing) override;
    Engine::Component* playerController() override;
    Engine::Object* instantiatePlayerController(const std::string& path) override;
    Engine::Component* playerController(const std::string& userId) override;

private:
    void initializeGameController(const LocalPVPRoom& room);
    void initializePlayers(const LocalPVPRoom& room);
    void initializeMap(int mapId);
    void initializeDay(int mapId);

    // Keyed by side, never by the ids the players bring: a friend may send a nickname equal to the own id.
    std::vector<std::pair<ePlayer, Engine::Ref<Player>>> m_players;
    std::vector<std::pair<ePlayer, Engine::Ref<PlayerControllerBase>>> m_playerControllers;
    std::string m_ownUserId;
    std::string m_opponentUserId;
    bool m_waitFlowStart = false;
};
