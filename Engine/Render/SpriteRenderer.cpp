/*
 * Places a sprite in the world as a quad and hands it to the frame buffer. The renderer holds
 * either a sprite object or only a name: setSprite takes the name from the object, while
 * setSpriteName drops the object and stores an explicit size. size() settles which size counts,
 * and bounds() and draw() both build their corners from it and the pivot.
 */
#include "Engine/Render/SpriteRenderer.h"

#include <algorithm>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/RenderContext.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {

void SpriteRenderer::setSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    m_spriteName = m_sprite ? m_sprite->name() : std::string();
    if (m_sprite) m_sizeSet = false;
}

void SpriteRenderer::setSpriteName(std::string name, Vector2 worldSize) {
    m_sprite.reset();
    m_spriteName = std::move(name);
    m_size = worldSize;
    m_sizeSet = true;
}

Vector2 SpriteRenderer::size() const {
    // A sprite of 256 by 128 pixels at 100 pixels per unit gives 2.56 by 1.28.
    if (m_sprite && !m_sizeSet) return m_sprite->worldSize();
    return m_size;
}

Bounds SpriteRenderer::bounds() const {
    Transform* t = transform();
    if (!t) return {};
    Vector2 s = size();
    Vector2 pivot = m_sprite ? m_sprite->pivot() : Vector2{0.5f, 0.5f};
    // Starts from a real corner so that the world origin is not pulled into the box. All four
    // corners are needed because a rotated transform can put the extremes at any of them.
    Bounds b(t->transformPoint({-pivot.x * s.x, -pivot.y * s.y, 0}), Vector3::zero());
    b.encapsulate(t->transformPoint({(1 - pivot.x) * s.x, -pivot.y * s.y, 0}));
    b.encapsulate(t->transformPoint({-pivot.x * s.x, (1 - pivot.y) * s.y, 0}));
    b.encapsulate(t->transformPoint({(1 - pivot.x) * s.x, (1 - pivot.y) * s.y, 0}));
    return b;
}

void SpriteRenderer::draw(const RenderContext& ctx) {
    Transform* t = transform();
    // No sprite at all draws nothing, as an empty sprite slot does.
    if (!t || (!m_sprite && m_spriteName.empty())) return;
    Vector2 s = size();
    Vector2 pivot = m_sprite ? m_sprite->pivot() : Vector2{0.5f, 0.5f};
    float x0 = -pivot.x * s.x, x1 = (1 - pivot.x) * s.x;
    float y0 = -pivot.y * s.y, y1 = (1 - pivot.y) * s.y;
    // Swapping the ends mirrors the picture within the same box: width 2 with pivot 0.25 spans
    // -0.5 to 1.5, so the flipped quad starts at 1.5 and runs back to -0.5.
    if (m_flipX) std::swap(x0, x1);
    if (m_flipY) std::swap(y0, y1);
    Vector2 origin = ctx.toScreen(t->transformPoint({x0, y0, 0}));
    // u and v are the quad's edges as screen offsets from its origin, so rotation and flips are
    // already in them.
    Vector2 u = ctx.toScreen(t->transformPoint({x1, y0, 0})) - origin;
    Vector2 v = ctx.toScreen(t->transformPoint({x0, y1, 0})) - origin;
    // A renderer named only by its sprite draws the atlas's sprite of that name.
    std::shared_ptr<Sprite> sprite = m_sprite ? m_sprite : SpriteAtlasLoader::find(m_spriteName);
    const Texture2D* picture = sprite ? sprite->texture().get() : nullptr;
    Color tint = m_color;
    if (std::shared_ptr<Material> m = sharedMaterial()) tint = tint * m->color();
    Rect source = sprite ? sprite->textureRect() : Rect();
    // The name goes along only when there is no picture to draw.
    ctx.target.drawSpriteQuad(origin, u, v, picture, tint, picture ? std::string_view() : std::string_view(m_spriteName),
                              sprite ? &source : nullptr);
}

}  // namespace Engine

#include "Engine/Resources/TemplateType.h"

namespace Engine {
namespace {
// The sprite setter puts the size back to 1 by 1, so a size applied before it would be lost.
const TemplateFields<SpriteRenderer> kSpriteRendererFields =
    TemplateFields<SpriteRenderer>("SpriteRenderer")
        .setter<std::string>("sprite", [](SpriteRenderer& s, std::string name) { s.setSpriteName(std::move(name)); })
        // After the sprite: its size in world units.
        .setter<Vector2>("size", [](SpriteRenderer& s, Vector2 size) { s.setSpriteName(s.spriteName(), size); })
        .field("color", &SpriteRenderer::setColor)
        .field("sortingOrder", &SpriteRenderer::setSortingOrder);
}  // namespace
}  // namespace Engine
