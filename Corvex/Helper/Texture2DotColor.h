#pragma once
// A picture resampled to a pixel size with one of three filters, as a colour array (bottom row first),
// optionally flipped top to bottom.
#include <memory>
#include <optional>
#include <vector>

#include "Corvex/Helper/ImageFilterMode.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"

namespace Engine {
class Texture2D;
class Sprite;
class Image;
}  // namespace Engine

namespace Corvex {

class Texture2DotColor {
public:
    // None for a missing picture ("image is null" / "texture2D is null" in the engine's log).
    static std::optional<std::vector<Engine::Color>> ConvertTexture2Dots(const Engine::Image* image, int width, int height,
                                                                         ImageFilterMode filter, bool isFlipVertical);
    static std::optional<std::vector<Engine::Color>> ConvertTexture2Dots(const Engine::Sprite* sprite, int width,
                                                                         int height, ImageFilterMode filter,
                                                                         bool isFlipVertical);
    static std::optional<std::vector<Engine::Color>> ConvertTexture2Dots(const Engine::Texture2D* texture, int width,
                                                                         int height, ImageFilterMode filter,
                                                                         bool isFlipVertical);
    // A new picture of (int)size.x x (int)size.y; samples that would fall past the last column or row take
    // the last one.
    static std::shared_ptr<Engine::Texture2D> ResizeTexture(const Engine::Texture2D& source, Engine::Vector2 size,
                                                            ImageFilterMode filterMode);
    static std::vector<Engine::Color> FlipVerticalTexColor(const std::vector<Engine::Color>& colors, int width, int height);
};

}  // namespace Corvex
