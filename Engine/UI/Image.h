#pragma once
// A sprite drawn in its rect, tinted by its colour, optionally filled only in part.
#include <memory>
#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

class Material;
class Sprite;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    // A sprite known only by name and pixel size (its picture comes from the atlas when drawn).
    void setSprite(std::string name, Vector2 pixelSize = Vector2::zero());
    // Empty without a sprite.
    const std::string& spriteName() const;
    // The sprite's size in canvas units (its pixels scaled by the canvas's and the sprite's pixels per unit).
    Vector2 spriteSize() const;
    bool hasSprite() const { return m_sprite != nullptr; }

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

    // The material it draws with (none: the default UI material).
    const std::shared_ptr<Material>& material() const { return m_material; }
    void setMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    void setNativeSize() override;

    float preferredWidth() const override { return spriteSize().x; }
    float preferredHeight() const override { return spriteSize().y; }
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

private:
    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Material> m_material;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

}  // namespace Engine
