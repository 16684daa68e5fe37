#pragma once
// The "SingleGame" scene: camera, light, day, title camera point, port area, the single game with its HUD
// root, the story-dialog layer and the scene's UI root.
void registerSingleGameScene();
