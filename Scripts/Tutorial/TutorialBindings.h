#pragma once
// Hands the tutorial manager to the parts of the game that start steps or wait while one runs: the single
// game's idle case, the fishing controllers and the catch-result window, the chest pick-up and the back key.
// Called once at start-up, after the game-flow bindings.
void installTutorialBindings();

// The back key's part of it: a running step keeps the back key from the windows (an IBackKeyHold). Installed
// again on each call; the game's reset takes it out until the next call.
void installTutorialBackKeyHold();
