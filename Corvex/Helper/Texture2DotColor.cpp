#include "Corvex/Helper/Texture2DotColor.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/Image.h"

namespace Corvex {

namespace {
Engine::Color lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

std::shared_ptr<Engine::Texture2D> Texture2DotColor::ResizeTexture(const Engine::Texture2D& source, Engine::Vector2 size,
                                                                   ImageFilterMode filterMode) {
    const int width = std::isfinite(size.x) ? std::max(0, static_cast<int>(size.x)) : 0;
    const int height = std::isfinite(size.y) ? std::max(0, static_cast<int>(size.y)) : 0;
    auto result = std::make_shared<Engine::Texture2D>(width, height);
    const int srcW = source.width();
    const int srcH = source.height();
    if (width == 0 || height == 0 || srcW == 0 || srcH == 0) return result;
    std::vector<Engine::Color> src;
    src.reserve(source.pixels().size());
    for (const auto& p : source.pixels()) src.emplace_back(p);
    auto at = [&](long long x, long long y) -> const Engine::Color& {
        x = std::clamp<long long>(x, 0, srcW - 1);
        y = std::clamp<long long>(y, 0, srcH - 1);
        return src[static_cast<size_t>(x + y * srcW)];
    };
    const double ox = static_cast<double>(srcW) / width * 0.5;
    const double oy = static_cast<double>(srcH) / height * 0.5;
    std::vector<Engine::Color32> out;
    out.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    const long long count = static_cast<long long>(width) * height;
    for (long long i = 0; i < count; ++i) {
        const double x = static_cast<double>(i % width) / width * srcW;
        const double y = static_cast<double>(i / width) / height * srcH;
        Engine::Color c;
        switch (filterMode) {
            case ImageFilterMode::Nearest:
                c = at(static_cast<long long>(std::nearbyint(x)), static_cast<long long>(std::nearbyint(y)));
                break;
            case ImageFilterMode::Biliner: {
                const long long fx = static_cast<long long>(std::floor(x)), cx = static_cast<long long>(std::ceil(x));
                const long long fy = static_cast<long long>(std::floor(y)), cy = static_cast<long long>(std::ceil(y));
                const float tx = std::clamp(static_cast<float>(x - fx), 0.0f, 1.0f);
                const float ty = std::clamp(static_cast<float>(y - fy), 0.0f, 1.0f);
                c = lerp(lerp(at(fx, fy), at(cx, fy), tx), lerp(at(fx, cy), at(cx, cy), tx), ty);
                break;
            }
            case ImageFilterMode::Average: {
                const long long x0 = std::max<long long>(static_cast<long long>(std::floor(x - ox)), 0);
                const long long x1 = std::min<long long>(static_cast<long long>(std::ceil(x + ox)), srcW);
                const long long y0 = std::max<long long>(static_cast<long long>(std::floor(y - oy)), 0);
                const long long y1 = std::min<long long>(static_cast<long long>(std::ceil(y + oy)), srcH);
                Engine::Color sum{0, 0, 0, 0};
                long long n = 0;
                for (long long yy = y0; yy < y1; ++yy)
                    for (long long xx = x0; xx < x1; ++xx, ++n) {
                        const auto& s = at(xx, yy);
                        sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
                    }
                c = n > 0 ? Engine::Color{sum.r / n, sum.g / n, sum.b / n, sum.a / n} : at(static_cast<long long>(x), static_cast<long long>(y));
                break;
            }
        }
        out.push_back(Engine::Color32(c));
    }
    result->setPixels(std::move(out));
    return result;
}

std::vector<Engine::Color> Texture2DotColor::FlipVerticalTexColor(const std::vector<Engine::Color>& colors, int width,
                                                                  int height) {
    std::vector<Engine::Color> flipped;
    if (width <= 0 || height <= 0 || colors.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Engine::Log::error("FlipVerticalTexColor: colours do not fill the size");
        return colors;
    }
    flipped.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = height - 1; row >= 0; --row) {
        const auto begin = colors.begin() + static_cast<std::ptrdiff_t>(row) * width;
        flipped.insert(flipped.end(), begin, begin + width);
    }
    return flipped;
}

std::optional<std::vector<Engine::Color>> Texture2DotColor::ConvertTexture2Dots(const Engine::Texture2D* texture, int width,
                                                                                int height, ImageFilterMode filter,
                                                                                bool isFlipVertical) {
    if (!texture) {
        Engine::Log::info("texture2D is null");
        return std::nullopt;
    }
    auto resized = ResizeTexture(*texture, {static_cast<float>(width), static_cast<float>(height)}, filter);
    std::vector<Engine::Color> colors;
    colors.reserve(resized->pixels().size());
    for (const auto& p : resized->pixels()) colors.emplace_back(p);
    if (isFlipVertical) colors = FlipVerticalTexColor(colors, resized->width(), resized->height());
    return colors;
}

std::optional<std::vector<Engine::Color>> Texture2DotColor::ConvertTexture2Dots(const Engine::Sprite* sprite, int width,
                                                                                int height, ImageFilterMode filter,
                                                                                bool isFlipVertical) {
    if (!sprite || !sprite->texture()) {
        Engine::Log::info("image is null");
        return std::nullopt;
    }
    return ConvertTexture2Dots(sprite->texture().get(), width, height, filter, isFlipVertical);
}

std::optional<std::vector<Engine::Color>> Texture2DotColor::ConvertTexture2Dots(const Engine::Image* image, int width,
                                                                                int height, ImageFilterMode filter,
                                                                                bool isFlipVertical) {
    if (!image || !image->sprite()) {
        Engine::Log::info("image is null");
        return std::nullopt;
    }
    return ConvertTexture2Dots(image->sprite().get(), width, height, filter, isFlipVertical);
}

}  // namespace Corvex
