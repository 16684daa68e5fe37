#pragma once
// PNG files for screenshots and pictures, over the engine's PNG codec.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Texture2D.h"

namespace Engine {

class PngFile {
public:
    // Writes 8-bit RGB (3 bytes a pixel, top row first), replacing the file. False (logged) on failure.
    static bool writeRgb(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbTopDown);
    // Reads any PNG as RGBA; the texture's rows are bottom row first. None (logged) when the file is
    // missing or not a valid PNG.
    static std::optional<Texture2D> read(const std::string& path);
    // The same picture with only its header read now: the size is known at once and the pixels are decoded
    // on first use (Texture2D::deferred). None (logged) when the file is missing or its header is not a PNG's;
    // a file damaged past its header reads as transparent, logged, when first used. A very large picture is
    // read at once.
    static std::optional<Texture2D> readDeferred(const std::string& path);
};

}  // namespace Engine
