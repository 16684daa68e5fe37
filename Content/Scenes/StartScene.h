#pragma once
// The scene the game opens with.
inline constexpr const char* kStartSceneName = "Start";

void registerStartScene();
