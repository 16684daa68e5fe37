#pragma once
// What the single game needs of the parts bound around it: its fishing controller, the scene's map manager,
// the summon timer and the opening comic. Content/Scenes installs the real ones in the service registry
// (ServiceSlot<SingleGameParts>) at start-up. Without them the single game goes on alone: no controller (the
// rig is built from the player's equipped boat, crew and costume) and only the day on screen.
#include <functional>

#include "Scripts/Services/eGameType.h"

class PlayerControllerBase;
class SingleGame;

class SingleGameParts {
public:
    virtual ~SingleGameParts() = default;
    // Made from its template and initialised for the local player; none when it cannot be made.
    virtual PlayerControllerBase* createController(SingleGame& game) = 0;
    // The map of the game type, and the map's two frame steps.
    virtual void setMap(SingleGame& game, eGameType gameType) = 0;
    virtual void mapUpdate(SingleGame& game) = 0;
    virtual void mapLateUpdate(SingleGame& game) = 0;
    // The summon timer's resume on a return from the aquarium or hatchery.
    virtual void resumeSummonTime() = 0;
    // The opening comic: calls onDone when the player has seen it.
    virtual void playCartoon(SingleGame& game, std::function<void()> onDone) = 0;
    // Told each time the single game reaches Idle.
    virtual void onIdle(SingleGame& game) = 0;
};

// The controller states the single game reads (the controller's own numbering).
enum class eSingleControllerState : int { None = 0, Idle = 1, Casting = 4, Reeling = 5 };
