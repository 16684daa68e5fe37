#pragma once
// What the screens reach of the aquarium and hatchery scenes: the scene's map manager. The scene switcher
// hands the current scene out as one (GameSceneManager::tryGetCurrentScene).
class MapManager;

class IFieldScene {
public:
    virtual ~IFieldScene() = default;
    // None while it is not set.
    virtual MapManager* mapMgr() const = 0;
    // The board of the in-scene ad: at its place, or out of the way (the aquarium's decoration mode).
    virtual void setActiveImmersiveBoard(bool active) { (void)active; }
};
