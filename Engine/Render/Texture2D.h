#pragma once
// A picture in memory: RGBA pixels, bottom row first (the engine's pixel order).
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"

namespace Engine {

class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int width, int height, Color32 fill = Color32{0, 0, 0, 0});

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // Out-of-range reads give transparent black; writes outside are ignored.
    Color32 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color32 c);
    // Bilinear-free nearest sample at texture coordinates 0..1 (clamped).
    Color32 sample(float u, float v) const;

    const std::vector<Color32>& pixels() const { return m_pixels; }
    // Replaces the pixels; ignored (with an error) when the count does not match the size.
    bool setPixels(std::vector<Color32> pixels);

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_name;
    std::vector<Color32> m_pixels;
};

}  // namespace Engine
