#pragma once
// The "Aquarium" and "Hatchery" scenes (a camera, the map manager, the in-scene ad's board and the scene UI
// root under the windows' canvas) and the "LoadMap" pass-through scene.
void registerFieldScenes();
