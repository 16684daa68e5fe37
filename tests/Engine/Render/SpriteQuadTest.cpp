/*
 * Draws a small picture into a frame buffer and compares every pixel with an independent
 * calculation of the texel that belongs there. The calculation inverts the quad's two edge
 * vectors, so one rule covers stretched, flipped, clipped and turned sprites. A second test passes
 * degenerate rectangles and extreme numbers and expects an untouched buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/Texture2D.h"

using namespace Engine;

namespace {

// A 6 x 4 picture whose every texel is different and opaque.
Texture2D picture() {
    // Red encodes the column (at most 200) and green the row (at most 180), so a wrong texel is
    // noticed in either direction. The constant blue of 7 keeps every texel apart from the
    // background used below, whose blue is 3.
    Texture2D t(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) t.setPixel(x, y, Color32(static_cast<uint8_t>(40 * x), static_cast<uint8_t>(60 * y), 7, 255));
    return t;
}

// Whether a pixel shows the texel under its centre, or nothing (the background) outside the quad. A centre
// within a hair of a texel's edge may show either neighbour (float rounding).
bool shows(const Texture2D& t, const Rect& src, Vector2 origin, Vector2 u, Vector2 v, int x, int y, Color32 bg,
           Color32 got) {
    Vector2 p{static_cast<float>(x) + 0.5f - origin.x, static_cast<float>(y) + 0.5f - origin.y};
    // Solves p = s * u + t * v for the position inside the quad. A flip makes the determinant
    // negative, which the division cancels; a zero determinant is not handled, so u and v must not
    // be parallel. For the stretched case, pixel (12, 9) gives s = 10.5 / 17 and t = 6.5 / 9,
    // which is texel (3, 2).
    float det = u.x * v.y - u.y * v.x;
    float s0 = (p.x * v.y - p.y * v.x) / det, t0 = (u.x * p.y - u.y * p.x) / det;
    for (float ds : {0.0f, -1e-4f, 1e-4f})
        for (float dt : {0.0f, -1e-4f, 1e-4f}) {
            float s = s0 + ds, tt = t0 + dt;
            Color32 want = bg;
            // The range is half open, so quads sharing an edge would not both claim a pixel centre
            // on it.
            if (s >= 0.0f && s < 1.0f && tt >= 0.0f && tt < 1.0f) {
                // The clamp is needed because s just below 1 can round up to the first column past
                // the source rectangle.
                int tx = std::min(static_cast<int>(src.x + s * src.width), static_cast<int>(src.x + src.width) - 1);
                int ty = std::min(static_cast<int>(src.y + tt * src.height), static_cast<int>(src.y + src.height) - 1);
                want = t.getPixel(tx, ty);
            }
            if (want == got) return true;
        }
    return false;
}

}  // namespace

TEST(SpriteQuad, UprightAndTurnedSpritesShowTheTexelUnderEachPixelCentre) {
    Texture2D t = picture();
    const Color32 bg(1, 2, 3, 255);
    struct Case {
        const char* what;
        Rect rect;
        bool flipX, flipY;
        Rect src;
    };
    const Case cases[] = {
        {"stretched", Rect(2, 3, 17, 9), false, false, Rect(0, 0, 6, 4)},
        {"flipped", Rect(2, 3, 17, 9), true, true, Rect(0, 0, 6, 4)},
        {"a part, shrunk", Rect(1.3f, 0.6f, 3.2f, 2.7f), false, false, Rect(2, 1, 3, 2)},
        {"half off the left and bottom", Rect(-7, -5, 14, 10), false, true, Rect(1, 0, 4, 4)},
        {"half off the right and top", Rect(15, 8, 30, 30), true, false, Rect(0, 0, 6, 4)},
    };
    for (const Case& c : cases) {
        FrameBuffer fb(24, 16);
        fb.clear(Color(bg));
        fb.drawSprite(c.rect, &t, Color::white(), {}, c.flipX, c.flipY, &c.src);
        // A flip is expressed by starting at the opposite edge with a negated vector: the flipped
        // case has origin (19, 12), u (-17, 0) and v (0, -9).
        Vector2 origin{c.flipX ? c.rect.xMax() : c.rect.xMin(), c.flipY ? c.rect.yMax() : c.rect.yMin()};
        Vector2 u{c.flipX ? -c.rect.width : c.rect.width, 0}, v{0, c.flipY ? -c.rect.height : c.rect.height};
        int wrong = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x) wrong += !shows(t, c.src, origin, u, v, x, y, bg, fb.pixel(x, y));
        EXPECT_EQ(wrong, 0) << c.what;
    }
    // A turned quad takes the general path and follows the same rule.
    FrameBuffer fb(24, 16);
    fb.clear(Color(bg));
    // The corners are (12, 1), (20, 7), (7, 8) and (15, 14), so the whole quad lies within the 24
    // x 16 buffer and clipping plays no part.
    Vector2 origin{12, 1}, u{8, 6}, v{-5, 7};
    Rect whole(0, 0, 6, 4);
    fb.drawSpriteQuad(origin, u, v, &t, Color::white(), {}, &whole);
    int wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) wrong += !shows(t, whole, origin, u, v, x, y, bg, fb.pixel(x, y));
    EXPECT_EQ(wrong, 0);
}

TEST(SpriteQuad, FarOffBrokenOrEmptyInputDrawsNothing) {
    Texture2D t = picture();
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // In turn: zero width, a start beyond the picture's 6 columns, a NaN and an infinite width.
    // Converting such floats to int is undefined in C++, so they have to be caught before any
    // texel index is formed.
    const Rect bad[] = {Rect(0, 0, 0, 4), Rect(7, 0, 3, 3), Rect(nan, 0, 2, 2), Rect(0, 0, inf, 2)};
    FrameBuffer fb(16, 16);
    fb.clear(Color::black());
    for (const Rect& src : bad) fb.drawSprite(Rect(0, 0, 16, 16), &t, Color::white(), {}, false, false, &src);
    fb.drawSprite(Rect(1e9f, 1e9f, 1e9f, 1e9f), &t, Color::white(), {});
    // The size is close to the largest float, and the far edges come back to exactly 0, so the
    // rectangle only touches the buffer's corner.
    fb.drawSprite(Rect(-3e38f, -3e38f, 3e38f, 3e38f), &t, Color::white(), {});
    // The determinant is about 1 here, so testing it alone would not reject this quad, which is
    // far too thin to cover a pixel centre.
    fb.drawSpriteQuad({0, 0}, {1e30f, 0}, {0, 1e-30f}, &t, Color::white(), {});
    fb.drawSprite(Rect(0, 0, 16, 16), &t, Color{1, 1, 1, 0}, {});
    int drawn = 0;
    for (const Color32& p : fb.pixels()) drawn += !(p == Color32(0, 0, 0, 255));
    EXPECT_EQ(drawn, 0);
}
