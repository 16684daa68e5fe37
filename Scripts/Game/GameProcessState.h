#pragma once
// The game's one reset of process-wide state: the framework's (Corvex/ProcessState.h, which calls the
// engine's; see Engine/ProcessState.h for what is kept and the rule for frame hooks), then the game's own
// list (Scripts/Game/GameProcessState.cpp). Services installed through ScopedService are left to their
// installers, which remove themselves. The player model (`User`) and the tables stay: `User::initialize`
// brings the player back to its defaults and loading the tables again is a clean reload.
void resetGameProcessState();
