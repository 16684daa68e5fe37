/*
 * Draws a box as one flat quad and works out its world bounds from its eight corners. Both go from
 * the local centre and size through the object's transform, so moving or turning the object
 * affects them alike. The field table at the end connects template field names to the setters.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/RenderContext.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {

Bounds MeshRenderer::bounds() const {
    Transform* t = transform();
    if (!t) return {};
    Vector3 h = m_size * 0.5f;
    Bounds b(t->transformPoint(m_center - h), Vector3::zero());
    // The bits of i pick the sign on each axis: i = 5 (binary 101) gives +x, -y, +z. Corner 0
    // already seeded the box above.
    for (int i = 1; i < 8; ++i) {
        Vector3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        b.encapsulate(t->transformPoint(m_center + corner));
    }
    return b;
}

void MeshRenderer::draw(const RenderContext& ctx) {
    Transform* t = transform();
    if (!t) return;
    Vector3 h = m_size * 0.5f;
    // With z at 0 the quad is the box's middle slice; u and v are its screen edges from the lower
    // left corner.
    Vector2 origin = ctx.toScreen(t->transformPoint(m_center + Vector3{-h.x, -h.y, 0}));
    Vector2 u = ctx.toScreen(t->transformPoint(m_center + Vector3{h.x, -h.y, 0})) - origin;
    Vector2 v = ctx.toScreen(t->transformPoint(m_center + Vector3{-h.x, h.y, 0})) - origin;
    std::shared_ptr<Material> m = sharedMaterial();
    Color tint = m ? m->color() : Color::white();
    std::shared_ptr<Texture2D> picture = m ? m->mainTexture() : nullptr;
    ctx.target.drawSpriteQuad(origin, u, v, picture.get(), tint, {});
}

}  // namespace Engine

#include "Engine/Resources/TemplateType.h"

namespace Engine {
namespace {
const TemplateFields<MeshRenderer> kMeshRendererFields =
    TemplateFields<MeshRenderer>("MeshRenderer")
        .field("localCenter", &MeshRenderer::setLocalCenter)
        .field("localSize", &MeshRenderer::setLocalSize)
        // Its own material's "_Color".
        .setter<Color>("color", [](MeshRenderer& r, Color c) { r.material()->setColor(c); })
        .field("sortingOrder", &MeshRenderer::setSortingOrder);
}  // namespace
}  // namespace Engine
