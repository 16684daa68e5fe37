#pragma once
// One step of a loading screen. A step reports completion by calling its progress callback with 1 (or more);
// lower values are progress reports.
#include <functional>
#include <memory>
#include <string>

#include "Corvex/Scene/LoadSceneData.h"

namespace Corvex {

class LoadingItem {
public:
    using ProgressCallback = std::function<void(float progress)>;

    virtual ~LoadingItem() = default;
    // The base does nothing.
    virtual void run(const ProgressCallback& callback);
};

// Runs an action, then reports done.
class LoadingItemAction : public LoadingItem {
public:
    explicit LoadingItemAction(std::function<void()> runCallback);
    void run(const ProgressCallback& callback) override;

private:
    std::function<void()> m_runCallback;
};

// Reports what the function answers; without a progress callback the function is not run.
class LoadingItemFunc : public LoadingItem {
public:
    explicit LoadingItemFunc(std::function<float()> runCallback);
    void run(const ProgressCallback& callback) override;

private:
    std::function<float()> m_runCallback;
};

// A scene to load; the game's scene-loading steps derive from it and do the loading.
class LoadingItemLoadScene : public LoadingItem {
public:
    LoadingItemLoadScene(std::string sceneName, std::shared_ptr<LoadSceneData> loadSceneData)
        : m_sceneName(std::move(sceneName)), m_loadSceneData(std::move(loadSceneData)) {}

    const std::string& sceneName() const { return m_sceneName; }
    const std::shared_ptr<LoadSceneData>& loadSceneData() const { return m_loadSceneData; }

protected:
    std::string m_sceneName;
    std::shared_ptr<LoadSceneData> m_loadSceneData;
};

}  // namespace Corvex
