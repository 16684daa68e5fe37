#pragma once
// The game's one reset of process-wide state: the framework's (Corvex/ProcessState.h, which calls the
// engine's; see Engine/ProcessState.h for what is kept and the rule for frame hooks), then the game's own
// list (Scripts/Game/GameProcessState.cpp). Services installed through ScopedService are left to their
// installers, which remove themselves. The player model (`User`) is marked uninitialised, so the next boot
// brings it to its defaults and restarts its routines; the tables stay loaded (loading them again is a clean
// reload).
void resetGameProcessState();
