#include "Engine/Render/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

constexpr int kMaxSide = 1 << 15;

}  // namespace

bool PngFile::writeRgb(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbTopDown) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        rgbTopDown.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
        Log::error("PngFile.writeRgb: bad picture size for " + path);
        return false;
    }
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        Log::error("PngFile.writeRgb: cannot open " + path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        Log::error("PngFile.writeRgb: libpng could not start");
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgbTopDown.data() + static_cast<size_t>(y) *
                                                                                     static_cast<size_t>(width) * 3);
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Log::error("PngFile.writeRgb: write failed for " + path);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(file.get()) != 0) {
        Log::error("PngFile.writeRgb: write failed for " + path);
        return false;
    }
    return true;
}

std::optional<Texture2D> PngFile::read(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        Log::error("PngFile.read: " + path + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        Log::error("PngFile.read: " + path + ": unsupported size");
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        Log::error("PngFile.read: " + path + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = buffer.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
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
