#pragma once
// PNG pictures of 8-bit RGB or RGBA pixels (libpng), rows from the top.
#include <optional>
#include <string>

#include "Engine/Codec/Bytes.h"

namespace Engine {

struct PngImage {
    int width = 0;
    int height = 0;
    int channels = 4;  // 3 (RGB) or 4 (RGBA)
    Bytes pixels;      // width * height * channels bytes
};

class Png {
public:
    // None when the sizes do not match the pixels or channels is not 3 or 4.
    static std::optional<Bytes> encode(const PngImage& image, std::string* error = nullptr);
    // Any PNG, converted to `channels` (3 or 4) per pixel.
    static std::optional<PngImage> decode(ByteView data, int channels = 4, std::string* error = nullptr);
};

}  // namespace Engine
