/*
 * Writes RGB pictures as PNG and reads PNG files into textures, either at once or on first use.
 * Both ways of reading share decodeFile for the file and texturePixels for the row order. The
 * deferred way checks only the header, hands out a texture of that size, and opens the file again
 * when the pixels are wanted. Failures are logged here and come back as false, none or an empty
 * pixel list.
 */
#include "Engine/Render/PngFile.h"

#include <algorithm>
#include <array>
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
    // Encoded before the file is opened, so a picture that cannot be encoded leaves an existing
    // file untouched.
    std::optional<Bytes> png = Png::encode(image, &error);
    if (!png) {
        Log::error("PngFile.writeRgb: " + path + ": " + error);
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The stream buffers its output, so a full disk may show up only at the flush.
    if (!out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size())) ||
        !out.flush()) {
        Log::error("PngFile.writeRgb: cannot write " + path);
        return false;
    }
    return true;
}

namespace {

// A deferred picture keeps only its size until drawn; beyond this many pixels the stand-in a failed decode
// leaves would itself be too large to allocate blindly, so such a picture is decoded at once.
constexpr uint64_t kMaxDeferredPixels = 1ull << 24;

// Bytes 00 00 01 00 give 256. Each byte is widened first, so the shift by 24 stays unsigned.
uint32_t bigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The codec's RGBA rows, top row first, as a texture's pixels, bottom row first.
std::vector<Color32> texturePixels(const PngImage& image) {
    const int w = image.width, h = image.height;
    std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Flips the rows: with h = 3, texture row 0 comes from picture row 2. The 4 is the channel
        // count decodeFile asks for.
        const uint8_t* src = image.pixels.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                Color32{src[x * 4], src[x * 4 + 1], src[x * 4 + 2], src[x * 4 + 3]};
        }
    }
    return pixels;
}

// The caller passes its own name as who, so the log tells which way of reading failed.
std::optional<PngImage> decodeFile(const std::string& path, const char* who) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error(std::string(who) + ": cannot open " + path);
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    std::optional<PngImage> image = Png::decode(data, 4, &error);
    if (!image) Log::error(std::string(who) + ": " + path + ": " + error);
    return image;
}

}  // namespace

std::optional<Texture2D> PngFile::read(const std::string& path) {
    std::optional<PngImage> image = decodeFile(path, "PngFile.read");
    if (!image) return std::nullopt;
    Texture2D out(image->width, image->height);
    out.setPixels(texturePixels(*image));
    return out;
}

std::optional<Texture2D> PngFile::readDeferred(const std::string& path) {
    // Signature, then the IHDR chunk: length 13, type, width, height (big-endian).
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("PngFile.readDeferred: cannot open " + path);
        return std::nullopt;
    }
    // The 24 bytes are 8 of signature, 4 of length, 4 of type and 4 each for width and height. A
    // shorter file fails the read itself.
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), head.begin()) || bigEndian(&head[8]) != 13 ||
        !std::equal(head.begin() + 12, head.begin() + 16, "IHDR")) {
        Log::error("PngFile.readDeferred: " + path + " is not a PNG picture");
        return std::nullopt;
    }
    const uint32_t w = bigEndian(&head[16]), h = bigEndian(&head[20]);
    // PNG sizes are unsigned, while the texture takes int, so anything above the int maximum is
    // refused before the casts below.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        Log::error("PngFile.readDeferred: " + path + " has a bad size");
        return std::nullopt;
    }
    // Multiplied in 64 bits, because 65536 x 65536 would wrap to 0 in 32. A picture of 4096 x 4096
    // is exactly at the limit and is still deferred.
    if (uint64_t{w} * h > kMaxDeferredPixels) return read(path);
    const int width = static_cast<int>(w), height = static_cast<int>(h);
    // The lambda runs after this function has returned, so it holds its own copies of the path and
    // size.
    return Texture2D::deferred(width, height, [path, width, height]() -> std::vector<Color32> {
        std::optional<PngImage> image = decodeFile(path, "PngFile.readDeferred");
        if (!image) return {};
        // The file changed since its header was read: its pixels would not fit the size already handed out.
        if (image->width != width || image->height != height) {
            Log::error("PngFile.readDeferred: " + path + " is no longer " + std::to_string(width) + "x" +
                       std::to_string(height));
            return {};
        }
        return texturePixels(*image);
    });
}

}  // namespace Engine
