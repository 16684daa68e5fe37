#pragma once
// Where a picked-up chest reaches the screens that are built elsewhere: the tutorial manager's chest step
// and the single-game HUD's chest row with its fly-in. Each installs its call when it starts; until then
// nothing is shown.
#include <functional>

#include "Engine/Math/Vector3.h"
#include "Scripts/Constant/GameEnums.h"

class ChestHooks {
public:
    // TutorialManager.runTutorial(step, not forced).
    using RunTutorial = std::function<void(eTutorial step)>;
    // UIPlayChestNotificator: adds the item (chest uid in the player's list, chest id) and runs its fly-in
    // from the world position. Answers false when the current UI is not the single-game HUD.
    using AddChestRowItem = std::function<bool(int chestUid, int chestId, Engine::Vector3 from)>;

    static void install(RunTutorial runTutorial);
    static void install(AddChestRowItem addChestRowItem);
    static void runTutorial(eTutorial step);
    static bool addChestRowItem(int chestUid, int chestId, Engine::Vector3 from);
};
