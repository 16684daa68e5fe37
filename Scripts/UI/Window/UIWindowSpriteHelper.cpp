/*
 * Looks a sprite up by name in one of two sources and shows it, or disables the image when there
 * is none.
 */
#include "Scripts/UI/Window/UIWindowSpriteHelper.h"

#include <memory>

#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/UI/Image.h"
#include "Scripts/Resource/ResourceManager.h"

bool UIWindowSpriteHelper::setSprite(Engine::Image* image, const std::string& spriteName) {
    if (!image) return false;
    std::shared_ptr<Engine::Sprite> sprite;
    if (!spriteName.empty()) {
        if (ResourceManager::initialized()) sprite = ResourceManager::instance()->getSprite(spriteName);
        else sprite = Engine::SpriteAtlasLoader::find(spriteName);
    }
    // Read before the move below, which leaves the local pointer empty.
    const bool found = sprite != nullptr;
    image->setSprite(std::move(sprite));
    image->setEnabled(found);
    return found;
}
