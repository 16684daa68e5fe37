#pragma once
// Every scene change but Start→Logo and MapEditor→Start: a loading screen over the game, all windows
// closed, the scene switched behind it, the screen faded out once the new scene has started. Also the small
// default indicator, and the ways out of the single game (aquarium, hatchery, another map, a match map).
// The summon timer and the ads are reached through the installed ILoadingFlow (Scripts/Services/ILoadingFlow.h).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Constant/GameEnums.h"

class GameLoadSceneData;

class LoadingHelper {
public:
    // The scene loading screen with one synchronous / asynchronous scene step; dropped while one runs.
    static void loadScene(std::string_view sceneName, std::shared_ptr<GameLoadSceneData> record,
                          const std::string& loadingText, bool allowHide);
    static void loadSceneAsync(std::string_view sceneName, std::shared_ptr<GameLoadSceneData> record,
                               const std::string& loadingText, bool allowHide);
    // "LoadData" reloading the local save.
    static void loadSceneReload();
    // Only from the single game: keep the boat and day position, pause the summon, go.
    static void loadSceneAquarium();
    static void loadSceneHatchery();
    // Asks (unless noAsk), then changes to the map or enters a match map; a bad id, type or an inactive map
    // does nothing.
    static void loadSceneLoadMap(eMapType mapType, int mapId, bool noAsk, bool useAds);
    static void loadMap(eMapType mapType, int mapId);

    static void startLoadingDefault(bool allowHide);
    static void stopLoadingDefault(bool immediate, std::function<void()> doneCallback);

private:
    static void keepSingleGamePlace();
};
