#pragma once
// Hands the tutorial manager to the parts of the game that start steps or wait while one runs: the single
// game's idle case, the fishing controllers and the catch-result window, the chest pick-up and the back key.
// Called once at start-up, after the game-flow bindings (it keeps what they installed).
void installTutorialBindings();
