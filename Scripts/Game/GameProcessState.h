#pragma once
// The game's one reset of process-wide state: the framework's (Corvex/ProcessState.h, which calls the
// engine's; see Engine/ProcessState.h for what is kept and the rule for frame hooks), then the game's own
// list (Scripts/Game/GameProcessState.cpp). Services installed through ScopedService are left to their
// installers, which remove themselves. The player model (`User`) is marked uninitialised, so the next boot
// brings it to its defaults and restarts its routines; the tables stay loaded (loading them again is a clean
// reload).
//
// Reset here: the cipher keys, the remote config, analytics, the fishing assets, the game manager's
// notification and pause modules, the table manager's rod-level source, the HUD's idle query; and, through
// gameProcessResetting(), what the bindings installed: the content's (the single game's parts, the scene
// changes' and the reload scene's ILoadingFlow, the consent scene's IAppTrackerFlow, the loading screen's
// back-key hold) and the tutorial's back-key hold. Kept on purpose: the loaded tables, and the services scene
// objects installed (they went with their objects) or that are installed once per process (the game flow's
// installer).
#include "Engine/Core/Signal.h"

void resetGameProcessState();

// Raised by resetGameProcessState after its list, for parts above this folder that the list cannot name:
// each connects once where it lives (a static connection) and clears what it installed.
Engine::Signal<>& gameProcessResetting();
