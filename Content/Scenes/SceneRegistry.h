#pragma once
// Registers every scene of the game with the engine (called once at start-up).
void registerScenes();
