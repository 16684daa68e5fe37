/*
 * Resolves Resource table ids to paths, and paths to template copies or sprites. Template copies,
 * and sprites that no atlas holds, come through getResource() and so share the manager's cache.
 */
#include "Scripts/Resource/ResourceManager.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Resources/Resources.h"
#include "Scripts/Table/GameTableManager.h"

std::string ResourceManager::resourcePath(int resourceId) {
    std::string path = GameTableManager::instance().getResourceFullPath(resourceId);
    if (path.empty()) Corvex::Console::error("Failed resourcePath(), resource id {0} has no path", resourceId);
    return path;
}

Engine::Object* ResourceManager::instantiateObject(const std::string& resPath, Engine::Object* parent) {
    auto tmpl = getResource<Engine::Template>(resPath);
    if (!tmpl) return nullptr;
    return Engine::instantiate(*tmpl, parent);
}

std::shared_ptr<Engine::Sprite> ResourceManager::getSprite(const std::string& resPath) {
    const auto slash = resPath.find_last_of("/\\");
    // Both kinds of slash end a folder, and the extension stays: "UI/Icons/fish" looks for "fish",
    // while a path without a slash is used whole.
    const std::string name = slash == std::string::npos ? resPath : resPath.substr(slash + 1);
    if (auto sprite = getSpriteInAtlas(name)) return sprite;
    // The pictures the art tool generated are atlases of the engine, found by the sprite's name.
    if (auto sprite = Engine::SpriteAtlasLoader::find(name)) return sprite;
    return getResource<Engine::Sprite>(resPath);
}

void ResourceManager::Dispose(bool disposing) {
    if (!disposing) return;
    // The cache lets go first, so that what it alone was holding already counts as unused when the
    // engine looks.
    clearCache();
    Engine::Resources::unloadUnused();
}
