/*
 * Builds a sprite from a size in pixels and a shared texture, with its rect starting at the
 * texture's corner 0, 0.
 */
#include "Engine/Render/Sprite.h"

#include <cmath>

#include "Engine/Render/Texture2D.h"

namespace Engine {

// A pixelsPerUnit that is zero, negative or not finite becomes 100, because worldSize() divides by
// it.
Sprite::Sprite(std::string name, Vector2 pixelSize, std::shared_ptr<Texture2D> texture, Vector2 pivot,
               float pixelsPerUnit)
    : m_name(std::move(name)), m_texture(std::move(texture)),
      m_rect(0.0f, 0.0f, std::fabs(pixelSize.x), std::fabs(pixelSize.y)), m_pivot(pivot),
      m_pixelsPerUnit(std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f) {}

std::shared_ptr<Sprite> Sprite::fromTexture(std::string name, std::shared_ptr<Texture2D> texture, Vector2 pivot,
                                            float pixelsPerUnit) {
    // Read before the texture is moved away below; without a texture the size is zero.
    Vector2 size = texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                           : Vector2::zero();
    return std::make_shared<Sprite>(std::move(name), size, std::move(texture), pivot, pixelsPerUnit);
}

}  // namespace Engine
