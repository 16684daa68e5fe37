#pragma once
// A sprite in the world: its picture (or, without one, a box of its colour with its name), colour, flips.
#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    // The sprite's name (kept even when only a name is known).
    const std::string& spriteName() const { return m_spriteName; }
    void setSpriteName(std::string name, Vector2 worldSize = {1.0f, 1.0f});

    Color color() const { return m_color; }
    void setColor(Color c) { m_color = c; }
    float alpha() const { return m_color.a; }
    void setAlpha(float a) { m_color.a = a; }
    bool flipX() const { return m_flipX; }
    void setFlipX(bool f) { m_flipX = f; }
    bool flipY() const { return m_flipY; }
    void setFlipY(bool f) { m_flipY = f; }
    // Size in world units before the object's scale.
    Vector2 size() const;
    void setSize(Vector2 size) { m_size = size; }

    Bounds bounds() const override;
    void draw(const RenderContext& context) override;

private:
    std::shared_ptr<Sprite> m_sprite;
    std::string m_spriteName;
    Vector2 m_size{1.0f, 1.0f};
    bool m_sizeSet = false;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace Engine
