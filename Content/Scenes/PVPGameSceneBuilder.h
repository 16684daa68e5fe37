#pragma once
// The "PVPGame" scene: camera, light, day, the two spawn points, both match flows, the map, the match game
// with a fishing HUD root and the scene's UI root.
void registerPVPGameScene();
