#pragma once
// The game's scene switcher: the current scene controller, the current and previous scene names and the
// record the scene being entered was asked with.
#include <string>
#include <string_view>

#include "Corvex/Scene/SceneManager.h"

class GameSceneManager : public Corvex::SceneManager<GameSceneManager> {
public:
    // The current scene as a T when its name is `sceneName` and it is a T.
    template <class T>
    bool tryGetCurrentScene(std::string_view sceneName, T*& scene) const {
        scene = nullptr;
        if (!isCurrentScene(std::string(sceneName))) return false;
        scene = getCurrentScene<T>();
        return scene != nullptr;
    }

    // The scene the app was launched into (loaded by the engine, not through this manager) becomes the
    // current scene's name.
    void adoptLaunchScene(const std::string& sceneName) {
        if (currentSceneName().empty()) setCurrencyScene(sceneName);
    }
};
