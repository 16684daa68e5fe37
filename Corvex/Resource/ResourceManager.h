#pragma once
// The framework's reusable resource manager: built-in resources by path, cached by path for the life of the
// manager, sprites searched in its atlases first, and copies of templates. A path cached as one type answers
// nullptr when asked for as another.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/MonoSingleton.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/Atlas.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"

namespace Corvex {

template <class T>
class ResourceManager : public MonoSingleton<T> {
public:
    using SpriteAtlas = Engine::Atlas<Engine::Sprite>;

    template <class X>
    std::shared_ptr<X> loadObject(const std::string& resPath) {
        if (auto it = m_res.find(resPath); it != m_res.end()) return cachedAs<X>(it->second);
        std::shared_ptr<X> loaded = loadBuiltIn<X>(resPath);
        if (!loaded) {
            Console::error(missingFormat(), resPath);
            return nullptr;
        }
        m_res[resPath] = Entry{std::type_index(typeid(X)), loaded};
        return loaded;
    }

    template <class X>
    std::shared_ptr<X> load(const std::string& resPath) {
        if (auto it = m_res.find(resPath); it != m_res.end()) return cachedAs<X>(it->second);
        return loadObject<X>(resPath);
    }

    // Calls back once the asset is loaded (at once when cached), with nullptr when it is missing.
    template <class X>
    void loadObjectAsync(const std::string& resPath, std::function<void(std::shared_ptr<X>)> callback) {
        if (auto it = m_res.find(resPath); it != m_res.end()) {
            if (callback) callback(cachedAs<X>(it->second));
            return;
        }
        Engine::AsyncOperation op;
        if constexpr (std::is_same_v<X, Engine::Template>) op = Engine::Resources::loadTemplateAsync(resPath);
        else op = Engine::Resources::loadAsync<X>(resPath);
        if (!this->isActiveAndEnabled()) {
            Console::error("Failed loadObjectAsync(), the manager is not active");
            if (callback) callback(nullptr);
            return;
        }
        this->startRoutine(coLoadAsync<X>(Engine::Ref<ResourceManager>(this), resPath, op, std::move(callback)));
    }

    template <class X>
    void loadAsync(const std::string& resPath, std::function<void(std::shared_ptr<X>)> callback) {
        if (auto it = m_res.find(resPath); it != m_res.end()) {
            if (callback) callback(cachedAs<X>(it->second));
            return;
        }
        loadObjectAsync<X>(resPath, std::move(callback));
    }

    // A copy of the template at the path, as its root's X; nullptr when the template is missing or the
    // copy has no X (the copy stays).
    template <class X>
    X* instantate(const std::string& resPath) {
        auto tmpl = load<Engine::Template>(resPath);
        if (!tmpl) return nullptr;
        Engine::Object* copy = Engine::instantiate(*tmpl);
        return copy ? copy->getComponent<X>() : nullptr;
    }

    template <class X>
    void instantateAsync(const std::string& resPath, std::function<void(X*)> callback) {
        Console::check(static_cast<bool>(callback), "callback is null");
        loadObjectAsync<Engine::Template>(resPath, [callback](std::shared_ptr<Engine::Template> tmpl) {
            X* component = nullptr;
            if (tmpl)
                if (Engine::Object* copy = Engine::instantiate(*tmpl)) component = copy->getComponent<X>();
            if (callback) callback(component);
        });
    }

    std::shared_ptr<Engine::Sprite> getSpriteInAtlas(const std::string& spriteName) const {
        for (const auto& atlas : m_spriteAtlas)
            if (atlas)
                if (auto sprite = atlas->get(spriteName)) return sprite;
        return nullptr;
    }

    std::shared_ptr<Engine::Sprite> getSprite(const std::string& resPath) {
        if (auto sprite = getSpriteInAtlas(resPath)) return sprite;
        return load<Engine::Sprite>(resPath);
    }

    bool isCached(const std::string& resPath) const { return m_res.count(resPath) > 0; }
    size_t cachedCount() const { return m_res.size(); }
    // Forgets every cached entry; what nobody else holds is freed.
    void clearCache() { m_res.clear(); }

    // Set by the template.
    std::vector<std::shared_ptr<SpriteAtlas>> m_spriteAtlas;

protected:
    // The error line of a path that loads nothing ("{0}": the path).
    virtual std::string_view missingFormat() const { return "Failed loadObject(), {0} is not found"; }

private:
    struct Entry {
        std::type_index type = std::type_index(typeid(void));
        std::shared_ptr<void> object;
    };

    template <class X>
    static std::shared_ptr<X> cachedAs(const Entry& entry) {
        if (entry.type != std::type_index(typeid(X))) return nullptr;
        return std::static_pointer_cast<X>(entry.object);
    }

    template <class X>
    static std::shared_ptr<X> loadBuiltIn(const std::string& resPath) {
        if constexpr (std::is_same_v<X, Engine::Template>) {
            auto tmpl = Engine::Resources::loadTemplate(resPath);
            return tmpl ? std::make_shared<Engine::Template>(*tmpl) : nullptr;
        } else {
            return Engine::Resources::load<X>(resPath);
        }
    }

    template <class X>
    static Engine::Routine coLoadAsync(Engine::Ref<ResourceManager> self, std::string resPath, Engine::AsyncOperation op,
                                       std::function<void(std::shared_ptr<X>)> callback) {
        while (!op.isDone()) co_await Engine::nextFrame();
        ResourceManager* manager = self.get();
        if (!manager) co_return;
        auto asset = std::static_pointer_cast<X>(op.result());
        if (!asset) {
            Console::error(manager->missingFormat(), resPath);
        } else if (!manager->m_res.count(resPath)) {
            manager->m_res[resPath] = Entry{std::type_index(typeid(X)), asset};
        }
        if (callback) callback(asset);
    }

    std::map<std::string, Entry> m_res;
};

}  // namespace Corvex
