/*
 * Pairs a float colour for arithmetic with a byte colour for storage and hex text, each converting
 * implicitly to the other. Float components are never clamped by the operators, so sums may leave
 * 0..1 until conversion to Color32 clamps them.
 */
#pragma once
// Linear RGBA colour in 0..1, and its 8-bit form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Declared ahead because Color's converting constructor names it before its definition.
struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    Color(Color32 c);  // NOLINT: implicit like the engine's

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure yellow: green is about 0.92 and blue slightly above 0, so it differs from (1, 1,
    // 0).
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // The operators treat alpha like the other channels: adding two opaque colours gives alpha 2,
    // and scaling by 0.5 halves opacity too.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Approximate, unlike Color32's exact comparison.
    bool operator==(Color o) const;
    bool operator!=(Color o) const { return !(*this == o); }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color lerp(Color a, Color b, float t);
    // A t outside 0..1 extrapolates: 2 from black to gray gives white. Use lerp to stay between
    // the ends.
    static constexpr Color lerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
    // "#RRGGBB", "#RRGGBBAA", "RRGGBB" (case-insensitive); none when malformed.
    static std::optional<Color> fromHtml(std::string_view text);
    // The text has no leading '#', and this form drops alpha.
    std::string toHtmlRGB() const;
    std::string toHtmlRGBA() const;
    static Color hsvToRgb(float h, float s, float v);
    void rgbToHsv(float& h, float& s, float& v) const;
};

// Opaque black by default, like Color.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c);  // NOLINT: implicit like the engine's
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace Engine
