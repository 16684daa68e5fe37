// The row and span loops of the frame buffer against its per-pixel loops: the same drawing on two buffers, one
// with the fast paths switched off, must give the very same pixels (not one channel off by one).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/Texture2D.h"

using namespace Engine;

namespace {

constexpr int kW = 70, kH = 40;

// 7 x 5 texels of every kind: clear, opaque and partly clear, each a different colour.
Texture2D mixedPicture() {
    Texture2D t(7, 5);
    const uint8_t alphas[] = {0, 255, 128, 37, 255, 200, 0, 255, 1, 254};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            t.setPixel(x, y, Color32(static_cast<uint8_t>(30 * x + 11), static_cast<uint8_t>(45 * y + 3),
                                     static_cast<uint8_t>(255 - 20 * x - 9 * y), alphas[(x + 3 * y) % 10]));
    return t;
}

// A background of scattered values, alpha included, so that the blends meet every kind of rounding.
FrameBuffer background(bool fast) {
    FrameBuffer fb(kW, kH);
    fb.setFastPaths(fast);
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<uint8_t>(seed >> 24);
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint8_t r = next(), g = next(), b = next(), a = next();
            fb.setPixel(x, y, Color32(r, g, b, a));
        }
    return fb;
}

// The first pixel where the two differ, or none.
std::optional<std::string> firstDifference(const FrameBuffer& fast, const FrameBuffer& slow) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color32 a = fast.pixel(x, y), b = slow.pixel(x, y);
            if (a == b) continue;
            auto text = [](Color32 c) {
                return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
                       std::to_string(c.a);
            };
            return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): fast " + text(a) + ", per pixel " + text(b);
        }
    return std::nullopt;
}

template <typename Draw>
void expectSamePixels(const char* what, Draw draw, std::optional<Rect> clip = std::nullopt) {
    FrameBuffer fast = background(true), slow = background(false);
    fast.setClipRect(clip);
    slow.setClipRect(clip);
    draw(fast);
    draw(slow);
    const std::optional<std::string> diff = firstDifference(fast, slow);
    EXPECT_FALSE(diff.has_value()) << what << " " << diff.value_or("");
    // The drawing must have done something for the comparison to mean anything.
    EXPECT_TRUE(firstDifference(fast, background(false)).has_value()) << what << " drew nothing";
}

}  // namespace

TEST(FastPaths, UprightSpritesGiveThePerPixelResultAtAnyScaleFlipTintAndClip) {
    const Texture2D t = mixedPicture();
    const Rect whole(0, 0, 7, 5), part(2, 1, 4, 3), fractional(1.5f, 0.25f, 4.75f, 3.5f);
    struct Case {
        const char* what;
        Rect rect;
        bool flipX, flipY;
        const Rect* source;
        Color tint;
        std::optional<Rect> clip;
    };
    const Color white = Color::white();
    const Case cases[] = {
        {"one texel a pixel", Rect(3, 4, 7, 5), false, false, &whole, white, {}},
        {"magnified, sub-pixel", Rect(2.3f, 1.7f, 31.4f, 23.9f), false, false, &whole, white, {}},
        {"shrunk", Rect(10.6f, 12.2f, 3.1f, 2.2f), false, false, &whole, white, {}},
        {"flipped both ways", Rect(4.5f, 3.5f, 20.25f, 17.75f), true, true, &whole, white, {}},
        {"flipped in x only", Rect(0.1f, 0.9f, 25, 11), true, false, &whole, white, {}},
        {"an atlas part", Rect(5, 5, 30, 20), false, true, &part, white, {}},
        {"a part off the texel grid", Rect(6.2f, 2.8f, 27, 31), false, false, &fractional, white, {}},
        {"no source rect", Rect(1, 2, 40, 30), false, false, nullptr, white, {}},
        {"tinted and see-through", Rect(2, 3, 35, 29), false, false, &whole, Color(0.2f, 0.6f, 0.9f, 0.8f), {}},
        {"faint tint", Rect(2, 3, 35, 29), true, false, &whole, Color(1, 0.5f, 0, 0.05f), {}},
        {"off the left and bottom", Rect(-17.3f, -11.6f, 40, 30), false, false, &whole, white, {}},
        {"off the right and top", Rect(30.7f, 25.2f, 40, 30), true, true, &whole, white, {}},
        {"larger than the buffer", Rect(-60, -50, 190, 140), false, false, &whole, Color(1, 1, 1, 0.5f), {}},
        {"inside a clip", Rect(0, 0, 70, 40), false, false, &whole, white, Rect(7.5f, 4.25f, 20, 19)},
    };
    for (const Case& c : cases)
        expectSamePixels(c.what, [&](FrameBuffer& fb) { fb.drawSprite(c.rect, &t, c.tint, {}, c.flipX, c.flipY, c.source); },
                         c.clip);
    // A turned sprite takes the general path in both buffers and stays the same.
    expectSamePixels("turned", [&](FrameBuffer& fb) { fb.drawSpriteQuad({20, 2}, {14, 10}, {-9, 13}, &t, white, {}, &whole); });
}

TEST(FastPaths, SolidQuadsGiveThePerPixelResultOpaqueOrSeeThroughAndWoundEitherWay) {
    struct Case {
        const char* what;
        Vector2 p0, p1, p2, p3;
        Color color;
        std::optional<Rect> clip;
    };
    const Color opaque(0.9f, 0.3f, 0.1f, 1.0f), seeThrough(0.2f, 0.7f, 0.95f, 0.45f);
    const Case cases[] = {
        {"opaque rectangle", {3.5f, 2.5f}, {30.5f, 2.5f}, {30.5f, 20.5f}, {3.5f, 20.5f}, opaque, {}},
        {"edges on pixel centres, wound the other way", {3.5f, 2.5f}, {3.5f, 20.5f}, {30.5f, 20.5f}, {30.5f, 2.5f}, opaque, {}},
        {"see-through, sub-pixel", {1.27f, 4.61f}, {44.02f, 4.61f}, {44.02f, 33.3f}, {1.27f, 33.3f}, seeThrough, {}},
        {"see-through, starting at another corner", {40.2f, 30.9f}, {8.1f, 30.9f}, {8.1f, 9.4f}, {40.2f, 9.4f}, seeThrough, {}},
        {"see-through past every edge", {-20, -15}, {90, -15}, {90, 70}, {-20, 70}, seeThrough, {}},
        {"opaque past every edge", {-20, -15}, {90, -15}, {90, 70}, {-20, 70}, opaque, {}},
        {"clipped", {0, 0}, {70, 0}, {70, 40}, {0, 40}, opaque, Rect(10.5f, 5.5f, 17, 9)},
        {"turned", {24, 1}, {44, 18}, {27, 38}, {6, 20}, seeThrough, {}},
        {"alpha above one", {5, 5}, {25, 5}, {25, 25}, {5, 25}, Color(0.1f, 0.2f, 0.3f, 3.0f), {}},
    };
    for (const Case& c : cases)
        expectSamePixels(c.what, [&](FrameBuffer& fb) { fb.fillQuad(c.p0, c.p1, c.p2, c.p3, c.color); }, c.clip);
    // A sprite without a picture is its tint's quad (and its name, when there is room for it).
    expectSamePixels("named box", [](FrameBuffer& fb) {
        fb.drawSpriteQuad({4.4f, 6.6f}, {38, 0}, {0, 27}, nullptr, Color(0.3f, 0.8f, 0.4f, 0.7f), "Fish");
    });
}

TEST(FastPaths, TextGivesThePerPixelResultInsideClipsAndAcrossTheEdges) {
    struct Case {
        const char* what;
        Rect rect;
        std::optional<Rect> clip;
    };
    const Case cases[] = {
        {"inside", Rect(2, 2, 66, 36), {}},
        {"across the left and bottom edges", Rect(-9.5f, -6.25f, 60, 30), {}},
        {"across the right edge", Rect(45.3f, 5.7f, 60, 30), {}},
        {"across the top edge", Rect(3.3f, 22.7f, 60, 30), {}},
        // Clip edges through the strokes of the first line, on and off the pixel grid.
        {"in a clip", Rect(2, 2, 66, 36), Rect(5.5f, 20.5f, 30.3f, 15)},
        {"in a clip on the pixel grid", Rect(2, 2, 66, 36), Rect(6, 20, 30, 7)},
        {"in a clip partly off the buffer", Rect(2, 2, 66, 36), Rect(-20, 24.5f, 56.5f, 100)},
    };
    for (const Case& c : cases)
        expectSamePixels(c.what, [&](FrameBuffer& fb) {
            fb.drawText("낚시 Fish 42", c.rect, 14, Color(1, 0.9f, 0.2f, 0.85f), eTextHAlign::Left, eTextVAlign::Middle);
        }, c.clip);
}
