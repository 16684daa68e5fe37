#pragma once
// The records game scenes are entered with (a small family, one file): the loading step puts its
// completion in loadDoneCallback, which the new scene's controller calls with 1.0 when it starts.
#include <functional>
#include <string>
#include <vector>

#include "Corvex/Scene/LoadSceneData.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Services/eGameType.h"

class GameLoadSceneData : public Corvex::LoadSceneData {
public:
    std::function<void(float progress)> loadDoneCallback;
};

class SingleGameLoadSceneData : public GameLoadSceneData {
public:
    SingleGameLoadSceneData() = default;
    SingleGameLoadSceneData(eSceneFunnel funnel, eGameType type) : sceneFunnel(funnel), gameType(type) {}
    eSceneFunnel sceneFunnel = eSceneFunnel::FirstOpen;
    eGameType gameType = eGameType::Single;
};

class AquariumLoadSceneData : public GameLoadSceneData {
public:
    eGameType prevGameType = eGameType::Single;
    int aquariumId = 1;
};

class HatcheryLoadSceneData : public GameLoadSceneData {
public:
    eGameType prevGameType = eGameType::Single;
};

class LoadMapLoadSceneData : public GameLoadSceneData {
public:
    eGameType gameType = eGameType::Single;
    int mapId = 0;
};

class PVPGameLoadSceneData : public GameLoadSceneData {
public:
    int mapId = 0;
};

class LoadDataLoadSceneData : public GameLoadSceneData {
public:
    std::vector<unsigned char> data;  // a cloud save's bytes
    std::string jsonData;             // not read
    std::string restoreJsonData;
    bool isRestore = false;
    bool isReLoad = false;
};
