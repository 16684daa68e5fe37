/*
 * Teaches Resources to load textures and sprites from PNG files. Both loaders go through
 * loadPicture, so a sprite gets a texture decoded for it and takes that texture's name.
 */
#include "Engine/Render/PictureLoaders.h"

#include <memory>
#include <string>

#include "Engine/Render/PngFile.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

namespace {

std::shared_ptr<Texture2D> loadPicture(const std::string& path) {
    std::optional<std::string> file = Resources::locate(path + ".png");
    // A missing or unreadable picture gives null, which the sprite loader passes on.
    if (!file) return nullptr;
    std::optional<Texture2D> picture = PngFile::read(*file);
    if (!picture) return nullptr;
    auto texture = std::make_shared<Texture2D>(std::move(*picture));
    // "Sprites/Boat" becomes "Boat". Without a slash, npos + 1 wraps to 0 and the whole path is
    // kept.
    texture->setName(path.substr(path.find_last_of('/') + 1));
    return texture;
}

}  // namespace

void PictureLoaders::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Resources::registerLoader<Texture2D>(loadPicture);
    Resources::registerLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
        std::shared_ptr<Texture2D> texture = loadPicture(path);
        if (!texture) return nullptr;
        return Sprite::fromTexture(texture->name(), texture);
    });
}

}  // namespace Engine
