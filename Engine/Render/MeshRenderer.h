#pragma once
// A mesh in the world. Meshes are not modelled: the renderer is a box of its local size in the colour of
// its material's "_Color" (its main texture when it has one), seen from the front.
#include "Engine/Math/Vector3.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    // The mesh's box in the object's own units.
    Vector3 localCenter() const { return m_center; }
    void setLocalCenter(Vector3 c) { m_center = c; }
    Vector3 localSize() const { return m_size; }
    void setLocalSize(Vector3 s) { m_size = s; }

    Bounds bounds() const override;
    void draw(const RenderContext& context) override;

private:
    Vector3 m_center;
    Vector3 m_size{1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
