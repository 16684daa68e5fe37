#pragma once
// A sprite: a named part of a picture, with its pivot and how many pixels make one world unit. A sprite
// whose picture has not been made yet still has its name and size, and is drawn as a box with its name.
#include <memory>
#include <string>

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

class Texture2D;

class Sprite {
public:
    Sprite(std::string name, Vector2 pixelSize, std::shared_ptr<Texture2D> texture = nullptr,
           Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // The whole picture as one sprite.
    static std::shared_ptr<Sprite> fromTexture(std::string name, std::shared_ptr<Texture2D> texture,
                                               Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::string& name() const { return m_name; }
    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    Rect textureRect() const { return m_rect; }
    void setTextureRect(Rect r) { m_rect = r; }
    Vector2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    Vector2 pixelSize() const { return m_rect.size(); }
    // Size in world units.
    Vector2 worldSize() const { return m_rect.size() / m_pixelsPerUnit; }

private:
    std::string m_name;
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
};

}  // namespace Engine
