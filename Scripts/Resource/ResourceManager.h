#pragma once
// The game's loader of built-in resources: each path is loaded once and kept for the whole run (the key is
// the path text exactly as asked), templates are copied by path or by the Resource table's id, and sprites
// are looked for in the manager's atlases first (by the file name of their path). A path cached as one type
// answers none when asked for as another. A missing resource logs "<path> is not found" and answers none.
#include <memory>
#include <string>
#include <string_view>

#include "Corvex/Resource/ResourceManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/Template.h"

class ResourceManager : public Corvex::ResourceManager<ResourceManager> {
public:
    // The path of a Resource table row; empty (and an error line) for an id without a row.
    static std::string resourcePath(int resourceId);

    template <class T>
    std::shared_ptr<T> getResource(int resourceId) {
        const std::string path = resourcePath(resourceId);
        return path.empty() ? nullptr : getResource<T>(path);
    }
    template <class T>
    std::shared_ptr<T> getResource(const std::string& resPath) {
        return load<T>(resPath);
    }
    template <class T>
    std::shared_ptr<T> loadResource(const std::string& resPath) {
        return loadObject<T>(resPath);
    }

    // A copy of the template as a child of `parent` (keeping the template's local placement), or at the
    // scene root; named after the template. The copy's T, or nullptr (missing template, failed copy, no T;
    // a copy without a T stays).
    template <class T>
    T* instantiate(int resourceId, Engine::Object* parent = nullptr) {
        const std::string path = resourcePath(resourceId);
        return path.empty() ? nullptr : instantiate<T>(path, parent);
    }
    template <class T>
    T* instantiate(const std::string& resPath, Engine::Object* parent = nullptr) {
        Engine::Object* copy = instantiateObject(resPath, parent);
        return copy ? copy->getComponent<T>() : nullptr;
    }
    Engine::Object* instantiateObject(const std::string& resPath, Engine::Object* parent = nullptr);

    // The atlas sprite named by the path's file name, else the sprite at the full path (cached).
    std::shared_ptr<Engine::Sprite> getSprite(const std::string& resPath);

    // Clears the cache and lets the engine free what nobody holds. Nothing in the game calls it.
    void Dispose() { Dispose(true); }

protected:
    virtual void Dispose(bool disposing);
    std::string_view missingFormat() const override { return "{0} is not found"; }
};
