#include "Engine/Render/FrameBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Math/Mathf.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {

namespace {

constexpr int kMaxSide = 16384;
constexpr float kFarOff = 1.0e6f;  // pixels; anything further is off every buffer

uint8_t toByte(float v) {
    if (!(v > 0.0f)) return 0;  // NaN too
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

// Source over for one channel: the colour's share plus what shows through.
uint8_t overChannel(float src, float alpha, float inv, uint8_t dst) {
    return toByte(src * alpha + (static_cast<float>(dst) / 255.0f) * inv);
}

// x / 255 for x up to 65535, without a division (so that loops of it vectorise).
inline unsigned div255(unsigned x) { return (x + 1u + (x >> 8)) >> 8; }

// n pixels of one colour: a few stored, then copied in doubling blocks (copies run at memory speed, where a
// store a pixel does not).
void fillPixels(Color32* d, size_t n, Color32 c) {
    size_t done = std::min<size_t>(n, 16);
    std::fill(d, d + done, c);
    while (done < n) {
        const size_t m = std::min(done, n - done);
        std::memcpy(d + done, d, m * sizeof(Color32));
        done += m;
    }
}

// Source over of tinted texels onto pixels in integers, one byte lane at a time: `src` holds the texels with
// their alpha lane set to 255 and `alpha` each texel's alpha in all four lanes, so that one sum serves every
// lane (a + (d * (255 - a) + 127) / 255 for the alpha lane too, as 255 * a divides evenly). These are
// drawSpriteQuad's per-pixel sums: alpha 0 keeps the pixel and 255 gives the texel. Lanes of fixed-size
// blocks make loops the compiler vectorises.
constexpr int kBlendBlock = 32;  // lanes: 8 pixels

inline uint8_t blendLane(unsigned s, unsigned a, unsigned d) {
    return static_cast<uint8_t>(div255(s * a + d * (255u - a) + 127u));
}

void blendBlock(uint8_t* __restrict d, const uint8_t* __restrict s, const uint8_t* __restrict a) {
    for (int k = 0; k < kBlendBlock; ++k) d[k] = blendLane(s[k], a[k], d[k]);
}

// Texels times the tint (each lane times its 0..256 factor, shifted back to 0..255), in blocks of lanes.
void tintBlock(uint8_t* __restrict c, const uint16_t* __restrict k) {
    for (int i = 0; i < kBlendBlock; ++i) c[i] = static_cast<uint8_t>((c[i] * k[i]) >> 8);
}

// `row` has room for whole blocks: the lanes past n are scratch.
void tintRow(Color32* row, const uint16_t (&k)[kBlendBlock], int n) {
    uint8_t* c = reinterpret_cast<uint8_t*>(row);
    for (int j = 0; j < 4 * n; j += kBlendBlock) tintBlock(c + j, k);
}

void blendRow(Color32* dst, const Color32* src, const Color32* alpha, int n) {
    uint8_t* d = reinterpret_cast<uint8_t*>(dst);
    const uint8_t* s = reinterpret_cast<const uint8_t*>(src);
    const uint8_t* a = reinterpret_cast<const uint8_t*>(alpha);
    const int lanes = 4 * n;
    int j = 0;
    for (; j + kBlendBlock <= lanes; j += kBlendBlock) blendBlock(d + j, s + j, a + j);
    if (j == lanes) return;
    // The last part block goes through a whole one on the side (clear lanes past the end leave it as it is).
    uint8_t dd[kBlendBlock] = {}, ss[kBlendBlock] = {}, aa[kBlendBlock] = {};
    const size_t rest = static_cast<size_t>(lanes - j);
    std::memcpy(dd, d + j, rest);
    std::memcpy(ss, s + j, rest);
    std::memcpy(aa, a + j, rest);
    blendBlock(dd, ss, aa);
    std::memcpy(d + j, dd, rest);
}

float cross2(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

FrameBuffer::FrameBuffer(int width, int height) { resize(width, height); }

void FrameBuffer::resize(int width, int height) {
    m_width = std::clamp(width, 0, kMaxSide);
    m_height = std::clamp(height, 0, kMaxSide);
    m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), Color32{0, 0, 0, 255});
}

void FrameBuffer::clear(Color color) { fillPixels(m_pixels.data(), m_pixels.size(), Color32(color)); }

Color32 FrameBuffer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color32{0, 0, 0, 0};
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void FrameBuffer::setPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = c;
}

void FrameBuffer::blendPixel(int x, int y, Color c) {
    Box b = boundsOf(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x) + 1.0f,
                     static_cast<float>(y) + 1.0f);
    if (b.x0 >= b.x1 || b.y0 >= b.y1) return;
    blend(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x), c);
}

void FrameBuffer::blend(size_t index, Color c) {
    float a = std::clamp(c.a, 0.0f, 1.0f);
    if (!(a > 0.0f)) return;
    Color32& d = m_pixels[index];
    if (a >= 1.0f) {
        d = Color32(Color{c.r, c.g, c.b, 1.0f});
        return;
    }
    float inv = 1.0f - a;
    d.r = overChannel(c.r, a, inv, d.r);
    d.g = overChannel(c.g, a, inv, d.g);
    d.b = overChannel(c.b, a, inv, d.b);
    d.a = overChannel(1.0f, a, inv, d.a);
}

// One colour over many pixels: blend()'s result for every value a channel can hold, worked out once.
struct FrameBuffer::ColorOver {
    bool opaque = false;
    Color32 solid;
    uint8_t r[256], g[256], b[256], a[256];

    // `color` has an alpha above 0 (blend() draws nothing otherwise).
    explicit ColorOver(Color color) {
        const float alpha = std::clamp(color.a, 0.0f, 1.0f);
        if (alpha >= 1.0f) {
            opaque = true;
            solid = Color32(Color{color.r, color.g, color.b, 1.0f});
            return;
        }
        const float inv = 1.0f - alpha;
        for (int v = 0; v < 256; ++v) {
            const uint8_t d = static_cast<uint8_t>(v);
            r[v] = overChannel(color.r, alpha, inv, d);
            g[v] = overChannel(color.g, alpha, inv, d);
            b[v] = overChannel(color.b, alpha, inv, d);
            a[v] = overChannel(1.0f, alpha, inv, d);
        }
    }
    void apply(Color32& d) const { d = opaque ? solid : Color32{r[d.r], g[d.g], b[d.b], a[d.a]}; }
    void applySpan(Color32* d, int n) const {
        if (opaque) {
            fillPixels(d, static_cast<size_t>(n), solid);
            return;
        }
        for (int i = 0; i < n; ++i) d[i] = Color32{r[d[i].r], g[d[i].g], b[d[i].b], a[d[i].a]};
    }
};

FrameBuffer::Box FrameBuffer::boundsOf(float minX, float minY, float maxX, float maxY) const {
    float cx0 = 0.0f, cy0 = 0.0f, cx1 = static_cast<float>(m_width), cy1 = static_cast<float>(m_height);
    if (m_clip) {
        cx0 = std::max(cx0, m_clip->xMin());
        cy0 = std::max(cy0, m_clip->yMin());
        cx1 = std::min(cx1, m_clip->xMax());
        cy1 = std::min(cy1, m_clip->yMax());
    }
    if (!(std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY))) return {0, 0, 0, 0};
    minX = std::max(minX, cx0);
    minY = std::max(minY, cy0);
    maxX = std::min(maxX, cx1);
    maxY = std::min(maxY, cy1);
    if (!(minX < maxX && minY < maxY)) return {0, 0, 0, 0};
    // Pixels whose centres fall inside.
    Box b{static_cast<int>(std::ceil(minX - 0.5f)), static_cast<int>(std::ceil(minY - 0.5f)),
          static_cast<int>(std::ceil(maxX - 0.5f)), static_cast<int>(std::ceil(maxY - 0.5f))};
    b.x0 = std::clamp(b.x0, 0, m_width);
    b.x1 = std::clamp(b.x1, 0, m_width);
    b.y0 = std::clamp(b.y0, 0, m_height);
    b.y1 = std::clamp(b.y1, 0, m_height);
    return b;
}

void FrameBuffer::fillRect(const Rect& rect, Color color) {
    Box b = boundsOf(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
    float a = std::clamp(color.a, 0.0f, 1.0f);
    if (!(a > 0.0f)) return;
    if (a >= 1.0f) {
        // Opaque fills are the bulk of a frame (backgrounds): plain stores.
        Color32 c(Color{color.r, color.g, color.b, 1.0f});
        for (int y = b.y0; y < b.y1; ++y) {
            fillPixels(m_pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width) + b.x0,
                       static_cast<size_t>(b.x1 - b.x0), c);
        }
        return;
    }
    // Source over in fixed point: out = src * a + dst * (1 - a).
    const unsigned ia = static_cast<unsigned>(a * 256.0f + 0.5f), inv = 256u - ia;
    const unsigned sr = toByte(color.r) * ia, sg = toByte(color.g) * ia, sb = toByte(color.b) * ia;
    const unsigned sa = 255u * ia;
    for (int y = b.y0; y < b.y1; ++y) {
        Color32* row = m_pixels.data() + static_cast<ptrdiff_t>(y) * m_width;
        for (int x = b.x0; x < b.x1; ++x) {
            Color32& d = row[x];
            d.r = static_cast<uint8_t>((sr + d.r * inv) >> 8);
            d.g = static_cast<uint8_t>((sg + d.g * inv) >> 8);
            d.b = static_cast<uint8_t>((sb + d.b * inv) >> 8);
            d.a = static_cast<uint8_t>((sa + d.a * inv) >> 8);
        }
    }
}

void FrameBuffer::fillQuad(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Color color) {
    if (!(finite(p0) && finite(p1) && finite(p2) && finite(p3))) return;
    Vector2 pts[4] = {p0, p1, p2, p3};
    float area = 0.0f;
    for (int i = 0; i < 4; ++i) area += cross2(pts[i], pts[(i + 1) % 4]);
    if (std::fabs(area) < 1e-12f) return;
    float orient = area > 0.0f ? 1.0f : -1.0f;
    float minX = std::min({p0.x, p1.x, p2.x, p3.x}), maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    float minY = std::min({p0.y, p1.y, p2.y, p3.y}), maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    Box b = boundsOf(minX, minY, maxX, maxY);
    if (b.x0 >= b.x1 || b.y0 >= b.y1 || !(color.a > 0.0f)) return;
    if (m_fastPaths) {
        const ColorOver& over = colorOver(color);
        if (fillAxisAligned(pts, orient, b, over)) return;
        for (int y = b.y0; y < b.y1; ++y) {
            Color32* row = m_pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width);
            for (int x = b.x0; x < b.x1; ++x) {
                Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                bool inside = true;
                for (int i = 0; i < 4 && inside; ++i) {
                    inside = cross2(pts[(i + 1) % 4] - pts[i], p - pts[i]) * orient >= 0.0f;
                }
                if (inside) over.apply(row[x]);
            }
        }
        return;
    }
    for (int y = b.y0; y < b.y1; ++y) {
        size_t row = static_cast<size_t>(y) * static_cast<size_t>(m_width);
        for (int x = b.x0; x < b.x1; ++x) {
            Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            bool inside = true;
            for (int i = 0; i < 4 && inside; ++i) {
                inside = cross2(pts[(i + 1) % 4] - pts[i], p - pts[i]) * orient >= 0.0f;
            }
            if (inside) blend(row + static_cast<size_t>(x), color);
        }
    }
}

// The tables of the last colour filled (quads of one colour come in runs: boxes, bands), built again on a
// change. They depend on the colour alone.
const FrameBuffer::ColorOver& FrameBuffer::colorOver(Color color) {
    struct Cache {
        bool valid = false;
        Color color;
        std::optional<ColorOver> over;
    };
    static thread_local Cache cache;
    if (!cache.valid || std::memcmp(&cache.color, &color, sizeof(Color)) != 0) {
        cache.over.emplace(color);
        cache.color = color;
        cache.valid = true;
    }
    return *cache.over;
}

// A quad whose every edge runs along x or y. An edge along x decides by the pixel's row alone and one along y
// by its column alone (the other term of its cross product is exactly zero), so the per-pixel test splits
// into a test a row and a test a column, each made with the very same arithmetic as the per-pixel one.
bool FrameBuffer::fillAxisAligned(const Vector2 (&pts)[4], float orient, const Box& b, const ColorOver& over) {
    bool alongX[4];
    for (int i = 0; i < 4; ++i) {
        const Vector2 e = pts[(i + 1) % 4] - pts[i];
        if (e.x != 0.0f && e.y != 0.0f) return false;
        alongX[i] = e.y == 0.0f;
    }
    auto inside = [&](int i, Vector2 p) { return cross2(pts[(i + 1) % 4] - pts[i], p - pts[i]) * orient >= 0.0f; };
    // Runs of columns inside (one for a rectangle; the test is only ever made, never assumed).
    const float anyY = static_cast<float>(b.y0) + 0.5f, anyX = static_cast<float>(b.x0) + 0.5f;
    m_spanRuns.clear();
    int start = -1;
    for (int x = b.x0; x <= b.x1; ++x) {
        bool in = x < b.x1;
        for (int i = 0; i < 4 && in; ++i)
            if (!alongX[i]) in = inside(i, {static_cast<float>(x) + 0.5f, anyY});
        if (in && start < 0) start = x;
        if (!in && start >= 0) {
            m_spanRuns.push_back(start);
            m_spanRuns.push_back(x);
            start = -1;
        }
    }
    if (m_spanRuns.empty()) return true;
    for (int y = b.y0; y < b.y1; ++y) {
        bool in = true;
        for (int i = 0; i < 4 && in; ++i)
            if (alongX[i]) in = inside(i, {anyX, static_cast<float>(y) + 0.5f});
        if (!in) continue;
        Color32* row = m_pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width);
        for (size_t r = 0; r < m_spanRuns.size(); r += 2)
            over.applySpan(row + m_spanRuns[r], m_spanRuns[r + 1] - m_spanRuns[r]);
    }
    return true;
}

void FrameBuffer::drawDot(Vector2 center, float radius, Color color) {
    if (!finite(center) || !std::isfinite(radius)) return;
    radius = std::max(radius, 0.5f);
    Box b = boundsOf(center.x - radius, center.y - radius, center.x + radius, center.y + radius);
    float r2 = radius * radius;
    for (int y = b.y0; y < b.y1; ++y) {
        size_t row = static_cast<size_t>(y) * static_cast<size_t>(m_width);
        float dy = static_cast<float>(y) + 0.5f - center.y;
        for (int x = b.x0; x < b.x1; ++x) {
            float dx = static_cast<float>(x) + 0.5f - center.x;
            if (dx * dx + dy * dy <= r2) blend(row + static_cast<size_t>(x), color);
        }
    }
}

void FrameBuffer::drawLine(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB) {
    if (!finite(a) || !finite(b) || !std::isfinite(widthA) || !std::isfinite(widthB)) return;
    Vector2 d = b - a;
    float len2 = d.sqrMagnitude();
    float halfA = std::max(widthA, 1.0f) * 0.5f;
    float halfB = std::max(widthB, 1.0f) * 0.5f;
    if (len2 < 1e-12f) {
        drawDot(a, halfA, colorA);
        return;
    }
    float len = std::sqrt(len2);
    Vector2 n{-d.y / len, d.x / len};
    float maxHalf = std::max(halfA, halfB);
    Box box = boundsOf(std::min(a.x, b.x) - maxHalf, std::min(a.y, b.y) - maxHalf, std::max(a.x, b.x) + maxHalf,
                       std::max(a.y, b.y) + maxHalf);
    for (int y = box.y0; y < box.y1; ++y) {
        size_t row = static_cast<size_t>(y) * static_cast<size_t>(m_width);
        for (int x = box.x0; x < box.x1; ++x) {
            Vector2 p{static_cast<float>(x) + 0.5f - a.x, static_cast<float>(y) + 0.5f - a.y};
            float t = Vector2::dot(p, d) / len2;
            if (t < 0.0f || t > 1.0f) continue;
            float half = halfA + (halfB - halfA) * t;
            if (std::fabs(Vector2::dot(p, n)) > half) continue;
            blend(row + static_cast<size_t>(x), Color::lerpUnclamped(colorA, colorB, t));
        }
    }
}

void FrameBuffer::drawSpriteQuad(Vector2 origin, Vector2 axisU, Vector2 axisV, const Texture2D* picture, Color tint,
                                 std::string_view name, const Rect* source) {
    if (!finite(origin) || !finite(axisU) || !finite(axisV)) return;
    float det = cross2(axisU, axisV);
    if (std::fabs(det) < 1e-12f) return;
    if (!picture || picture->width() == 0 || picture->height() == 0) {
        Vector2 p1 = origin + axisU, p2 = origin + axisU + axisV, p3 = origin + axisV;
        fillQuad(origin, p1, p2, p3, tint);
        if (!name.empty()) {
            float minX = std::min({origin.x, p1.x, p2.x, p3.x}), maxX = std::max({origin.x, p1.x, p2.x, p3.x});
            float minY = std::min({origin.y, p1.y, p2.y, p3.y}), maxY = std::max({origin.y, p1.y, p2.y, p3.y});
            float h = maxY - minY;
            if (h >= 8.0f && maxX - minX >= 8.0f) {
                int size = static_cast<int>(std::clamp(h / 4.0f, 8.0f, 14.0f));
                float lum = 0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b;
                Color ink = lum > 0.5f ? Color{0, 0, 0, tint.a} : Color{1, 1, 1, tint.a};
                drawText(name, Rect::minMaxRect(minX, minY, maxX, maxY), size, ink, eTextHAlign::Center,
                         eTextVAlign::Middle, true);
            }
        }
        return;
    }
    // Texel window: the source rect clamped to the picture.
    const int tw = picture->width(), th = picture->height();
    float sx0 = 0.0f, sy0 = 0.0f, sw = static_cast<float>(tw), sh = static_cast<float>(th);
    if (source) {
        // A part that is no part of the picture draws nothing.
        if (!(std::isfinite(source->x) && std::isfinite(source->y) && std::isfinite(source->width) &&
              std::isfinite(source->height) && source->width > 0.0f && source->height > 0.0f))
            return;
        sx0 = std::clamp(source->x, 0.0f, static_cast<float>(tw));
        sy0 = std::clamp(source->y, 0.0f, static_cast<float>(th));
        sw = std::clamp(source->width, 0.0f, static_cast<float>(tw) - sx0);
        sh = std::clamp(source->height, 0.0f, static_cast<float>(th) - sy0);
        if (!(sw > 0.0f && sh > 0.0f)) return;
    }
    const int txMax = std::min(tw - 1, static_cast<int>(std::ceil(sx0 + sw)) - 1);
    const int tyMax = std::min(th - 1, static_cast<int>(std::ceil(sy0 + sh)) - 1);
    const int txMin = std::min(txMax, static_cast<int>(sx0)), tyMin = std::min(tyMax, static_cast<int>(sy0));
    Vector2 corners[4] = {origin, origin + axisU, origin + axisU + axisV, origin + axisV};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    Box b = boundsOf(minX, minY, maxX, maxY);
    if (b.x0 >= b.x1 || b.y0 >= b.y1) return;
    // Tint in 0..256 fixed point; texels are multiplied by it and blended source over.
    auto fixed = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 256.0f + 0.5f); };
    const unsigned kr = fixed(tint.r), kg = fixed(tint.g), kb = fixed(tint.b), ka = fixed(tint.a);
    if (ka == 0) return;
    const Color32* texels = picture->pixels().data();
    // s and t move by a fixed step per pixel along a row.
    const float dsdx = axisV.y / det, dtdx = -axisU.y / det;
    auto put = [&](Color32& d, const Color32 c) {
        const unsigned a = (c.a * ka) >> 8;  // 0..255
        if (a == 0) return;
        const unsigned r = (c.r * kr) >> 8, g = (c.g * kg) >> 8, bl = (c.b * kb) >> 8;
        if (a >= 255) {
            d = Color32{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(bl), 255};
            return;
        }
        const unsigned inv = 255u - a;
        d.r = static_cast<uint8_t>((r * a + d.r * inv + 127u) / 255u);
        d.g = static_cast<uint8_t>((g * a + d.g * inv + 127u) / 255u);
        d.b = static_cast<uint8_t>((bl * a + d.b * inv + 127u) / 255u);
        d.a = static_cast<uint8_t>(a + (d.a * inv + 127u) / 255u);
    };
    if (axisU.y == 0.0f && axisV.x == 0.0f) {
        // Upright (the usual case, flips included): one texel row per screen row, no per-pixel range checks.
        const float dsdxA = 1.0f / axisU.x, dtdyA = 1.0f / axisV.y;
        // Columns whose centres fall in 0 <= s < 1 (the same for every row).
        float sA = (static_cast<float>(b.x0) + 0.5f - origin.x) * dsdxA;
        int x0 = b.x0, x1 = b.x1;
        for (; x0 < x1; ++x0) {
            float fs = sA + dsdxA * static_cast<float>(x0 - b.x0);
            if (fs >= 0.0f && fs < 1.0f) break;
        }
        for (; x1 > x0; --x1) {
            float fs = sA + dsdxA * static_cast<float>(x1 - 1 - b.x0);
            if (fs >= 0.0f && fs < 1.0f) break;
        }
        if (x0 >= x1) return;
        if (m_fastPaths) {
            const unsigned tint[4] = {kr, kg, kb, ka};
            drawUprightRows(b, x0, x1, origin, dsdxA, dtdyA, *picture, sx0, sy0, sw, sh, txMin, txMax, tyMin, tyMax, tint);
            return;
        }
        for (int y = b.y0; y < b.y1; ++y) {
            float ft = (static_cast<float>(y) + 0.5f - origin.y) * dtdyA;
            if (ft < 0.0f || ft >= 1.0f) continue;
            const int ty = std::clamp(static_cast<int>(sy0 + ft * sh), tyMin, tyMax);
            const Color32* texRow = texels + static_cast<size_t>(ty) * static_cast<size_t>(tw);
            Color32* row = m_pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width);
            for (int x = x0; x < x1; ++x) {
                const float fs = sA + dsdxA * static_cast<float>(x - b.x0);
                const int tx = std::clamp(static_cast<int>(sx0 + fs * sw), txMin, txMax);
                const Color32 c = texRow[tx];
                if (c.a != 0) put(row[x], c);
            }
        }
        return;
    }
    for (int y = b.y0; y < b.y1; ++y) {
        Color32* row = m_pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width);
        Vector2 p{static_cast<float>(b.x0) + 0.5f - origin.x, static_cast<float>(y) + 0.5f - origin.y};
        float s = cross2(p, axisV) / det;
        float t = cross2(axisU, p) / det;
        int x0 = b.x0, x1 = b.x1;
        // Narrow the row to where 0 <= s, t < 1 (a pixel either side is checked below anyway).
        auto narrow = [&](float v, float dv) {
            if (dv == 0.0f) {
                if (v < 0.0f || v >= 1.0f) x1 = x0;
                return;
            }
            float a0 = (0.0f - v) / dv, a1 = (1.0f - v) / dv;
            if (a0 > a1) std::swap(a0, a1);
            const float limit = static_cast<float>(m_width) + 1.0f;
            if (!(a0 == a0) || !(a1 == a1)) return;  // NaN: the per-pixel check decides
            a0 = std::clamp(a0, -1.0f, limit);
            a1 = std::clamp(a1, -1.0f, limit);
            x0 = std::max(x0, b.x0 + static_cast<int>(std::floor(a0)));
            x1 = std::min(x1, b.x0 + static_cast<int>(std::ceil(a1)) + 1);
        };
        narrow(s, dsdx);
        narrow(t, dtdx);
        for (int x = x0; x < x1; ++x) {
            float fs = s + dsdx * static_cast<float>(x - b.x0), ft = t + dtdx * static_cast<float>(x - b.x0);
            if (fs < 0.0f || fs >= 1.0f || ft < 0.0f || ft >= 1.0f) continue;
            int tx = std::clamp(static_cast<int>(sx0 + fs * sw), txMin, txMax);
            int ty = std::clamp(static_cast<int>(sy0 + ft * sh), tyMin, tyMax);
            const Color32 c = texels[static_cast<size_t>(ty) * static_cast<size_t>(tw) + static_cast<size_t>(tx)];
            if (c.a != 0) put(row[x], c);
        }
    }
}

// The upright sprite by rows: the texel column under each screen column is found once for the sprite and each
// texel row is tinted once for the screen rows that show it; rows then copy what is opaque, skip what is clear
// and blend the rest in integers. The sums are drawSpriteQuad's per-pixel ones, so the pixels are the same.
void FrameBuffer::drawUprightRows(const Box& b, int x0, int x1, Vector2 origin, float dsdx, float dtdy,
                                  const Texture2D& picture, float sx0, float sy0, float sw, float sh, int txMin,
                                  int txMax, int tyMin, int tyMax, const unsigned (&tint)[4]) {
    const int n = x1 - x0;
    const float sA = (static_cast<float>(b.x0) + 0.5f - origin.x) * dsdx;
    m_spanIndex.resize(static_cast<size_t>(n));
    for (int x = x0; x < x1; ++x) {
        const float fs = sA + dsdx * static_cast<float>(x - b.x0);
        m_spanIndex[static_cast<size_t>(x - x0)] = std::clamp(static_cast<int>(sx0 + fs * sw), txMin, txMax);
    }
    // Rounded up to whole blocks for the tint's lanes.
    m_spanRow.resize(static_cast<size_t>((n + kBlendBlock / 4 - 1) / (kBlendBlock / 4) * (kBlendBlock / 4)));
    m_spanAlpha.resize(static_cast<size_t>(n));
    // The tint of every byte lane of a block (a white tint changes nothing: (c * 256) >> 8 is c).
    const bool white = tint[0] == 256 && tint[1] == 256 && tint[2] == 256 && tint[3] == 256;
    uint16_t tintLanes[kBlendBlock];
    for (int k = 0; k < kBlendBlock; ++k) tintLanes[k] = static_cast<uint16_t>(tint[k % 4]);
    const Color32* texels = picture.pixels().data();
    const size_t tw = static_cast<size_t>(picture.width());
    int tinted = -1;  // the texel row m_spanRow holds
    for (int y = b.y0; y < b.y1; ++y) {
        const float ft = (static_cast<float>(y) + 0.5f - origin.y) * dtdy;
        if (ft < 0.0f || ft >= 1.0f) continue;
        const int ty = std::clamp(static_cast<int>(sy0 + ft * sh), tyMin, tyMax);
        if (ty != tinted) {
            tinted = ty;
            const Color32* texRow = texels + static_cast<size_t>(ty) * tw;
            Color32* out = m_spanRow.data();
            Color32* alpha = m_spanAlpha.data();
            for (int i = 0; i < n; ++i) out[i] = texRow[m_spanIndex[static_cast<size_t>(i)]];
            if (!white) tintRow(out, tintLanes, n);
            for (int i = 0; i < n; ++i) {
                const uint8_t a = out[i].a;
                alpha[i] = Color32{a, a, a, a};
                out[i].a = 255;
            }
            // Runs to copy (opaque stretches long enough to be worth it) and to blend (the rest that is not
            // clear; the blend leaves a pixel under a clear texel as it is and puts an opaque one as it is).
            m_spanRuns.clear();
            auto emit = [this](int kind, int from, int to) {
                if (from >= to) return;
                m_spanRuns.push_back(kind);
                m_spanRuns.push_back(from);
                m_spanRuns.push_back(to);
            };
            constexpr int kCopyRun = 16;
            for (int i = 0; i < n;) {
                if (alpha[i].a == 0) {
                    ++i;
                    continue;
                }
                int end = i;
                while (end < n && alpha[end].a != 0) ++end;
                int blendFrom = i;
                for (int k = i; k < end;) {
                    if (alpha[k].a != 255) {
                        ++k;
                        continue;
                    }
                    int m = k;
                    while (m < end && alpha[m].a == 255) ++m;
                    if (m - k >= kCopyRun) {
                        emit(2, blendFrom, k);
                        emit(1, k, m);
                        blendFrom = m;
                    }
                    k = m;
                }
                emit(2, blendFrom, end);
                i = end;
            }
        }
        const Color32* src = m_spanRow.data();
        Color32* row = m_pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width) + x0;
        for (size_t r = 0; r < m_spanRuns.size(); r += 3) {
            const int from = m_spanRuns[r + 1], to = m_spanRuns[r + 2];
            if (m_spanRuns[r] == 1) {
                std::copy(src + from, src + to, row + from);
            } else {
                blendRow(row + from, src + from, m_spanAlpha.data() + from, to - from);
            }
        }
    }
}

void FrameBuffer::drawSprite(const Rect& rect, const Texture2D* picture, Color tint, std::string_view name, bool flipX,
                             bool flipY, const Rect* source) {
    Vector2 origin{flipX ? rect.xMax() : rect.xMin(), flipY ? rect.yMax() : rect.yMin()};
    Vector2 u{flipX ? -rect.width : rect.width, 0.0f};
    Vector2 v{0.0f, flipY ? -rect.height : rect.height};
    drawSpriteQuad(origin, u, v, picture, tint, name, source);
}

void FrameBuffer::drawText(std::string_view text, const Rect& rect, int fontSize, Color color, eTextHAlign hAlign,
                           eTextVAlign vAlign, bool wrap, bool bold) {
    if (text.empty() || fontSize <= 0 || !(color.a > 0.0f)) return;
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height)) return;
    FontRasterizer& font = bold ? FontRasterizer::sharedBold() : FontRasterizer::shared();
    if (!font.ensureLoaded()) return;
    int wrapWidth = wrap ? std::max(1, Mathf::floorToInt(rect.width)) : 0;
    std::vector<TextLine> lines = font.layout(text, fontSize, wrapWidth);
    int lineHeight = font.lineHeight(fontSize);
    int ascender = font.ascender(fontSize);
    float blockHeight = static_cast<float>(lineHeight) * static_cast<float>(lines.size());
    // The pixels that may be drawn (the clip within the buffer): a pixel is inside exactly when the box of that
    // one pixel would be.
    const Box area = boundsOf(-kFarOff, -kFarOff, kFarOff, kFarOff);
    float top = rect.yMax();
    if (vAlign == eTextVAlign::Middle) top = rect.yMax() - (rect.height - blockHeight) * 0.5f;
    if (vAlign == eTextVAlign::Bottom) top = rect.yMin() + blockHeight;
    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        float penX = rect.xMin();
        if (hAlign == eTextHAlign::Center) penX = rect.xMin() + (rect.width - static_cast<float>(line.width)) * 0.5f;
        if (hAlign == eTextHAlign::Right) penX = rect.xMax() - static_cast<float>(line.width);
        // Far off the buffer is as good as just off it, and keeps the pen sums inside an int.
        int baseline = Mathf::roundToInt(std::clamp(top, -kFarOff, kFarOff)) - ascender - static_cast<int>(li) * lineHeight;
        int pen = Mathf::roundToInt(std::clamp(penX, -kFarOff, kFarOff));
        for (char32_t c : line.text) {
            const GlyphBitmap* g = font.glyph(c, fontSize);
            if (!g) {
                pen += std::max(1, fontSize / 3);
                continue;
            }
            for (int r = 0; r < g->rows; ++r) {
                int py = baseline + g->top - 1 - r;  // bitmap rows run downward from the top
                for (int cx = 0; cx < g->width; ++cx) {
                    uint8_t cov = g->coverage[static_cast<size_t>(r) * static_cast<size_t>(g->width) +
                                              static_cast<size_t>(cx)];
                    if (cov == 0) continue;
                    int px = pen + g->left + cx;
                    if (m_fastPaths) {
                        if (px < area.x0 || px >= area.x1 || py < area.y0 || py >= area.y1) continue;
                    } else {
                        Box b = boundsOf(static_cast<float>(px), static_cast<float>(py), static_cast<float>(px) + 1.0f,
                                         static_cast<float>(py) + 1.0f);
                        if (b.x0 >= b.x1 || b.y0 >= b.y1) continue;
                    }
                    blend(static_cast<size_t>(py) * static_cast<size_t>(m_width) + static_cast<size_t>(px),
                          color.withAlpha(color.a * static_cast<float>(cov) / 255.0f));
                }
            }
            pen += g->advance;
        }
    }
}

void FrameBuffer::boxBlur(int radius) {
    if (radius <= 0 || m_width == 0 || m_height == 0) return;
    radius = std::min(radius, std::max(m_width, m_height));
    std::vector<Color32> tmp(m_pixels.size());
    auto pass = [&](const std::vector<Color32>& src, std::vector<Color32>& dst, bool horizontal) {
        int lines = horizontal ? m_height : m_width;
        int len = horizontal ? m_width : m_height;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> size_t {
                i = std::clamp(i, 0, len - 1);
                return horizontal ? static_cast<size_t>(l) * static_cast<size_t>(m_width) + static_cast<size_t>(i)
                                  : static_cast<size_t>(i) * static_cast<size_t>(m_width) + static_cast<size_t>(l);
            };
            // A running sum over the window, edges repeated.
            int sum[4] = {0, 0, 0, 0};
            for (int i = -radius; i <= radius; ++i) {
                const Color32& c = src[at(i)];
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
                sum[3] += c.a;
            }
            int count = 2 * radius + 1;
            for (int i = 0; i < len; ++i) {
                dst[at(i)] = Color32{static_cast<uint8_t>(sum[0] / count), static_cast<uint8_t>(sum[1] / count),
                                     static_cast<uint8_t>(sum[2] / count), static_cast<uint8_t>(sum[3] / count)};
                const Color32& out = src[at(i - radius)];
                const Color32& in = src[at(i + radius + 1)];
                sum[0] += in.r - out.r;
                sum[1] += in.g - out.g;
                sum[2] += in.b - out.b;
                sum[3] += in.a - out.a;
            }
        }
    };
    pass(m_pixels, tmp, true);
    pass(tmp, m_pixels, false);
}

FrameBuffer FrameBuffer::downscaled(int shift) const {
    shift = std::clamp(shift, 0, 14);
    int w = std::max(1, m_width >> shift);
    int h = std::max(1, m_height >> shift);
    FrameBuffer out(w, h);
    if (m_width == 0 || m_height == 0) return out;
    for (int y = 0; y < h; ++y) {
        int sy0 = y * m_height / h, sy1 = std::max(sy0 + 1, (y + 1) * m_height / h);
        for (int x = 0; x < w; ++x) {
            int sx0 = x * m_width / w, sx1 = std::max(sx0 + 1, (x + 1) * m_width / w);
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned n = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    Color32 c = pixel(sx, sy);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                    sum[3] += c.a;
                    ++n;
                }
            }
            out.setPixel(x, y, Color32{static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                                       static_cast<uint8_t>(sum[2] / n), static_cast<uint8_t>(sum[3] / n)});
        }
    }
    return out;
}

void FrameBuffer::scaleFrom(const FrameBuffer& source) {
    if (source.m_width == 0 || source.m_height == 0) return;
    for (int y = 0; y < m_height; ++y) {
        int sy = static_cast<int>(static_cast<int64_t>(y) * source.m_height / std::max(1, m_height));
        for (int x = 0; x < m_width; ++x) {
            int sx = static_cast<int>(static_cast<int64_t>(x) * source.m_width / std::max(1, m_width));
            setPixel(x, y, source.pixel(sx, sy));
        }
    }
}

std::vector<uint8_t> FrameBuffer::readRgb24(bool topDown) const {
    std::vector<uint8_t> out(m_pixels.size() * 3);
    size_t o = 0;
    for (int row = 0; row < m_height; ++row) {
        int y = topDown ? m_height - 1 - row : row;
        for (int x = 0; x < m_width; ++x) {
            const Color32& c = m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
            out[o++] = c.r;
            out[o++] = c.g;
            out[o++] = c.b;
        }
    }
    return out;
}

}  // namespace Engine
