#pragma once
// Switches scenes by name: disposes the current scene controller, releases memory, loads the next scene and
// keeps the load-data record for it. isLoading stays true from the request until the engine reports the
// requested scene loaded. The game's scene manager derives from it (T is that class).
#include <functional>
#include <memory>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/Scene/LoadSceneData.h"
#include "Corvex/Scene/Scene.h"
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scenes.h"

namespace Corvex {

template <class T>
class SceneManager : public MonoSingleton<T> {
public:
    using ProgressCallback = std::function<void(float progress)>;

    void onCreated() override {
        MonoSingleton<T>::onCreated();
        Engine::Ref<SceneManager> self(this);
        m_loadedListener = Engine::Scenes::addLoadedListener([self](const std::string& sceneName) {
            if (SceneManager* manager = self.get()) manager->onSceneLoaded(sceneName);
        });
    }
    void onDestroyed() override {
        MonoSingleton<T>::onDestroyed();
        if (m_loadedListener) Engine::Scenes::removeLoadedListener(m_loadedListener);
        m_loadedListener = 0;
    }

    virtual void initialize() {}

    // Written by the scene controller itself when it starts.
    void setCurrentScene(Scene* scene) { m_currentScene = scene; }

    // A missing record is refused: the unload choice is read from it.
    void loadScene(const std::string& sceneName, std::shared_ptr<LoadSceneData> loadData) {
        Console::check(!sceneName.empty(), "sceneName is invalid");
        Console::check(m_currentScene.get() != nullptr, "m_currentScene is null");
        if (!loadData) {
            Console::error("Failed loadScene({0}), loadData is null", sceneName);
            return;
        }
        m_loadData = loadData;
        isLoading = true;
        this->startRoutine(coLoadScene(sceneName, loadData->isUnloadUnusedAssets));
    }

    // `callback` receives the progress, and 1 when the scene has loaded.
    void asyncLoadScene(const std::string& sceneName, ProgressCallback callback,
                        std::shared_ptr<LoadSceneData> loadData) {
        Console::check(!sceneName.empty(), "sceneName is invalid");
        Console::check(m_currentScene.get() != nullptr, "m_currentScene is null");
        Console::check(static_cast<bool>(callback), "callback is null");
        m_loadData = std::move(loadData);
        isLoading = true;
        this->startRoutine(coAsyncLoadScene(sceneName, std::move(callback)));
    }

    bool isCurrentScene(const std::string& sceneName) const { return m_currentSceneName == sceneName; }

    template <class S>
    S* getCurrentScene() const {
        return dynamic_cast<S*>(m_currentScene.get());
    }
    template <class U>
    U* getCurrentUI() const {
        Scene* scene = m_currentScene.get();
        return scene ? scene->getUI<U>() : nullptr;
    }

    const std::shared_ptr<LoadSceneData>& loadData() const { return m_loadData; }
    template <class D>
    std::shared_ptr<D> loadDataAs() const {
        return std::dynamic_pointer_cast<D>(m_loadData);
    }
    const std::string& prevSceneName() const { return m_prevSceneName; }
    const std::string& currentSceneName() const { return m_currentSceneName; }

    bool isLoading = false;

protected:
    void setCurrencyScene(const std::string& sceneName) {
        if (Scene* scene = m_currentScene.get()) scene->Dispose();
        m_currentScene.reset();
        m_prevSceneName = m_currentSceneName;
        m_currentSceneName = sceneName;
    }

    static Engine::Routine coUnloadUnusedAssets() {
        Engine::AsyncOperation op = Engine::Scenes::unloadUnusedResources();
        while (!op.isDone()) co_await Engine::nextFrame();
    }

private:
    Engine::Routine coLoadScene(std::string sceneName, bool isUnloadUnusedAssets) {
        setCurrencyScene(sceneName);
        if (isUnloadUnusedAssets) co_await coUnloadUnusedAssets();
        if (!Engine::Scenes::loadScene(sceneName)) isLoading = false;
    }

    Engine::Routine coAsyncLoadScene(std::string sceneName, ProgressCallback callback) {
        setCurrencyScene(sceneName);
        co_await coUnloadUnusedAssets();
        std::optional<Engine::AsyncOperation> op = Engine::Scenes::loadSceneAsync(sceneName);
        if (!op) {
            isLoading = false;
            co_return;
        }
        while (true) {
            if (op->isDone()) {
                if (callback) callback(1.0f);
                co_return;
            }
            if (op->progress() < 1.0f && callback) callback(op->progress());
            co_await Engine::nextFrame();
        }
    }

    void onSceneLoaded(const std::string& sceneName) {
        if (sceneName != m_currentSceneName) return;
        isLoading = false;
        Console::trace("[Scene Loaded] " + sceneName);
    }

    Engine::Ref<Scene> m_currentScene;
    std::shared_ptr<LoadSceneData> m_loadData;
    std::string m_prevSceneName;
    std::string m_currentSceneName;
    int m_loadedListener = 0;
};

}  // namespace Corvex
