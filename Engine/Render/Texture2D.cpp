#include "Engine/Render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace Engine {

Texture2D::Texture2D(int width, int height, Color32 fill)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), fill) {}

Color32 Texture2D::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color32{0, 0, 0, 0};
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void Texture2D::setPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = c;
}

Color32 Texture2D::sample(float u, float v) const {
    if (m_width == 0 || m_height == 0 || !std::isfinite(u) || !std::isfinite(v)) return Color32{0, 0, 0, 0};
    int x = static_cast<int>(std::clamp(u, 0.0f, 1.0f) * static_cast<float>(m_width));
    int y = static_cast<int>(std::clamp(v, 0.0f, 1.0f) * static_cast<float>(m_height));
    return getPixel(std::min(x, m_width - 1), std::min(y, m_height - 1));
}

bool Texture2D::setPixels(std::vector<Color32> pixels) {
    if (pixels.size() != m_pixels.size()) {
        Log::error("Texture2D.setPixels: " + std::to_string(pixels.size()) + " pixels for a " +
                   std::to_string(m_width) + "x" + std::to_string(m_height) + " texture");
        return false;
    }
    m_pixels = std::move(pixels);
    return true;
}

}  // namespace Engine
