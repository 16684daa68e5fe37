#pragma once
// The scene the game opens with, and the other scenes of start-up and reload.
inline constexpr const char* kStartSceneName = "Start";

// "Start", "Logo", "LoadData", "MapEditor" and "AppTracker".
void registerStartScene();
// The logo scene's objects (tests wrap it).
void buildLogoScene();
