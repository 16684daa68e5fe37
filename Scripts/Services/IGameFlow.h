#pragma once
// What the player model reaches of the game flow and the screens: the current fishing game with its HUD,
// the current scene's UI, the game's pools and the match room. Game flow implements IGameFlow and installs
// it in GameServices; pointers it hands out are used inside one call only.
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Services/eGameType.h"

namespace Engine {
class Object;
}
class IPlayerController;
class IPVPMatchFlow;
struct LocalPVPRoom;
class MapManager;
class CameraController;

// A HUD root or scene UI that can show and hide its main panel.
class IMainPanelUI {
public:
    virtual ~IMainPanelUI() = default;
    virtual void setActiveMainPanel(bool active, bool isFade) = 0;
    virtual void setActiveMainPanelByMove(bool active, bool isFade) { (void)active, (void)isFade; }
    virtual void setActiveMainPanelByFishing(bool active, bool isFade) { (void)active, (void)isFade; }
};

// The current fishing game.
class IFishingGame {
public:
    virtual ~IFishingGame() = default;
    virtual eGameType gameType() const = 0;
    // The game's own player controller (single and event-map games); none for other games.
    virtual IPlayerController* getPlayerController() = 0;
    // True for the match game, whose controllers are found by user id.
    virtual bool isNetworkGamePlayer() const = 0;
    virtual IPlayerController* getPlayerController(const std::string& userId) = 0;
    // The match's own or opponent controller by side (ids may collide); none outside a match.
    virtual IPlayerController* getPlayerControllerBySide(ePlayer side) {
        (void)side;
        return nullptr;
    }
    // False when the game is not the single game.
    virtual bool setSingleGameState(int state, const std::vector<std::any>& args) = 0;
    // The game's HUD root.
    virtual IMainPanelUI* ui() = 0;
    virtual void checkAndShowFishMarkers() = 0;
    // The match's flow in use (the real one when it is active, else the bot's); none outside a match.
    virtual IPVPMatchFlow* activeMatchFlow() { return nullptr; }
    // The game scene's map manager and fishing camera; none while they are not set.
    virtual MapManager* fieldMapManager() = 0;
    virtual CameraController* fieldCamera() = 0;
};

// The single game (the event-map game is one too).
class ISingleGame {
public:
    virtual ~ISingleGame() = default;
    // The fish of the controller's current fishing result; 0 without one.
    virtual int resultFishId() const = 0;
};

// The chest row of the single-game HUD.
class IChestNotificator {
public:
    virtual ~IChestNotificator() = default;
    virtual void removeItem(int chestUid) = 0;
};

struct PVPRoomPlayers {
    std::string ownUserId;
    std::string opponentUserId;
    int mapId = 0;  // the match's PVP map row
};

// The windows' way to the current game's HUD: the game manager installs it when it is made, beside whatever
// game flow answers the player model.
class IGameHud {
public:
    virtual ~IGameHud() = default;
    // The current game's UI root when it is a fishing HUD, whatever the game; none otherwise.
    virtual IMainPanelUI* currentGameHud() = 0;
};

class IGameFlow {
public:
    virtual ~IGameFlow() = default;
    // None while no game is set or the game is not a fishing game.
    virtual IFishingGame* currentFishingGame() = 0;
    virtual eGameType gameType() const = 0;
    // One boat move beyond the move limit.
    virtual bool canAddtionalMove() const = 0;
    virtual void setCanAddtionalMove(bool value) = 0;
    // The UI of the current scene when the current scene has that name; none otherwise.
    virtual IMainPanelUI* currentSceneUI(std::string_view sceneName) = 0;
    // The single-game HUD's chest row when the current game's UI is the single-game HUD.
    virtual IChestNotificator* currentChestNotificator() = 0;
    // The game's object pools by pool name.
    virtual Engine::Object* popPool(std::string_view poolName) = 0;
    virtual void pushPool(Engine::Object* object) = 0;
    // The current match's players, none outside a match.
    virtual std::optional<PVPRoomPlayers> localPVPRoom() = 0;
    // The whole record of the match being played; none outside a match.
    virtual const LocalPVPRoom* currentLocalPVPRoom() { return nullptr; }
    // A summon has run out: its fish on the current fishing game's field fade away (with the disappear sound),
    // all but a summon fish on the player's hook. False, with nothing done, while no fishing game is set.
    virtual bool endSummonOnField(int summonTableId) {
        (void)summonTableId;
        return false;
    }
    // The single game when it is the current game; none otherwise.
    virtual ISingleGame* currentSingleGame() = 0;
    // Keeps the single game's boat position and time of day for the way back from another scene; nothing
    // when the single game is not current.
    virtual void keepSingleGamePlace() = 0;
    // Runs the routine on the game manager, which outlives scenes and hidden widgets.
    virtual void startFlowRoutine(Engine::Routine routine) = 0;
};
