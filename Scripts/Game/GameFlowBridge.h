#pragma once
// The player model's way into the game flow (IGameFlow): the current game and its HUD through GameManager,
// the pools through GamePoolManager. GameManager installs one in GameServices when it is created and takes
// it out when it goes.
#include "Scripts/Services/IGameFlow.h"

class GameFlowBridge final : public IGameFlow, public IGameHud {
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
    ISingleGame* currentSingleGame() override;
    void keepSingleGamePlace() override;
    void startFlowRoutine(Engine::Routine routine) override;
    IMainPanelUI* currentGameHud() override;
};
