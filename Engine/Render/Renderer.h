#pragma once
// What every drawn component shares: materials, sorting and visibility. The software renderer draws the
// enabled ones of each camera's layers, by sorting layer, then order, then back to front.
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Render/Material.h"

namespace Engine {

struct RenderContext;

class Renderer : public Component {
public:
    // The material shared with others, or none.
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the shared one is copied on first use (a default one without any).
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    int sortingLayerOrder() const { return m_sortingLayer; }
    void setSortingLayerOrder(int order) { m_sortingLayer = order; }
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }

    // Seen by a camera in the last drawn frame.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // Where it stands in the world.
    virtual Bounds bounds() const;
    virtual void draw(const RenderContext& context) = 0;

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    bool m_ownMaterial = false;
    int m_sortingLayer = 0;
    int m_sortingOrder = 0;
    bool m_visible = false;
};

}  // namespace Engine
