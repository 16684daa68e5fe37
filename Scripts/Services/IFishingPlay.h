#pragma once
// What the player model reaches of the running fishing game: the controller of a player, its hook and the
// fish on it. Fishing play implements these; the game messages use them inside one call and keep nothing.
#include <any>
#include <vector>

#include "Scripts/Constant/GameEnums.h"

namespace Engine {
class Object;
}

// A fish on the field.
class IFieldFish {
public:
    virtual ~IFieldFish() = default;
    virtual int uid() const = 0;
    // Back to its patrol, hidden.
    virtual void reset() = 0;
    // Reset, and unless it is a summon fish, reappearance after its respawn time.
    virtual void reserveRespawn() = 0;
    // The pooled object of the fish.
    virtual Engine::Object* object() = 0;
};

class IPlayerHook {
public:
    virtual ~IPlayerHook() = default;
    // None when nothing hangs on the hook.
    virtual IFieldFish* hangedFish() = 0;
    virtual void unhang() = 0;
    virtual void setColorBySizeType(eSizeType type) = 0;
};

// One player's fishing controller.
class IPlayerController {
public:
    virtual ~IPlayerController() = default;
    virtual void updateEquipItemEffect(eAbilityType type) = 0;
    virtual void updateEquipItem(eAbilityType type, int itemId) = 0;
    virtual void updateItem(int itemId, int itemCount) = 0;
    virtual void updateMoveLimit() = 0;
    virtual void changeBoat(int boatId) = 0;
    virtual void changeCrew(int crewId) = 0;
    virtual void changeCostume(int costumeId) = 0;
    virtual void setPower(float power) = 0;
    virtual void setLength(float length) = 0;
    virtual void setStateCase(int state, const std::vector<std::any>& args) = 0;
    // The hook of the controller's player; none without a player.
    virtual IPlayerHook* playerHook() = 0;
};
