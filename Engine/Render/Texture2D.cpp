/*
 * Stores a picture's pixels either directly or behind a shared block that makes them on the first
 * read. Reads go through pixels(), which runs the pending decode if there is one; copies of a
 * deferred texture point to the same block. A write first detaches this texture from the block, so
 * the other copies keep what they had.
 */
#include "Engine/Render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>

#include "Engine/Core/Log.h"

namespace Engine {

struct Texture2D::Deferred {
    std::once_flag once;
    std::atomic<bool> ready{false};
    std::function<std::vector<Color32>()> make;
    std::vector<Color32> pixels;
    size_t count = 0;
    std::string size;

    // Readers that arrive while another thread is decoding wait in call_once. The exception is
    // caught inside it because one that escaped would leave the flag unset and the next read would
    // decode again.
    const std::vector<Color32>& get() {
        std::call_once(once, [this] {
            std::vector<Color32> made;
            try {
                if (make) made = make();
            } catch (const std::exception& e) {
                // A draw must not fail with the decode (out of memory for a picture, say).
                Log::error(std::string("Texture2D: making the ") + size + " picture failed: " + e.what());
                made.clear();
            }
            // Also covers a missing or failed make, so the buffer fits width times height and
            // getPixel's index stays in range.
            if (made.size() != count) {
                Log::error("Texture2D: the " + size + " picture came out with " + std::to_string(made.size()) +
                           " pixels; it reads as transparent");
                made.assign(count, Color32{0, 0, 0, 0});
            }
            pixels = std::move(made);
            // Frees whatever the function captured, such as file data.
            make = nullptr;
            // Stored after the pixels are in place; the acquire load in pixelsReady() pairs with
            // it.
            ready.store(true, std::memory_order_release);
        });
        return pixels;
    }
};

// Negative sizes become 0. The product is taken in size_t because 65536 by 65536 would overflow an
// int.
Texture2D::Texture2D(int width, int height, Color32 fill)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), fill) {}

Texture2D Texture2D::deferred(int width, int height, std::function<std::vector<Color32>()> make) {
    Texture2D t;
    t.m_width = std::max(0, width);
    t.m_height = std::max(0, height);
    t.m_deferred = std::make_shared<Deferred>();
    t.m_deferred->make = std::move(make);
    t.m_deferred->count = static_cast<size_t>(t.m_width) * static_cast<size_t>(t.m_height);
    t.m_deferred->size = std::to_string(t.m_width) + "x" + std::to_string(t.m_height);
    return t;
}

bool Texture2D::pixelsReady() const { return !m_deferred || m_deferred->ready.load(std::memory_order_acquire); }

// The reference lasts only until this texture is next written or destroyed.
const std::vector<Color32>& Texture2D::pixels() const { return m_deferred ? m_deferred->get() : m_pixels; }

void Texture2D::own() {
    if (!m_deferred) return;
    // Other copies may still read the shared pixels: this one takes a copy of its own.
    m_pixels = m_deferred->get();
    m_deferred.reset();
}

Color32 Texture2D::getPixel(int x, int y) const {
    // Checked before pixels(), so a read outside the picture starts no decode.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color32{0, 0, 0, 0};
    return pixels()[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void Texture2D::setPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    own();
    m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = c;
}

Color32 Texture2D::sample(float u, float v) const {
    if (m_width == 0 || m_height == 0 || !std::isfinite(u) || !std::isfinite(v)) return Color32{0, 0, 0, 0};
    int x = static_cast<int>(std::clamp(u, 0.0f, 1.0f) * static_cast<float>(m_width));
    int y = static_cast<int>(std::clamp(v, 0.0f, 1.0f) * static_cast<float>(m_height));
    // A coordinate of exactly 1 lands one past the end: with width 4 it gives 4, which is brought
    // back to 3.
    return getPixel(std::min(x, m_width - 1), std::min(y, m_height - 1));
}

bool Texture2D::setPixels(std::vector<Color32> pixels) {
    const size_t count = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    if (pixels.size() != count) {
        Log::error("Texture2D.setPixels: " + std::to_string(pixels.size()) + " pixels for a " +
                   std::to_string(m_width) + "x" + std::to_string(m_height) + " texture");
        return false;
    }
    // Every pixel is replaced, so a pending decode is dropped without being run for this texture.
    m_deferred.reset();
    m_pixels = std::move(pixels);
    return true;
}

}  // namespace Engine
