#pragma once
// The player model's way into the game flow (IGameFlow): the current game and its HUD through GameManager,
// the pools through GamePoolManager. GameManager installs one in GameServices when it is created and takes
// it out when it goes, and with it the single game's session (ISingleGameSession).
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Services/IPVPRoomKeeper.h"
#include "Scripts/Services/ISingleGameSession.h"

class GameFlowBridge final : public IGameFlow, public ISingleGameSession, public IGameHud, public IPVPRoomKeeper {
public:
    IFishingGame* currentFishingGame() override;
    eGameType gameType() const override;
    bool canAddtionalMove() const override;
    void setCanAddtionalMove(bool value) override;
    // The scene UIs come with the scenes; none until then.
    IMainPanelUI* currentSceneUI(std::string_view sceneName) override;
    IChestNotificator* currentChestNotificator() override;
    Engine::Object* popPool(std::string_view poolName) override;
    void pushPool(Engine::Object* object) override;
    std::optional<PVPRoomPlayers> localPVPRoom() override;
    const LocalPVPRoom* currentLocalPVPRoom() override;

    // The single game's counts and popup chains, kept by GameManager.
    void countFishingSuccess() override;
    void countFishingFailure(bool byPower) override;
    int fishingFailedCount() const override;
    int fishingFailedCountByPower() const override;
    void resetFishingFailedCountByPower() override;
    bool playPlayerIdlePopupSequence() override;
    bool playEventMapPopupSequence() override;
    // On the fishing field of the current game's map manager; without one only the sound plays.
    bool endSummonOnField(int summonTableId) override;
    ISingleGame* currentSingleGame() override;
    void keepSingleGamePlace() override;
    void startFlowRoutine(Engine::Routine routine) override;
    IMainPanelUI* currentGameHud() override;

    // The room windows' keeper: GameNetManager's room and queues.
    LocalPVPRoom& createLocalPVPRoom() override;
    void removeLocalPVPRoom() override;
    LocalPVPRoom* room() override;
    void clearQueues() override;
    std::optional<Kesh::Network::Tidecrest::ErrorReason> takeShutDown() override;
    bool takePlayerLeft() override;
};
