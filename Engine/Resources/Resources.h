#pragma once
// Resources by path, read from the resource folder (Paths::resourceDir(): $TIDECREST_RESOURCES, else the
// build's Resources/ beside the executable). Paths are relative, '/'-separated and carry no extension:
// "Settings/GameSettings" finds Settings/GameSettings, .txt, .json or .bytes, in that order.
//
// Typed resources (sprites, audio clips, fonts, ...) come from loaders that their layers register:
//   Resources::registerLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {...});
//   auto clip = Resources::load<AudioClip>("Sound/Reel");
// Loads are cached by type and path; unloadUnusedResources (Scenes) drops what nothing holds any more.
// A missing resource answers none (nullptr / std::nullopt) and writes one warning. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Resources/Atlas.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TextAsset.h"

namespace Engine {

class Resources {
public:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::string& path)>;

    // The file's bytes, or none. Absolute paths and ".." are refused.
    static std::optional<std::string> loadText(const std::string& path);
    // (A settings document as JSON: ResourcesJson::loadSettings, in ResourcesJson.h.)
    // Full file path of a resource that exists, or none (no log).
    static std::optional<std::string> locate(const std::string& path);
    static bool exists(const std::string& path) { return locate(path).has_value(); }

    template <class T>
    static void registerLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
        registerAnyLoader(std::type_index(typeid(T)), loader ? AnyLoader([loader](const std::string& p) {
            return std::static_pointer_cast<void>(loader(p));
        })
                                                             : AnyLoader());
    }
    template <class T>
    static bool hasLoader() {
        return hasAnyLoader(std::type_index(typeid(T)));
    }

    // A typed resource (TextAsset has a built-in loader), or nullptr.
    template <class T>
    static std::shared_ptr<T> load(const std::string& path) {
        return std::static_pointer_cast<T>(loadAny(std::type_index(typeid(T)), path));
    }
    // Loads on a later frame, on the main thread; the request's asset() is nullptr when nothing was found.
    template <class T>
    static ResourceRequest<T> loadAsync(const std::string& path) {
        return ResourceRequest<T>(loadAnyAsync(std::type_index(typeid(T)), path));
    }

    // Templates registered under the path (see Template.h); none and a warning when there is none.
    static std::optional<Template> loadTemplate(const std::string& path);
    static ResourceRequest<Template> loadTemplateAsync(const std::string& path);

    // Atlases: named sets of T searched by item name, in registration order.
    template <class T>
    static void registerAtlas(std::shared_ptr<Atlas<T>> atlas) {
        if (atlas) atlasList<T>().push_back(std::move(atlas));
    }
    // The first registered atlas holding `name`'s item, or nullptr and a warning.
    template <class T>
    static std::shared_ptr<T> findInAtlases(const std::string& name) {
        for (auto& a : atlasList<T>())
            if (auto item = a->get(name)) return item;
        warnMissing("atlas item", name);
        return nullptr;
    }
    template <class T>
    static std::shared_ptr<Atlas<T>> atlas(const std::string& atlasName) {
        for (auto& a : atlasList<T>())
            if (a->name() == atlasName) return a;
        return nullptr;
    }
    template <class T>
    static void clearAtlases() {
        atlasList<T>().clear();
    }

    // Drops cached resources that nothing else holds; returns how many.
    static size_t unloadUnused();
    // Drops the whole cache (tests).
    static void clearCache();
    static size_t cachedCount();

private:
    static void registerAnyLoader(std::type_index type, AnyLoader loader);
    static bool hasAnyLoader(std::type_index type);
    static std::shared_ptr<void> loadAny(std::type_index type, const std::string& path);
    static AsyncOperation loadAnyAsync(std::type_index type, const std::string& path);
    static void warnMissing(const char* what, const std::string& path);

    template <class T>
    static std::vector<std::shared_ptr<Atlas<T>>>& atlasList() {
        static std::vector<std::shared_ptr<Atlas<T>>> list;
        return list;
    }
};

}  // namespace Engine
