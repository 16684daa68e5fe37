#pragma once
// The load record of the scene "LoadData": a cloud blob that the scene decodes and loads in place of the
// player. The game flow installs an ICloudDataScene that starts that scene behind the loading screen.
#include <cstdint>
#include <vector>

#include "Corvex/Scene/LoadSceneData.h"

class LoadDataLoadSceneData : public Corvex::LoadSceneData {
public:
    std::vector<uint8_t> data;
};

class ICloudDataScene {
public:
    virtual ~ICloudDataScene() = default;
    // Loads the scene "LoadData" through the scene loading screen with this record.
    virtual void loadDataScene(const LoadDataLoadSceneData& sceneData) = 0;
};
