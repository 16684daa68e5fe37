#pragma once
// What every family of sprites draws with: colours, a name-seeded generator, rounded boxes, shadows, gradients,
// outlines and text; and the table row that says, for one sprite or one family of names, its atlas, its size,
// its painter and the names that are always made.
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Tools/Art/ArtPainter.h"

namespace ArtSprites {

inline constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

inline Rgb hsv(double h, double s, double v) {
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 60.0;
    double c = v * s, x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0)), m = v - c;
    Rgb o{0, 0, 0};
    if (h < 1) o = {c, x, 0};
    else if (h < 2) o = {x, c, 0};
    else if (h < 3) o = {0, c, x};
    else if (h < 4) o = {0, x, c};
    else if (h < 5) o = {x, 0, c};
    else o = {c, 0, x};
    return {o.r + m, o.g + m, o.b + m};
}

inline Rgb shade(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }
inline Rgb mixc(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

inline void set(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// A small generator seeded from the name: the same name always draws the same way.
struct Rng {
    uint32_t s;
    explicit Rng(const std::string& name) : s(2166136261u) {
        for (unsigned char ch : name) s = (s ^ ch) * 16777619u;
        if (s == 0) s = 1;
    }
    double next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<double>(s % 100000u) / 100000.0;
    }
};

inline int trailingNumber(const std::string& name) {
    size_t end = name.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    if (start == end) return 0;
    return std::atoi(name.substr(start, end - start).c_str());
}

inline bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
inline bool endsWith(const std::string& s, const char* p) {
    std::string q(p);
    return s.size() >= q.size() && s.compare(s.size() - q.size(), q.size(), q) == 0;
}

inline void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A soft drop shadow under a rounded rect: a few widening translucent layers.
inline void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread) {
    for (int i = 4; i >= 1; --i) {
        double g = spread * i / 4.0;
        roundedRect(cr, x - g / 2, y - g / 2 + spread * 0.6, w + g, h + g, r + g / 2);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.09);
        cairo_fill(cr);
    }
}

inline void vGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

inline void outline(cairo_t* cr, Rgb c, double width) {
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

inline void fillStroke(cairo_t* cr, Rgb fill, Rgb line, double width) {
    set(cr, fill);
    cairo_fill_preserve(cr);
    outline(cr, line, width);
}

inline void star(cairo_t* cr, double cx, double cy, double ro, double ri) {
    for (int i = 0; i < 10; ++i) {
        double a = -kPi / 2 + i * kPi / 5;
        double r = i % 2 ? ri : ro;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

inline void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

inline void gloss(cairo_t* cr, double x, double y, double w, double h, double r) {
    roundedRect(cr, x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.38, r * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_fill(cr);
}

inline void drawTextCentered(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb c) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text);
    set(cr, c);
    cairo_fill_preserve(cr);
    outline(cr, shade(c, 0.3), 1.0);
}

// Draws a sprite of w x h at the context's origin; `name` is the sprite's name (for icons, without "_white").
using Painter = void (*)(cairo_t* cr, double w, double h, const SpriteOrder& order, const std::string& name);

struct SpriteKind {
    const char* name;    // the whole name, or how the names start when `prefix`
    bool prefix;
    int width;
    int height;
    Painter paint;
    std::vector<const char*> kit;  // names of this kind the screens draw with, made whatever the data names
};

struct SpriteFamily {
    const char* atlas;   // Fish, Icons, UI or World
    // The white form of a sprite is painted from the plain name's painter (icons), not from the "_white" name.
    bool whiteFromPlainName;
    std::vector<SpriteKind> kinds;
};

}  // namespace ArtSprites
