#pragma once
// What the single game needs of its fishing controller and of the map manager, reached through one set of
// calls the game installs at start-up (Content/Scenes binds the real ones). Without a controller the rig is
// built from the player's equipped boat, crew and costume; without a map the scene shows its day only.
#include <functional>

#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Fishing/PlayerInitData.h"
#include "Scripts/Services/eGameType.h"

class SingleGame;
namespace Engine {
class Component;
}

struct SingleGameParts {
    // The controller: made from its template and initialised for the local player; none without one.
    std::function<Engine::Component*(SingleGame& game)> createController;
    std::function<void(Engine::Component* controller)> updateController;
    std::function<int(const Engine::Component* controller)> controllerState;
    std::function<void(Engine::Component* controller, int state)> setControllerState;
    std::function<void(Engine::Component* controller, eAbilityType type)> updateEquipItemEffect;
    // The boat, crew and costume the controller's status names.
    std::function<PlayerInitData(const Engine::Component* controller)> rigData;
    // The fish of the controller's current fishing result (0: none).
    std::function<int(const Engine::Component* controller)> resultFishId;
    std::function<void(Engine::Component* controller)> disposeController;

    // The scene's map manager: the map of the game type, and its two frame steps.
    std::function<void(SingleGame& game, eGameType gameType)> setMap;
    std::function<void(SingleGame& game)> mapUpdate;
    std::function<void(SingleGame& game)> mapLateUpdate;
    // The summon timer's resume on a return from the aquarium or hatchery.
    std::function<void()> resumeSummonTime;
    // The opening comic: calls onDone when the player has seen it (none: at once).
    std::function<void(SingleGame& game, std::function<void()> onDone)> playCartoon;
    // Whether a tutorial step runs; runs tutorial step 1 (not forced).
    std::function<bool()> isTutorialRunning;
    std::function<void()> runFirstTutorial;

    // Told each time the single game reaches Idle.
    std::function<void(SingleGame& game)> onIdle;

    static void install(SingleGameParts parts);
    static const SingleGameParts& current();
};

// The controller states the single game reads (the controller's own numbering).
enum class eSingleControllerState : int { None = 0, Idle = 1, Casting = 4, Reeling = 5 };
