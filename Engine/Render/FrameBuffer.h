#pragma once
// The RGBA picture a frame is drawn into, and the drawing calls the renderers and the UI layer use.
// Coordinates are screen pixels with (0, 0) at the bottom-left corner and y up; pixel (x, y) covers
// [x, x + 1) x [y, y + 1). Every call blends by alpha (source over).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/FontRasterizer.h"

namespace Engine {

class Texture2D;

class FrameBuffer {
public:
    FrameBuffer() = default;
    FrameBuffer(int width, int height);

    void resize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }

    void clear(Color color);
    Color32 pixel(int x, int y) const;
    void setPixel(int x, int y, Color32 c);
    void blendPixel(int x, int y, Color c);

    // Drawing is limited to this rectangle (a UI mask) until it is reset.
    void setClipRect(std::optional<Rect> clip) { m_clip = clip; }
    std::optional<Rect> clipRect() const { return m_clip; }

    void fillRect(const Rect& rect, Color color);
    // Any convex quad, corners in order round it.
    void fillQuad(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Color color);
    void drawDot(Vector2 center, float radius, Color color);
    // A segment with a width and colour at each end; widths under one pixel draw one pixel wide.
    void drawLine(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB);
    void drawLine(Vector2 a, Vector2 b, float width, Color color) { drawLine(a, b, width, width, color, color); }

    // A picture over the parallelogram origin + s * axisU + t * axisV (s, t in 0..1), tinted; `source` is
    // the part of the picture in its pixels (an atlas sprite's rect), none for the whole. With no picture the
    // sprite is its tint, with its name written small inside when it is large enough.
    void drawSpriteQuad(Vector2 origin, Vector2 axisU, Vector2 axisV, const Texture2D* picture, Color tint,
                        std::string_view name, const Rect* source = nullptr);
    void drawSprite(const Rect& rect, const Texture2D* picture, Color tint, std::string_view name,
                    bool flipX = false, bool flipY = false, const Rect* source = nullptr);

    // Text laid out in a rectangle (wrapped at its width when `wrap`), aligned in both directions.
    void drawText(std::string_view text, const Rect& rect, int fontSize, Color color,
                  eTextHAlign hAlign = eTextHAlign::Left, eTextVAlign vAlign = eTextVAlign::Top, bool wrap = true,
                  bool bold = false);

    // A box blur of the given radius in pixels (a horizontal then a vertical pass).
    void boxBlur(int radius);
    // A copy at 1 / 2^shift of the size (each pixel the average of its block), at least 1 x 1.
    FrameBuffer downscaled(int shift) const;
    // Fills this buffer from another of any size (nearest pixel).
    void scaleFrom(const FrameBuffer& source);

    // The picture as RGB24 (3 bytes a pixel), bottom row first; `topDown` gives the top row first.
    std::vector<uint8_t> readRgb24(bool topDown = false) const;
    const std::vector<Color32>& pixels() const { return m_pixels; }

    // Upright sprites are drawn by rows with their source columns worked out once, axis-aligned quads by whole
    // spans and text against a clip found once a call: the same pixels as drawing each pixel on its own, which
    // is what switching this off does (the per-pixel loops the fast ones are checked against).
    void setFastPaths(bool on) { m_fastPaths = on; }
    bool fastPaths() const { return m_fastPaths; }

private:
    struct Box {
        int x0, y0, x1, y1;  // half-open pixel range
    };
    struct ColorOver;
    Box boundsOf(float minX, float minY, float maxX, float maxY) const;
    void blend(size_t index, Color c);
    static const ColorOver& colorOver(Color color);
    bool fillAxisAligned(const Vector2 (&pts)[4], float orient, const Box& b, const ColorOver& over);
    void drawUprightRows(const Box& b, int x0, int x1, Vector2 origin, float dsdx, float dtdy, const Texture2D& picture,
                         float sx0, float sy0, float sw, float sh, int txMin, int txMax, int tyMin, int tyMax,
                         const unsigned (&tint)[4]);

    int m_width = 0;
    int m_height = 0;
    std::vector<Color32> m_pixels;
    std::optional<Rect> m_clip;
    bool m_fastPaths = true;
    // Scratch of the fast paths, kept so that drawing allocates nothing once they have grown.
    std::vector<int> m_spanIndex;
    std::vector<Color32> m_spanRow;
    std::vector<Color32> m_spanAlpha;
    std::vector<int> m_spanRuns;
};

}  // namespace Engine
