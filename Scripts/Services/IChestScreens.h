#pragma once
// What a picked-up chest reaches of the screens built above the fishing play: the tutorial's chest step and
// the single-game HUD's chest row with its fly-in. Each is installed in the registry by its owner
// (ServiceSlot<IChestTutorial>, ServiceSlot<IChestRow>); while one is not installed, the chest shows nothing
// there.
#include "Engine/Math/Vector3.h"
#include "Scripts/Constant/GameEnums.h"

// The tutorial manager: runs the step unless it is done (not forced).
class IChestTutorial {
public:
    virtual ~IChestTutorial() = default;
    virtual void runTutorial(eTutorial step) = 0;
};

// The single-game HUD's chest row (UIPlayChestNotificator).
class IChestRow {
public:
    virtual ~IChestRow() = default;
    // Adds the item (the chest's uid in the player's list, its chest id) and runs its fly-in from the world
    // position. False when the current UI is not the single-game HUD.
    virtual bool addChestRowItem(int chestUid, int chestId, Engine::Vector3 from) = 0;
};
