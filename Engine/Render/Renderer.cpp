/*
 * Handles a renderer's materials and default bounds, and turns world sizes into pixels. Slot 0 is
 * the main material, and m_ownMaterial tells whether it may be changed without affecting other
 * renderers.
 */
#include "Engine/Render/Renderer.h"

#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderContext.h"

namespace Engine {

float RenderContext::pixelsPerUnit(float depth) const {
    float h = view.pixelRect.height;
    // A view 600 pixels high with size 5 shows 10 units, so 60 pixels each.
    if (view.orthographic) return view.orthographicSize > 0.0f ? h / (2.0f * view.orthographicSize) : 0.0f;
    // Half the visible height at this depth: 60 degrees at depth 10 gives about 5.77. Near zero
    // the result is 0, avoiding a huge scale.
    float half = std::fabs(depth) * std::tan(view.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    return half > 1e-6f ? h / (2.0f * half) : 0.0f;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials[0]; }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
    } else {
        m_materials[0] = std::move(material);
    }
    m_ownMaterial = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (m_materials.empty() || !m_materials[0]) {
        setSharedMaterial(Material::create());
        // Must follow setSharedMaterial, which clears the flag.
        m_ownMaterial = true;
    } else if (!m_ownMaterial) {
        m_materials[0] = m_materials[0]->clone();
        m_ownMaterial = true;
    }
    return m_materials[0];
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    setSharedMaterial(std::move(material));
    // The caller's material counts as owned, so material() returns it without cloning.
    m_ownMaterial = true;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    m_ownMaterial = false;
}

Bounds Renderer::bounds() const {
    Transform* t = transform();
    return Bounds(t ? t->position() : Vector3::zero(), Vector3::zero());
}

}  // namespace Engine
