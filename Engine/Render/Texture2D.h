#pragma once
// A picture in memory: RGBA pixels, bottom row first (the engine's pixel order).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"

namespace Engine {

class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int width, int height, Color32 fill = Color32{0, 0, 0, 0});
    // A picture of known size whose pixels are made on the first read (a file decoded only once something
    // draws it). `make` runs at most once, from whichever thread reads first; pixels of the wrong count are
    // logged and read as transparent black. Copies share the one decode.
    static Texture2D deferred(int width, int height, std::function<std::vector<Color32>()> make);
    // False while a deferred picture has not been made yet.
    bool pixelsReady() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // Out-of-range reads give transparent black; writes outside are ignored.
    Color32 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color32 c);
    // Bilinear-free nearest sample at texture coordinates 0..1 (clamped).
    Color32 sample(float u, float v) const;

    const std::vector<Color32>& pixels() const;
    // Replaces the pixels; ignored (with an error) when the count does not match the size.
    bool setPixels(std::vector<Color32> pixels);

private:
    struct Deferred;
    // Makes a deferred picture's pixels this texture's own, before a write.
    void own();

    int m_width = 0;
    int m_height = 0;
    std::string m_name;
    std::vector<Color32> m_pixels;
    std::shared_ptr<Deferred> m_deferred;
};

}  // namespace Engine
