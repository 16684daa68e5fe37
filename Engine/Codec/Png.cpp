#include "Engine/Codec/Png.h"

#include <cstring>

#include <png.h>

namespace Engine {

namespace {
bool fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

// Larger pictures are refused rather than allocated.
constexpr uint64_t kMaxPixels = 1ull << 28;
}  // namespace

std::optional<Bytes> Png::encode(const PngImage& image, std::string* error) {
    if (image.channels != 3 && image.channels != 4) return fail(error, "png: channels must be 3 or 4"), std::nullopt;
    if (image.width <= 0 || image.height <= 0 ||
        static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height) > kMaxPixels)
        return fail(error, "png: bad picture size"), std::nullopt;
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height * image.channels)
        return fail(error, "png: the pixel buffer does not match the size"), std::nullopt;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
        std::string why = png.message;
        png_image_free(&png);
        return fail(error, "png: " + why), std::nullopt;
    }
    Bytes out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        std::string why = png.message;
        png_image_free(&png);
        return fail(error, "png: " + why), std::nullopt;
    }
    out.resize(size);
    return out;
}

std::optional<PngImage> Png::decode(ByteView data, int channels, std::string* error) {
    if (channels != 3 && channels != 4) return fail(error, "png: channels must be 3 or 4"), std::nullopt;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) {
        std::string why = png.message;
        png_image_free(&png);
        return fail(error, "png: " + why), std::nullopt;
    }
    if (static_cast<uint64_t>(png.width) * png.height > kMaxPixels) {
        png_image_free(&png);
        return fail(error, "png: the picture is too large"), std::nullopt;
    }
    png.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    PngImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.channels = channels;
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        std::string why = png.message;
        png_image_free(&png);
        return fail(error, "png: " + why), std::nullopt;
    }
    return image;
}

}  // namespace Engine
