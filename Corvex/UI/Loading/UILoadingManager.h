#pragma once
// Creates loading screens by name under its canvas from the templates in getPath(), keeps at most one screen
// per name running, and lets callers finish a screen early. The game's manager derives from it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/FileHelper.h"
#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/UI/Loading/UILoading.h"
#include "Corvex/UI/Loading/UILoadingCreateData.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Canvas.h"

namespace Corvex {

template <class T>
class UILoadingManager : public MonoSingleton<T> {
public:
    void onCreated() override {
        MonoSingleton<T>::onCreated();
        Console::check(m_canvas.get() != nullptr);
    }

    // The resource folder of the templates.
    virtual std::string getPath() const { return {}; }

    // The new screen as an L, or null: a screen of that name is running, the record is missing, or the
    // template is missing or carries no L.
    template <class L>
    L* start(const std::string& name, std::shared_ptr<UILoadingCreateData> createData) {
        if (contains(name)) return nullptr;
        if (!createData) {
            Console::error("Failed start({0}), UILoadingCreateData is null", name);
            return nullptr;
        }
        if (!createData->container) {
            Console::error("Failed start({0}), LoadingContainer is null", name);
            return nullptr;
        }
        const std::string path = FileHelper::combine(getPath(), name);
        std::optional<Engine::Template> tmpl = Engine::Resources::loadTemplate(path);
        if (!tmpl) {
            Console::error("Failed start({0}), {1} is not found", name, path);
            return nullptr;
        }
        Engine::Canvas* canvas = m_canvas.get();
        Engine::Object* copy = Engine::instantiate(*tmpl, canvas ? canvas->object() : nullptr);
        if (!copy) return nullptr;
        L* screen = copy->getComponent<L>();
        if (!screen) {
            Console::error("Failed start({0}), {1} has no loading screen of the asked type", name, path);
            Engine::Object::destroyImmediate(copy);
            return nullptr;
        }
        // The manager's own: a caller's dispose callback is dropped.
        Engine::Ref<UILoadingManager> self(this);
        createData->disposeCallback = [self](const std::string& disposedName) {
            if (UILoadingManager* manager = self.get()) manager->disposeCallback(disposedName);
        };
        m_uiLoadings[name] = screen;
        screen->start(name, *createData);
        return screen;
    }

    // Nothing (the callback is not run) when no screen of that name is running.
    void forceDone(const std::string& name, bool immediate, std::function<void()> doneCallback = nullptr) {
        if (UILoading* screen = find(name)) screen->forceDone(immediate, std::move(doneCallback));
    }

    bool contains(const std::string& name) { return find(name) != nullptr; }
    int loadingCount() {
        prune();
        return static_cast<int>(m_uiLoadings.size());
    }
    Engine::Canvas* getCanvas() const { return m_canvas.get(); }
    void setCanvas(Engine::Canvas* canvas) { m_canvas = canvas; }

    // Set by the template.
    Engine::Ref<Engine::Canvas> m_canvas;

private:
    void disposeCallback(const std::string& name) { m_uiLoadings.erase(name); }

    // A screen destroyed with its canvas never reports back; it must not block its name.
    void prune() {
        std::erase_if(m_uiLoadings, [](const auto& entry) { return entry.second.get() == nullptr; });
    }
    UILoading* find(const std::string& name) {
        prune();
        auto it = m_uiLoadings.find(name);
        return it == m_uiLoadings.end() ? nullptr : it->second.get();
    }

    std::map<std::string, Engine::Ref<UILoading>> m_uiLoadings;
};

}  // namespace Corvex
