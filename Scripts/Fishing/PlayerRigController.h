#pragma once
// What the boat rig needs of the fishing controller driving it. The controllers implement it on their
// scene component; the rig keeps it by a Ref to that component, so a destroyed controller reads as none.
#include "Scripts/Constant/GameEnums.h"

class Player;

class PlayerRigController {
public:
    virtual ~PlayerRigController() = default;

    virtual void attachPlayer(Player* player) = 0;
    virtual void detachPlayer() = 0;

    // From the controller's status.
    virtual float boatSpeed() const = 0;
    virtual float boatMoveLimit() const = 0;
    virtual float mapMoveLimit() const = 0;
    virtual eSizeType curBaitSize() const = 0;
    virtual ePlayer playerType() const = 0;

    virtual bool hasEquipItem(eAbilityType type) const = 0;
    virtual void setActiveEquipItemEffect(bool active, eAbilityType type) = 0;
};
