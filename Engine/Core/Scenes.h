#pragma once
// Scenes by name. A scene is a registered builder that creates its root objects; loading one destroys every
// object of the loaded scene except those marked to survive (Object::dontDestroyOnLoad), runs the builder
// with awake deferred until it returns, then tells the scene-loaded listeners. A load asked for during a
// frame happens in that frame's destroy flush; outside a frame it happens at once.
#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/AsyncOperation.h"

namespace Engine {

class Scenes {
public:
    using Builder = std::function<void()>;
    using LoadedListener = std::function<void(const std::string& sceneName)>;

    static void registerScene(const std::string& name, Builder builder);
    static bool hasScene(const std::string& name);

    // False (and an error log) for a scene that was never registered.
    static bool loadScene(const std::string& name);
    // Progress rises over the next frames, then the scene switches in a destroy flush and the operation is
    // done. None (and an error log) for an unknown scene.
    static std::optional<AsyncOperation> loadSceneAsync(const std::string& name);
    // Frames an asynchronous load spends before it switches (progress steps of 0.9 / frames).
    static void setAsyncLoadFrames(int frames);

    // Name of the scene new objects go to ("" before any load).
    static const std::string& activeScene();
    // A load was asked for and its scene has not been built yet.
    static bool isLoading();

    static int addLoadedListener(LoadedListener listener);
    static void removeLoadedListener(int id);

    // Releases cached resources that nothing uses any more; done on the next frame.
    static AsyncOperation unloadUnusedResources();
    // What releasing means: added by the resource caches.
    static int addUnloadHandler(std::function<void()> handler);
    static void removeUnloadHandler(int id);

    // Forgets the active scene name and pending loads; registrations and listeners stay (engine reset).
    static void resetState();
};

}  // namespace Engine
