#pragma once
// The game mode of the "SingleGame" scene: the player alone on a normal map or the event map. It makes the
// controller and the boat rig, puts the map and the day on screen, runs them every frame in a fixed order
// (state machine, controller, rig, map, back key; after the frame the camera, then the map's parallax; on
// each physics step the rig) and runs the small state machine between the scene's start and play: Init,
// then Cartoon and Intro on the first entry after launch, then Idle.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Corvex/Pattern/StateArgs.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Game/FishingGameBase.h"
#include "Scripts/Game/IGamePlayer.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Game/SingleGameStateMachine.h"

class DayController;
class Player;
class PlayerControllerBase;
class PortAreaTrigger;
class UISingleGame;
namespace Engine {
class Transform;
}

class SingleGame : public FishingGameBase, public IGamePlayer, public IFishingGame, public ISingleGame {
public:
    using FishingGameBase::Dispose;
    static constexpr const char* kControllerPath = "PlayerController/SinglePlayerController";

    SingleGame();

    void awake() override;
    void update() override;
    void lateUpdate() override;
    void fixedUpdate() override;
    void onApplicationPause(bool pause) override;

    void initialize(eGameType gameType) override;
    void setStateCase(SingleGameStateMachine::eCase state, const Corvex::StateArgs& args = {});
    int getCurStateCase() const { return m_stateMachine->curType(); }
    SingleGameStateMachine& stateMachine() const { return *m_stateMachine; }

    // IGamePlayer
    Player* createPlayer() override;

    void checkThenShowAdsByExitAquarium();
    void updatePhysicsInterpolate();

    DayController* dayController() const;
    Engine::Transform* titleCameraDummy() const;
    PortAreaTrigger* portAreaTrigger() const;
    Player* player() const;
    Engine::Component* playerControllerComponent() const;
    UISingleGame* uiSingleGame() const;
    // The controller's state (its own numbering); None (0) without a controller.
    int controllerState() const;
    void setControllerState(int state);
    // The fish of the controller's current fishing result; 0 without one.
    int resultFishId() const override;

    // IFishingGame
    eGameType gameType() const override { return GameBase::gameType(); }
    IPlayerController* getPlayerController() override;
    bool isNetworkGamePlayer() const override { return false; }
    IPlayerController* getPlayerController(const std::string&) override { return getPlayerController(); }
    bool setSingleGameState(int state, const std::vector<std::any>& args) override;
    IMainPanelUI* ui() override;
    void checkAndShowFishMarkers() override {}
    MapManager* fieldMapManager() override;
    CameraController* fieldCamera() override;

    bool isPauseSummonTime = false;

    // Set on the scene object.
    Engine::Ref<DayController> m_daycontroller;
    Engine::Ref<Engine::Transform> m_titleCameraDummy;
    Engine::Ref<PortAreaTrigger> m_portAreaTrigger;

protected:
    void Dispose(bool disposing) override;
    Engine::Component* playerController() override;
    Engine::Object* instantiatePlayerController(const std::string& path) override;

private:
    void createPlayers();
    void checkBackKey();

    std::unique_ptr<SingleGameStateMachine> m_stateMachine;
    Engine::Ref<Player> m_player;
    Engine::Ref<PlayerControllerBase> m_playerController;
};
