#pragma once
// A sprite drawn in its rect, tinted by its colour, optionally filled only in part.
#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::string& spriteName() const { return m_spriteName; }
    // The sprite by name; `pixelSize` is its size for setNativeSize and layouts (zero when unknown).
    void setSprite(std::string name, Vector2 pixelSize = Vector2::zero());
    Vector2 spriteSize() const { return m_spriteSize; }
    bool hasSprite() const { return !m_spriteName.empty(); }

    Type type() const { return m_type; }
    void setType(Type t) { m_type = t; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod m) { m_fillMethod = m; }
    // 0..1 of the sprite shown when filled.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float v);
    int fillOrigin() const { return m_fillOrigin; }
    void setFillOrigin(int v) { m_fillOrigin = v; }
    bool fillClockwise() const { return m_fillClockwise; }
    void setFillClockwise(bool v) { m_fillClockwise = v; }
    bool preserveAspect() const { return m_preserveAspect; }
    void setPreserveAspect(bool v) { m_preserveAspect = v; }

    // The material by name (empty: the default UI material).
    const std::string& materialName() const { return m_materialName; }
    void setMaterialName(std::string name) { m_materialName = std::move(name); }

    void setNativeSize() override;

    float preferredWidth() const override { return m_spriteSize.x; }
    float preferredHeight() const override { return m_spriteSize.y; }
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

private:
    std::string m_spriteName;
    Vector2 m_spriteSize;
    std::string m_materialName;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

}  // namespace Engine
