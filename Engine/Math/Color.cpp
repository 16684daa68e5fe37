/*
 * Converts colours between float, 8-bit, hex text and HSV. Hex goes through Color32 in both
 * directions, so text carries 8-bit precision.
 */
#include "Engine/Math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Math/Mathf.h"

namespace Engine {

namespace {

// Clamping comes first because a value beyond 255 does not fit the byte; 0.2 gives 51.
uint8_t toByte(float v) { return static_cast<uint8_t>(Mathf::roundToInt(Mathf::clamp01(v) * 255.0f)); }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
Color32::Color32(Color c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

// Compares squared distance, so tiny rounding differences pass while neighbouring 8-bit steps,
// 1/255 apart, stay distinct.
bool Color::operator==(Color o) const {
    const Color d = *this - o;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-9f;
}

Color Color::lerp(Color x, Color y, float t) { return lerpUnclamped(x, y, Mathf::clamp01(t)); }

std::optional<Color> Color::fromHtml(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha stays opaque when only six digits are given.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        const int hi = hexDigit(text[i * 2]);
        const int lo = hexDigit(text[i * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128.
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color(Color32{bytes[0], bytes[1], bytes[2], bytes[3]});
}

std::string Color::toHtmlRGB() const {
    const Color32 c(*this);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string Color::toHtmlRGBA() const {
    const Color32 c(*this);
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

Color Color::hsvToRgb(float h, float s, float v) {
    // Hue wraps, so 1.25 equals 0.25, and a non-finite hue counts as 0.
    h = std::isfinite(h) ? Mathf::repeat(h, 1.0f) * 6.0f : 0.0f;
    // The clamp keeps a hue that rounds up to 6 in the last sector. Hue 0.5 becomes 3.0: sector 3,
    // f 0, giving cyan at full saturation and value.
    const int sector = std::clamp(Mathf::toIntSaturated(h), 0, 5);
    const float f = h - static_cast<float>(sector);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

// Alpha plays no part.
void Color::rgbToHsv(float& h, float& s, float& v) const {
    const float mx = std::max({r, g, b});
    const float mn = std::min({r, g, b});
    const float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    // Greys have no hue; returning 0 avoids dividing by zero.
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    // Adding 6 keeps the hue from going negative: (1, 0, 0.5) gives 5.5, then about 0.917.
    if (mx == r) h = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (mx == g) h = (b - r) / d + 2.0f;
    else h = (r - g) / d + 4.0f;
    h /= 6.0f;
}

}  // namespace Engine
