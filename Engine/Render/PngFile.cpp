#include "Engine/Render/PngFile.h"

#include <fstream>
#include <iterator>

#include "Engine/Codec/Png.h"
#include "Engine/Core/Log.h"

namespace Engine {

bool PngFile::writeRgb(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbTopDown) {
    PngImage image;
    image.width = width;
    image.height = height;
    image.channels = 3;
    image.pixels = rgbTopDown;
    std::string error;
    std::optional<Bytes> png = Png::encode(image, &error);
    if (!png) {
        Log::error("PngFile.writeRgb: " + path + ": " + error);
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size())) ||
        !out.flush()) {
        Log::error("PngFile.writeRgb: cannot write " + path);
        return false;
    }
    return true;
}

std::optional<Texture2D> PngFile::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("PngFile.read: cannot open " + path);
        return std::nullopt;
    }
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    std::optional<PngImage> image = Png::decode(data, 4, &error);
    if (!image) {
        Log::error("PngFile.read: " + path + ": " + error);
        return std::nullopt;
    }
    const int w = image->width, h = image->height;
    std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        // The codec's rows run from the top; a texture's from the bottom.
        const uint8_t* src = image->pixels.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                Color32{src[x * 4], src[x * 4 + 1], src[x * 4 + 2], src[x * 4 + 3]};
        }
    }
    Texture2D out(w, h);
    out.setPixels(std::move(pixels));
    return out;
}

}  // namespace Engine
