#include "Tools/Art/ArtPainter.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

Rgb hsv(double h, double s, double v) {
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

Rgb shade(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }
Rgb mixc(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void set(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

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

int trailingNumber(const std::string& name) {
    size_t end = name.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    if (start == end) return 0;
    return std::atoi(name.substr(start, end - start).c_str());
}

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
bool endsWith(const std::string& s, const char* p) {
    std::string q(p);
    return s.size() >= q.size() && s.compare(s.size() - q.size(), q.size(), q) == 0;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A soft drop shadow under a rounded rect: a few widening translucent layers.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread) {
    for (int i = 4; i >= 1; --i) {
        double g = spread * i / 4.0;
        roundedRect(cr, x - g / 2, y - g / 2 + spread * 0.6, w + g, h + g, r + g / 2);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.09);
        cairo_fill(cr);
    }
}

void vGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, Rgb c, double width) {
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void fillStroke(cairo_t* cr, Rgb fill, Rgb line, double width) {
    set(cr, fill);
    cairo_fill_preserve(cr);
    outline(cr, line, width);
}

void star(cairo_t* cr, double cx, double cy, double ro, double ri) {
    for (int i = 0; i < 10; ++i) {
        double a = -kPi / 2 + i * kPi / 5;
        double r = i % 2 ? ri : ro;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double r) {
    roundedRect(cr, x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.38, r * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_fill(cr);
}

// ---- fish ---------------------------------------------------------------------------------------------

void fishBody(cairo_t* cr, double cx, double cy, double len, double hgt, double snout) {
    double nose = cx + len / 2, tail = cx - len / 2;
    cairo_move_to(cr, nose + snout, cy);
    cairo_curve_to(cr, nose - len * 0.05, cy - hgt * 0.55, cx + len * 0.05, cy - hgt * 0.62, tail + len * 0.12, cy - hgt * 0.14);
    cairo_line_to(cr, tail + len * 0.02, cy);
    cairo_line_to(cr, tail + len * 0.12, cy + hgt * 0.14);
    cairo_curve_to(cr, cx - len * 0.05, cy + hgt * 0.58, nose - len * 0.05, cy + hgt * 0.5, nose + snout, cy);
    cairo_close_path(cr);
}

void paintFish(cairo_t* cr, double w, double h, const FishLook& f, const std::string& name) {
    Rng rng(name);
    int size = std::clamp(f.sizeType, 1, 5);
    static const double lens[] = {0.52, 0.66, 0.78, 0.76, 0.86};
    static const double ratios[] = {0.62, 0.46, 0.32, 0.52, 0.27};
    double len = w * lens[size - 1], hgt = std::min(h * 0.8, len * ratios[size - 1]);
    double cx = w * 0.54, cy = h * 0.5;
    double hue = std::fmod(f.id * 137.508 + 20.0, 360.0);
    bool deep = f.fishType == 2;
    Rgb back = hsv(hue, deep ? 0.75 : 0.7, deep ? 0.38 : 0.6);
    Rgb belly = hsv(hue + 25, deep ? 0.4 : 0.3, deep ? 0.7 : 0.97);
    Rgb fin = hsv(hue + 35, 0.65, deep ? 0.55 : 0.85);
    Rgb line = shade(back, 0.45);
    double snout = size == 5 ? len * 0.14 : 0.0;
    double tail = cx - len / 2;

    // Tail fin: forked for the long fish, round for the small.
    cairo_move_to(cr, tail + len * 0.06, cy);
    if (size <= 1) {
        cairo_curve_to(cr, tail - len * 0.2, cy - hgt * 0.7, tail - len * 0.25, cy + hgt * 0.7, tail + len * 0.06, cy);
    } else {
        cairo_line_to(cr, tail - len * 0.16, cy - hgt * 0.62);
        cairo_line_to(cr, tail - len * 0.06, cy);
        cairo_line_to(cr, tail - len * 0.16, cy + hgt * 0.62);
        cairo_close_path(cr);
    }
    fillStroke(cr, fin, line, 2.0);
    // Dorsal fin, big on the deep-bodied class.
    double dh = size == 4 ? hgt * 0.55 : hgt * 0.3;
    cairo_move_to(cr, cx - len * 0.18, cy - hgt * 0.42);
    cairo_curve_to(cr, cx - len * 0.1, cy - hgt * 0.45 - dh, cx + len * 0.05, cy - hgt * 0.45 - dh * 0.8,
                   cx + len * 0.14, cy - hgt * 0.44);
    cairo_close_path(cr);
    fillStroke(cr, fin, line, 2.0);
    // Belly fin.
    cairo_move_to(cr, cx - len * 0.08, cy + hgt * 0.45);
    cairo_line_to(cr, cx - len * 0.16, cy + hgt * 0.45 + hgt * 0.25);
    cairo_line_to(cr, cx + len * 0.04, cy + hgt * 0.46);
    cairo_close_path(cr);
    fillStroke(cr, fin, line, 2.0);

    // Body with its pattern inside.
    fishBody(cr, cx, cy, len, hgt, snout);
    vGradient(cr, cy - hgt / 2, cy + hgt / 2, back, belly);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    Rgb mark = shade(back, 0.6);
    switch (f.id % 4) {
        case 0:  // bands across
            for (int i = 0; i < 4; ++i) {
                double x = cx - len * 0.3 + i * len * 0.16;
                cairo_rectangle(cr, x, cy - hgt, len * 0.055, hgt * 2);
            }
            set(cr, mark, 0.75);
            cairo_fill(cr);
            break;
        case 1:  // spots
            for (int i = 0; i < 14; ++i) {
                circle(cr, cx - len * 0.35 + rng.next() * len * 0.7, cy - hgt * 0.4 + rng.next() * hgt * 0.55,
                       hgt * (0.035 + rng.next() * 0.04));
            }
            set(cr, deep ? hsv(hue + 180, 0.5, 1.0) : mark, 0.8);
            cairo_fill(cr);
            break;
        case 2:  // a stripe along the side
            cairo_rectangle(cr, cx - len, cy - hgt * 0.08, len * 2, hgt * 0.12);
            set(cr, hsv(hue + 160, 0.6, 0.95), 0.85);
            cairo_fill(cr);
            break;
        default:  // a bright head
            circle(cr, cx + len * 0.42, cy, hgt * 0.55);
            set(cr, hsv(hue - 30, 0.55, 0.95), 0.55);
            cairo_fill(cr);
            break;
    }
    // Light on the back.
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, cy - hgt / 2, 0, cy);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, shine);
    cairo_paint(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
    outline(cr, line, 2.5);
    // Gill line, eye and mouth.
    double hx = cx + len * 0.28;
    cairo_move_to(cr, hx, cy - hgt * 0.3);
    cairo_curve_to(cr, hx - len * 0.05, cy - hgt * 0.1, hx - len * 0.05, cy + hgt * 0.1, hx, cy + hgt * 0.3);
    outline(cr, shade(line, 1.2), 1.8);
    double er = std::max(3.0, hgt * (size == 1 ? 0.14 : 0.11));
    circle(cr, cx + len * 0.36, cy - hgt * 0.1, er);
    fillStroke(cr, {1, 1, 1}, line, 1.5);
    circle(cr, cx + len * 0.365, cy - hgt * 0.1, er * 0.55);
    set(cr, {0.05, 0.05, 0.08});
    cairo_fill(cr);
    circle(cr, cx + len * 0.355, cy - hgt * 0.13, er * 0.2);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
    if (deep) {
        // The deep kind's lure light.
        cairo_move_to(cr, cx + len * 0.4, cy - hgt * 0.4);
        cairo_curve_to(cr, cx + len * 0.5, cy - hgt * 0.9, cx + len * 0.62, cy - hgt * 0.8, cx + len * 0.6, cy - hgt * 0.55);
        outline(cr, line, 1.5);
        circle(cr, cx + len * 0.6, cy - hgt * 0.55, hgt * 0.07);
        set(cr, hsv(60, 0.5, 1.0));
        cairo_fill(cr);
    }
}

// ---- boats, crews, costumes -----------------------------------------------------------------------------

void paintBoat(cairo_t* cr, double w, double h, int id) {
    double hue = std::fmod(id * 71.0 + 190.0, 360.0);
    Rgb hull = hsv(hue, 0.65, 0.75), line = shade(hull, 0.4);
    double wl = h * 0.72;
    // Mast and sail for the larger boats.
    if (id >= 2) {
        cairo_move_to(cr, w * 0.45, wl - h * 0.05);
        cairo_line_to(cr, w * 0.45, h * 0.08);
        outline(cr, {0.35, 0.25, 0.15}, std::max(2.0, w * 0.025));
        cairo_move_to(cr, w * 0.47, h * 0.1);
        cairo_line_to(cr, w * 0.47, wl - h * 0.2);
        cairo_line_to(cr, w * (0.7 + 0.03 * id), wl - h * 0.2);
        cairo_close_path(cr);
        fillStroke(cr, id >= 4 ? hsv(hue + 180, 0.35, 0.98) : Rgb{0.98, 0.97, 0.92}, {0.5, 0.5, 0.55}, 1.5);
    }
    // Cabin.
    roundedRect(cr, w * 0.22, wl - h * 0.28, w * 0.22, h * 0.22, w * 0.03);
    fillStroke(cr, {0.96, 0.94, 0.88}, {0.45, 0.42, 0.38}, 1.5);
    roundedRect(cr, w * 0.26, wl - h * 0.24, w * 0.06, h * 0.08, 2);
    set(cr, {0.45, 0.7, 0.9});
    cairo_fill(cr);
    // Hull.
    cairo_move_to(cr, w * 0.06, wl - h * 0.1);
    cairo_line_to(cr, w * 0.95, wl - h * 0.14);
    cairo_curve_to(cr, w * 0.85, wl + h * 0.12, w * 0.7, wl + h * 0.2, w * 0.5, wl + h * 0.2);
    cairo_line_to(cr, w * 0.18, wl + h * 0.2);
    cairo_close_path(cr);
    vGradient(cr, wl - h * 0.14, wl + h * 0.2, hull, shade(hull, 0.7));
    cairo_fill_preserve(cr);
    outline(cr, line, 2.0);
    cairo_move_to(cr, w * 0.1, wl - h * 0.02);
    cairo_line_to(cr, w * 0.9, wl - h * 0.05);
    outline(cr, {1, 1, 1}, std::max(1.5, h * 0.03));
    for (int i = 0; i < std::min(id, 4); ++i) {
        circle(cr, w * (0.55 + i * 0.09), wl + h * 0.07, h * 0.03);
        set(cr, {0.95, 0.95, 1.0});
        cairo_fill(cr);
    }
}

void paintPerson(cairo_t* cr, double w, double h, int id, bool fullBody) {
    double hue = std::fmod(id * 97.0 + 10.0, 360.0);
    Rgb shirt = hsv(hue, 0.6, 0.85), hat = hsv(hue + 150, 0.55, 0.75);
    Rgb skin = mixc({0.98, 0.82, 0.66}, {0.62, 0.42, 0.28}, (id % 3) * 0.35);
    Rgb line = {0.2, 0.15, 0.12};
    double cx = w / 2;
    if (fullBody) {
        roundedRect(cr, cx - w * 0.16, h * 0.68, w * 0.13, h * 0.3, 4);
        roundedRect(cr, cx + w * 0.03, h * 0.68, w * 0.13, h * 0.3, 4);
        fillStroke(cr, {0.2, 0.25, 0.45}, line, 1.5);
        roundedRect(cr, cx - w * 0.24, h * 0.36, w * 0.48, h * 0.38, w * 0.1);
        fillStroke(cr, shirt, line, 2.0);
    } else {
        cairo_move_to(cr, cx - w * 0.4, h);
        cairo_curve_to(cr, cx - w * 0.4, h * 0.66, cx + w * 0.4, h * 0.66, cx + w * 0.4, h);
        cairo_close_path(cr);
        fillStroke(cr, shirt, line, 2.0);
    }
    double hr = fullBody ? w * 0.2 : w * 0.25, hy = fullBody ? h * 0.24 : h * 0.45;
    circle(cr, cx, hy, hr);
    fillStroke(cr, skin, line, 2.0);
    circle(cr, cx - hr * 0.35, hy, hr * 0.1);
    circle(cr, cx + hr * 0.35, hy, hr * 0.1);
    set(cr, line);
    cairo_fill(cr);
    cairo_arc(cr, cx, hy + hr * 0.25, hr * 0.3, 0.2, kPi - 0.2);
    outline(cr, line, 1.5);
    // Hat: a cap, a brimmed hat or a bandana by id.
    switch (id % 3) {
        case 0:
            cairo_arc(cr, cx, hy - hr * 0.2, hr * 1.02, kPi, 2 * kPi);
            cairo_close_path(cr);
            fillStroke(cr, hat, line, 1.5);
            break;
        case 1:
            cairo_rectangle(cr, cx - hr * 1.4, hy - hr * 0.75, hr * 2.8, hr * 0.25);
            fillStroke(cr, hat, line, 1.5);
            roundedRect(cr, cx - hr * 0.75, hy - hr * 1.4, hr * 1.5, hr * 0.7, hr * 0.2);
            fillStroke(cr, hat, line, 1.5);
            break;
        default:
            cairo_arc(cr, cx, hy - hr * 0.15, hr * 1.0, kPi * 1.05, kPi * 1.95);
            cairo_line_to(cr, cx + hr * 1.3, hy - hr * 0.1);
            cairo_close_path(cr);
            fillStroke(cr, hat, line, 1.5);
            break;
    }
}

void paintCostume(cairo_t* cr, double w, double h, int id) {
    double hue = std::fmod(id * 53.0 + 300.0, 360.0);
    Rgb cloth = hsv(hue, 0.55, 0.85), line = shade(cloth, 0.35);
    cairo_move_to(cr, w * 0.35, h * 0.15);
    cairo_line_to(cr, w * 0.12, h * 0.3);
    cairo_line_to(cr, w * 0.2, h * 0.48);
    cairo_line_to(cr, w * 0.28, h * 0.44);
    cairo_line_to(cr, w * 0.28, h * 0.88);
    cairo_line_to(cr, w * 0.72, h * 0.88);
    cairo_line_to(cr, w * 0.72, h * 0.44);
    cairo_line_to(cr, w * 0.8, h * 0.48);
    cairo_line_to(cr, w * 0.88, h * 0.3);
    cairo_line_to(cr, w * 0.65, h * 0.15);
    cairo_curve_to(cr, w * 0.6, h * 0.25, w * 0.4, h * 0.25, w * 0.35, h * 0.15);
    cairo_close_path(cr);
    vGradient(cr, h * 0.15, h * 0.88, cloth, shade(cloth, 0.75));
    cairo_fill_preserve(cr);
    outline(cr, line, 2.0);
    // Each costume its own trim: stripes, buttons or a badge.
    if (id % 3 == 0) {
        for (int i = 0; i < 3; ++i) cairo_rectangle(cr, w * 0.28, h * (0.5 + i * 0.12), w * 0.44, h * 0.04);
        set(cr, {1, 1, 1}, 0.8);
        cairo_fill(cr);
    } else if (id % 3 == 1) {
        for (int i = 0; i < 4; ++i) circle(cr, w * 0.5, h * (0.35 + i * 0.13), w * 0.025);
        set(cr, {0.98, 0.85, 0.3});
        cairo_fill(cr);
    } else {
        star(cr, w * 0.6, h * 0.45, w * 0.07, w * 0.03);
        set(cr, {0.98, 0.85, 0.3});
        cairo_fill(cr);
    }
}

// ---- items and icons --------------------------------------------------------------------------------------

void coin(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    fillStroke(cr, {0.98, 0.78, 0.18}, {0.6, 0.4, 0.05}, std::max(1.0, r * 0.12));
    circle(cr, cx, cy, r * 0.68);
    outline(cr, {0.85, 0.6, 0.1}, std::max(1.0, r * 0.08));
    cairo_rectangle(cr, cx - r * 0.12, cy - r * 0.4, r * 0.24, r * 0.8);
    set(cr, {0.85, 0.6, 0.1});
    cairo_fill(cr);
}

void paintChest(cairo_t* cr, double w, double h, bool gold, bool open) {
    Rgb wood = gold ? Rgb{0.75, 0.35, 0.15} : Rgb{0.5, 0.35, 0.22};
    Rgb band = gold ? Rgb{0.98, 0.8, 0.25} : Rgb{0.8, 0.82, 0.86};
    Rgb line = {0.2, 0.12, 0.08};
    if (open) {
        // Lid thrown back, gold light inside.
        roundedRect(cr, w * 0.14, h * 0.16, w * 0.72, h * 0.26, w * 0.06);
        fillStroke(cr, shade(wood, 0.8), line, 2.0);
        circle(cr, w * 0.5, h * 0.48, w * 0.3);
        cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.5, h * 0.48, 0, w * 0.5, h * 0.48, w * 0.3);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.4, 0.0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        coin(cr, w * 0.42, h * 0.5, w * 0.09);
        coin(cr, w * 0.58, h * 0.52, w * 0.09);
    } else {
        cairo_move_to(cr, w * 0.14, h * 0.5);
        cairo_curve_to(cr, w * 0.14, h * 0.18, w * 0.86, h * 0.18, w * 0.86, h * 0.5);
        cairo_close_path(cr);
        fillStroke(cr, shade(wood, 1.1), line, 2.0);
    }
    roundedRect(cr, w * 0.12, h * 0.48, w * 0.76, h * 0.38, w * 0.04);
    vGradient(cr, h * 0.48, h * 0.86, wood, shade(wood, 0.7));
    cairo_fill_preserve(cr);
    outline(cr, line, 2.0);
    cairo_rectangle(cr, w * 0.12, h * 0.56, w * 0.76, h * 0.06);
    cairo_rectangle(cr, w * 0.22, h * 0.48, w * 0.07, h * 0.38);
    cairo_rectangle(cr, w * 0.71, h * 0.48, w * 0.07, h * 0.38);
    set(cr, band);
    cairo_fill(cr);
    roundedRect(cr, w * 0.44, h * 0.52, w * 0.12, h * 0.14, 3);
    fillStroke(cr, band, line, 1.5);
}

void paintOption(cairo_t* cr, double w, double h, int id) {
    double hue = std::fmod(id * 41.0 + 100.0, 360.0);
    Rgb c = hsv(hue, 0.7, 0.85), line = shade(c, 0.35);
    switch ((id - 1) % 5) {
        case 0:  // bait: a worm in a tin
            roundedRect(cr, w * 0.2, h * 0.45, w * 0.6, h * 0.4, w * 0.06);
            fillStroke(cr, c, line, 2.0);
            cairo_move_to(cr, w * 0.3, h * 0.5);
            cairo_curve_to(cr, w * 0.35, h * 0.1, w * 0.6, h * 0.5, w * 0.7, h * 0.2);
            outline(cr, {0.9, 0.5, 0.55}, w * 0.08);
            break;
        case 1:  // lure: a spoon with a hook
            cairo_save(cr);
            cairo_translate(cr, w * 0.5, h * 0.45);
            cairo_rotate(cr, -0.5);
            cairo_scale(cr, w * 0.32, h * 0.16);
            circle(cr, 0, 0, 1);
            cairo_restore(cr);
            vGradient(cr, h * 0.3, h * 0.6, mixc(c, {1, 1, 1}, 0.5), c);
            cairo_fill_preserve(cr);
            outline(cr, line, 2.0);
            cairo_arc(cr, w * 0.72, h * 0.72, w * 0.1, 0, kPi * 1.2);
            outline(cr, {0.4, 0.4, 0.45}, 3.0);
            break;
        case 2:  // net
            circle(cr, w * 0.45, h * 0.45, w * 0.3);
            fillStroke(cr, mixc(c, {1, 1, 1}, 0.6), line, 3.0);
            for (int i = -2; i <= 2; ++i) {
                cairo_move_to(cr, w * (0.45 + i * 0.1), h * 0.17);
                cairo_line_to(cr, w * (0.45 + i * 0.1), h * 0.73);
                cairo_move_to(cr, w * 0.17, h * (0.45 + i * 0.1));
                cairo_line_to(cr, w * 0.73, h * (0.45 + i * 0.1));
            }
            outline(cr, line, 1.2);
            cairo_move_to(cr, w * 0.66, h * 0.66);
            cairo_line_to(cr, w * 0.9, h * 0.9);
            outline(cr, {0.5, 0.35, 0.2}, w * 0.07);
            break;
        case 3:  // bobber
            circle(cr, w * 0.5, h * 0.55, w * 0.26);
            fillStroke(cr, {0.97, 0.97, 0.97}, line, 2.0);
            cairo_arc(cr, w * 0.5, h * 0.55, w * 0.26, kPi, 2 * kPi);
            cairo_close_path(cr);
            fillStroke(cr, c, line, 2.0);
            cairo_move_to(cr, w * 0.5, h * 0.29);
            cairo_line_to(cr, w * 0.5, h * 0.1);
            outline(cr, line, 3.0);
            break;
        default:  // sinker: a lead drop
            cairo_move_to(cr, w * 0.5, h * 0.15);
            cairo_curve_to(cr, w * 0.85, h * 0.6, w * 0.75, h * 0.88, w * 0.5, h * 0.88);
            cairo_curve_to(cr, w * 0.25, h * 0.88, w * 0.15, h * 0.6, w * 0.5, h * 0.15);
            vGradient(cr, h * 0.15, h * 0.88, mixc(c, {0.8, 0.8, 0.85}, 0.6), shade(c, 0.5));
            cairo_fill_preserve(cr);
            outline(cr, line, 2.0);
            break;
    }
    // The better of each kind wear stars.
    int tier = (id - 1) / 5 + 1;
    for (int i = 0; i < tier; ++i) {
        star(cr, w * (0.15 + i * 0.13), h * 0.14, w * 0.06, w * 0.025);
        fillStroke(cr, {1.0, 0.85, 0.2}, {0.6, 0.4, 0.0}, 1.0);
    }
}

void paintCreature(cairo_t* cr, double w, double h, int id) {
    double hue = std::fmod(id * 67.0 + 330.0, 360.0);
    Rgb c = hsv(hue, 0.65, 0.9), line = shade(c, 0.35);
    switch ((id - 1) % 7) {
        case 0:  // crab
            for (int s = -1; s <= 1; s += 2) {
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, w * 0.5 + s * w * 0.2, h * (0.55 + i * 0.07));
                    cairo_line_to(cr, w * 0.5 + s * w * 0.4, h * (0.65 + i * 0.09));
                }
                outline(cr, line, 3.0);
                circle(cr, w * 0.5 + s * w * 0.33, h * 0.3, w * 0.1);
                fillStroke(cr, c, line, 2.0);
            }
            cairo_save(cr);
            cairo_translate(cr, w * 0.5, h * 0.58);
            cairo_scale(cr, w * 0.28, h * 0.18);
            circle(cr, 0, 0, 1);
            cairo_restore(cr);
            fillStroke(cr, c, line, 2.0);
            break;
        case 1:  // starfish
            star(cr, w * 0.5, h * 0.52, w * 0.42, w * 0.18);
            fillStroke(cr, c, line, 2.0);
            break;
        case 2:  // jellyfish
            cairo_arc(cr, w * 0.5, h * 0.45, w * 0.3, kPi, 2 * kPi);
            cairo_close_path(cr);
            fillStroke(cr, mixc(c, {1, 1, 1}, 0.4), line, 2.0);
            for (int i = 0; i < 5; ++i) {
                double x = w * (0.28 + i * 0.11);
                cairo_move_to(cr, x, h * 0.45);
                cairo_curve_to(cr, x - w * 0.05, h * 0.6, x + w * 0.05, h * 0.7, x, h * 0.88);
            }
            outline(cr, line, 2.0);
            break;
        case 3:  // turtle
            circle(cr, w * 0.78, h * 0.5, w * 0.1);
            fillStroke(cr, {0.55, 0.75, 0.4}, {0.2, 0.3, 0.1}, 2.0);
            cairo_save(cr);
            cairo_translate(cr, w * 0.46, h * 0.52);
            cairo_scale(cr, w * 0.3, h * 0.24);
            circle(cr, 0, 0, 1);
            cairo_restore(cr);
            fillStroke(cr, c, line, 2.0);
            star(cr, w * 0.46, h * 0.52, w * 0.15, w * 0.1);
            outline(cr, line, 1.5);
            break;
        case 4:  // octopus
            for (int i = 0; i < 6; ++i) {
                double x = w * (0.25 + i * 0.1);
                cairo_move_to(cr, x, h * 0.5);
                cairo_curve_to(cr, x - w * 0.08, h * 0.7, x + w * 0.08, h * 0.8, x - w * 0.02, h * 0.9);
            }
            outline(cr, c, w * 0.06);
            circle(cr, w * 0.5, h * 0.38, w * 0.26);
            fillStroke(cr, c, line, 2.0);
            break;
        case 5:  // shell
            cairo_move_to(cr, w * 0.5, h * 0.85);
            cairo_curve_to(cr, w * 0.0, h * 0.5, w * 0.2, h * 0.1, w * 0.5, h * 0.15);
            cairo_curve_to(cr, w * 0.8, h * 0.1, w * 1.0, h * 0.5, w * 0.5, h * 0.85);
            fillStroke(cr, c, line, 2.0);
            for (int i = -2; i <= 2; ++i) {
                cairo_move_to(cr, w * 0.5, h * 0.82);
                cairo_line_to(cr, w * (0.5 + i * 0.13), h * 0.22);
            }
            outline(cr, line, 1.5);
            break;
        default:  // seahorse
            cairo_move_to(cr, w * 0.55, h * 0.15);
            cairo_curve_to(cr, w * 0.8, h * 0.2, w * 0.7, h * 0.55, w * 0.55, h * 0.6);
            cairo_curve_to(cr, w * 0.4, h * 0.7, w * 0.6, h * 0.9, w * 0.45, h * 0.88);
            outline(cr, c, w * 0.16);
            circle(cr, w * 0.6, h * 0.2, w * 0.03);
            set(cr, line);
            cairo_fill(cr);
            break;
    }
    circle(cr, w * 0.42, h * 0.4, w * 0.035);
    circle(cr, w * 0.58, h * 0.4, w * 0.035);
    set(cr, {0.05, 0.05, 0.05});
    if ((id - 1) % 7 != 6 && (id - 1) % 7 != 1) cairo_fill(cr);
    cairo_new_path(cr);
}

void paintBadge(cairo_t* cr, double w, double h, Rgb fill, Rgb line) {
    circle(cr, w / 2, h / 2, std::min(w, h) * 0.44);
    vGradient(cr, h * 0.06, h * 0.94, mixc(fill, {1, 1, 1}, 0.3), shade(fill, 0.8));
    cairo_fill_preserve(cr);
    outline(cr, line, std::max(2.0, w * 0.04));
}

void paintMapIcon(cairo_t* cr, double w, double h, int id, int kind) {
    // kind 0 normal, 1 event, 2 pvp
    double hue = kind == 0 ? 190 + id * 25 : kind == 1 ? 280 + id * 30 : 0 + id * 20;
    Rgb sea = hsv(hue, 0.6, 0.85);
    double r = std::min(w, h) * 0.44;
    cairo_save(cr);
    if (w > h * 1.4) {
        roundedRect(cr, w * 0.04, h * 0.06, w * 0.92, h * 0.88, h * 0.2);
    } else {
        circle(cr, w / 2, h / 2, r);
    }
    cairo_clip_preserve(cr);
    vGradient(cr, 0, h, mixc(sea, {1, 1, 1}, 0.5), shade(sea, 0.6));
    cairo_fill(cr);
    // Island with a palm, or the arena's flags.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.66);
    cairo_scale(cr, std::min(w, h) * 0.3, h * 0.12);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    set(cr, kind == 2 ? Rgb{0.6, 0.6, 0.65} : Rgb{0.95, 0.85, 0.55});
    cairo_fill(cr);
    if (kind == 2) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, w / 2 + s * w * 0.12, h * 0.62);
            cairo_line_to(cr, w / 2 + s * w * 0.12, h * 0.3);
            outline(cr, {0.3, 0.3, 0.3}, 2.0);
            cairo_move_to(cr, w / 2 + s * w * 0.12, h * 0.3);
            cairo_line_to(cr, w / 2 + s * w * 0.12 + w * 0.12, h * 0.36);
            cairo_line_to(cr, w / 2 + s * w * 0.12, h * 0.42);
            cairo_close_path(cr);
            set(cr, s < 0 ? Rgb{0.9, 0.2, 0.2} : Rgb{0.2, 0.4, 0.9});
            cairo_fill(cr);
        }
    } else {
        cairo_move_to(cr, w * 0.5, h * 0.62);
        cairo_curve_to(cr, w * 0.52, h * 0.5, w * 0.55, h * 0.4, w * 0.56, h * 0.32);
        outline(cr, {0.5, 0.35, 0.2}, std::max(2.0, w * 0.03));
        for (int i = 0; i < 4; ++i) {
            double a = kPi * (1.1 + i * 0.27);
            cairo_move_to(cr, w * 0.56, h * 0.32);
            cairo_line_to(cr, w * 0.56 + std::cos(a) * w * 0.15, h * 0.32 - std::sin(-a) * h * 0.1 + h * 0.04);
        }
        outline(cr, {0.2, 0.65, 0.25}, std::max(2.0, w * 0.04));
        if (kind == 1) {
            star(cr, w * 0.3, h * 0.3, w * 0.1, w * 0.045);
            fillStroke(cr, {1, 0.85, 0.2}, {0.6, 0.4, 0}, 1.0);
        }
    }
    cairo_restore(cr);
    if (w > h * 1.4) roundedRect(cr, w * 0.04, h * 0.06, w * 0.92, h * 0.88, h * 0.2);
    else circle(cr, w / 2, h / 2, r);
    outline(cr, {1, 1, 1}, std::max(2.0, w * 0.04));
    // The number of the map, as dots.
    for (int i = 0; i < std::min(id, 7); ++i) {
        circle(cr, w / 2 + (i - (std::min(id, 7) - 1) / 2.0) * w * 0.08, h * 0.86, w * 0.025);
    }
    set(cr, {1, 1, 1});
    cairo_fill(cr);
}

void paintGrade(cairo_t* cr, double w, double h, int grade) {
    static const Rgb colors[] = {{0.7, 0.45, 0.25}, {0.75, 0.77, 0.8}, {0.98, 0.78, 0.2}, {0.3, 0.85, 0.6},
                                 {0.35, 0.6, 0.98}, {0.7, 0.4, 0.95}, {0.95, 0.3, 0.4}};
    Rgb c = colors[std::clamp(grade, 1, 7) - 1];
    cairo_move_to(cr, w * 0.5, h * 0.06);
    cairo_line_to(cr, w * 0.88, h * 0.2);
    cairo_curve_to(cr, w * 0.88, h * 0.6, w * 0.7, h * 0.82, w * 0.5, h * 0.94);
    cairo_curve_to(cr, w * 0.3, h * 0.82, w * 0.12, h * 0.6, w * 0.12, h * 0.2);
    cairo_close_path(cr);
    vGradient(cr, 0, h, mixc(c, {1, 1, 1}, 0.35), shade(c, 0.7));
    cairo_fill_preserve(cr);
    outline(cr, shade(c, 0.4), std::max(2.0, w * 0.04));
    int stars = std::clamp(grade, 1, 7);
    for (int i = 0; i < stars; ++i) {
        double a = kPi * (0.5 + (i - (stars - 1) / 2.0) * 0.28);
        star(cr, w * 0.5 + std::cos(a) * w * 0.2, h * 0.55 - std::sin(a) * h * 0.2 + h * 0.05, w * 0.07, w * 0.03);
    }
    fillStroke(cr, {1, 1, 1}, shade(c, 0.5), 1.0);
}

void paintTicket(cairo_t* cr, double w, double h, Rgb c, int count) {
    for (int i = count - 1; i >= 0; --i) {
        double dx = i * w * 0.06, dy = -i * h * 0.06;
        roundedRect(cr, w * 0.12 + dx, h * 0.3 + dy, w * 0.7, h * 0.42, w * 0.05);
        fillStroke(cr, i == 0 ? c : shade(c, 0.8), shade(c, 0.4), 2.0);
        circle(cr, w * 0.12 + dx, h * 0.51 + dy, h * 0.06);
        circle(cr, w * 0.82 + dx, h * 0.51 + dy, h * 0.06);
        set(cr, {1, 1, 1}, 0.0);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_move_to(cr, w * 0.62, h * 0.32);
    cairo_line_to(cr, w * 0.62, h * 0.7);
    cairo_set_dash(cr, (const double[]){4.0, 3.0}, 2, 0);
    outline(cr, {1, 1, 1}, 2.0);
    cairo_set_dash(cr, nullptr, 0, 0);
    star(cr, w * 0.38, h * 0.51, w * 0.1, w * 0.045);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
}

void paintGift(cairo_t* cr, double w, double h, int id) {
    Rgb c = hsv(id * 83.0 + 330.0, 0.65, 0.9), ribbon = hsv(id * 83.0 + 150.0, 0.5, 1.0);
    roundedRect(cr, w * 0.16, h * 0.4, w * 0.68, h * 0.48, w * 0.04);
    fillStroke(cr, c, shade(c, 0.4), 2.0);
    roundedRect(cr, w * 0.1, h * 0.3, w * 0.8, h * 0.14, w * 0.04);
    fillStroke(cr, shade(c, 1.1), shade(c, 0.4), 2.0);
    cairo_rectangle(cr, w * 0.44, h * 0.3, w * 0.12, h * 0.58);
    set(cr, ribbon);
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, w * 0.5 + s * w * 0.12, h * 0.22);
        cairo_scale(cr, w * 0.13, h * 0.08);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillStroke(cr, ribbon, shade(ribbon, 0.5), 1.5);
    }
}

void drawTextCentered(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb c) {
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

void paintIcon(cairo_t* cr, double w, double h, const std::string& name) {
    int n = trailingNumber(name);
    if (startsWith(name, "icon_boat_")) return paintBoat(cr, w, h, n);
    if (startsWith(name, "icon_crew_")) return paintPerson(cr, w, h, n, false);
    if (startsWith(name, "icon_costume_")) return paintCostume(cr, w, h, n);
    if (startsWith(name, "icon_option_")) return paintOption(cr, w, h, n);
    if (startsWith(name, "icon_creature_")) return paintCreature(cr, w, h, n);
    if (startsWith(name, "icon_boss_")) {
        paintFish(cr, w, h, FishLook{n * 7 + 3, 5, 2}, name);
        cairo_move_to(cr, w * 0.5, h * 0.22);
        for (int i = 0; i < 5; ++i) cairo_line_to(cr, w * (0.52 + i * 0.04), h * (i % 2 ? 0.16 : 0.06));
        cairo_line_to(cr, w * 0.7, h * 0.22);
        cairo_close_path(cr);
        return fillStroke(cr, {1, 0.82, 0.2}, {0.5, 0.35, 0}, 1.5);
    }
    if (startsWith(name, "icon_map_mini_hatchery")) {
        paintBadge(cr, w, h, {0.55, 0.8, 0.95}, {1, 1, 1});
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.52);
        cairo_scale(cr, w * 0.2, h * 0.27);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        return fillStroke(cr, {1, 0.96, 0.85}, {0.5, 0.45, 0.35}, 2.0);
    }
    if (startsWith(name, "icon_map")) return paintMapIcon(cr, w, h, n, 0);
    if (startsWith(name, "icon_eventmap")) return paintMapIcon(cr, w, h, n, 1);
    if (startsWith(name, "icon_pvpmap")) return paintMapIcon(cr, w, h, n, 2);
    if (startsWith(name, "icon_user_grade_")) return paintGrade(cr, w, h, n);
    if (startsWith(name, "icon_gold_")) {
        static const int counts[] = {1, 3, 6, 10};
        int c = name == "icon_gold_white" ? 1 : counts[std::clamp(n, 1, 4) - 1];
        for (int i = 0; i < c; ++i) {
            int row = i < 4 ? 0 : i < 7 ? 1 : i < 9 ? 2 : 3;
            int inRow = i < 4 ? i : i < 7 ? i - 4 : i < 9 ? i - 7 : 0;
            int rowCount = 4 - row;
            double r = c == 1 ? w * 0.32 : w * 0.13;
            double x = c == 1 ? w / 2 : w / 2 + (inRow - (std::min(rowCount, c) - 1) / 2.0) * r * 1.7;
            double y = c == 1 ? h / 2 : h * 0.78 - row * r * 1.3;
            coin(cr, x, y, r);
        }
        return;
    }
    if (startsWith(name, "icon_pvppoint")) {
        cairo_move_to(cr, w * 0.28, h * 0.18);
        cairo_line_to(cr, w * 0.72, h * 0.18);
        cairo_curve_to(cr, w * 0.72, h * 0.55, w * 0.6, h * 0.6, w * 0.5, h * 0.62);
        cairo_curve_to(cr, w * 0.4, h * 0.6, w * 0.28, h * 0.55, w * 0.28, h * 0.18);
        fillStroke(cr, {0.98, 0.78, 0.2}, {0.55, 0.35, 0.0}, 2.0);
        cairo_rectangle(cr, w * 0.45, h * 0.62, w * 0.1, h * 0.14);
        cairo_rectangle(cr, w * 0.32, h * 0.76, w * 0.36, h * 0.08);
        fillStroke(cr, {0.85, 0.6, 0.1}, {0.55, 0.35, 0.0}, 2.0);
        for (int s = -1; s <= 1; s += 2) {
            cairo_arc(cr, w * 0.5 + s * w * 0.24, h * 0.3, w * 0.09, 0, 2 * kPi);
            outline(cr, {0.85, 0.6, 0.1}, 3.0);
        }
        return;
    }
    if (startsWith(name, "icon_ticket_pvp")) return paintTicket(cr, w, h, {0.9, 0.3, 0.3}, 1);
    if (name == "icon_ticket_summon_bundle") return paintTicket(cr, w, h, {0.55, 0.35, 0.9}, 3);
    if (startsWith(name, "icon_ticket_summon")) return paintTicket(cr, w, h, {0.55, 0.35, 0.9}, 1);
    if (startsWith(name, "icon_noads")) {
        paintBadge(cr, w, h, {0.95, 0.95, 0.95}, {0.85, 0.15, 0.15});
        drawTextCentered(cr, endsWith(name, "_jp") ? "CM" : "AD", w / 2, h / 2, h * 0.32, {0.2, 0.2, 0.25});
        cairo_move_to(cr, w * 0.2, h * 0.2);
        cairo_line_to(cr, w * 0.8, h * 0.8);
        return outline(cr, {0.85, 0.15, 0.15}, w * 0.07);
    }
    if (startsWith(name, "icon_package_")) return paintGift(cr, w, h, n + (name.find("_jp_") != std::string::npos ? 4 : 0));
    if (startsWith(name, "icon_chest_")) {
        return paintChest(cr, w, h, name.find("gold") != std::string::npos, name.find("open") != std::string::npos);
    }
    if (name == "icon_item_carbonrod") {
        cairo_move_to(cr, w * 0.15, h * 0.88);
        cairo_line_to(cr, w * 0.85, h * 0.12);
        outline(cr, {0.2, 0.2, 0.25}, w * 0.05);
        cairo_move_to(cr, w * 0.15, h * 0.88);
        cairo_line_to(cr, w * 0.33, h * 0.68);
        outline(cr, {0.7, 0.3, 0.2}, w * 0.09);
        cairo_move_to(cr, w * 0.85, h * 0.12);
        cairo_curve_to(cr, w * 0.95, h * 0.4, w * 0.9, h * 0.6, w * 0.88, h * 0.7);
        return outline(cr, {0.6, 0.6, 0.65}, 1.5);
    }
    if (name == "icon_item_ironreel") {
        circle(cr, w / 2, h / 2, w * 0.32);
        fillStroke(cr, {0.7, 0.72, 0.76}, {0.3, 0.3, 0.35}, 3.0);
        circle(cr, w / 2, h / 2, w * 0.12);
        fillStroke(cr, {0.45, 0.47, 0.5}, {0.3, 0.3, 0.35}, 2.0);
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w * 0.85, h * 0.25);
        outline(cr, {0.3, 0.3, 0.35}, w * 0.05);
        circle(cr, w * 0.85, h * 0.25, w * 0.07);
        return fillStroke(cr, {0.8, 0.3, 0.2}, {0.3, 0.1, 0.1}, 1.5);
    }
    if (name == "icon_item_carbonline") {
        roundedRect(cr, w * 0.25, h * 0.2, w * 0.5, h * 0.6, w * 0.06);
        fillStroke(cr, {0.3, 0.3, 0.35}, {0.1, 0.1, 0.12}, 2.0);
        cairo_rectangle(cr, w * 0.3, h * 0.28, w * 0.4, h * 0.44);
        set(cr, {0.4, 0.75, 0.95});
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, w * 0.3, h * (0.3 + i * 0.07));
            cairo_line_to(cr, w * 0.7, h * (0.3 + i * 0.07));
        }
        return outline(cr, {0.25, 0.55, 0.8}, 1.2);
    }
    if (name == "icon_star" || name == "icon_star_off") {
        star(cr, w / 2, h * 0.53, w * 0.44, w * 0.19);
        bool on = name == "icon_star";
        return fillStroke(cr, on ? Rgb{1, 0.82, 0.15} : Rgb{0.55, 0.57, 0.62}, on ? Rgb{0.6, 0.4, 0} : Rgb{0.3, 0.3, 0.35},
                          3.0);
    }
    if (name == "icon_warning_mark") {
        cairo_move_to(cr, w * 0.5, h * 0.1);
        cairo_line_to(cr, w * 0.92, h * 0.86);
        cairo_line_to(cr, w * 0.08, h * 0.86);
        cairo_close_path(cr);
        fillStroke(cr, {1, 0.8, 0.15}, {0.5, 0.3, 0}, 4.0);
        roundedRect(cr, w * 0.45, h * 0.32, w * 0.1, h * 0.32, w * 0.04);
        circle(cr, w * 0.5, h * 0.75, w * 0.055);
        set(cr, {0.2, 0.15, 0.1});
        return cairo_fill(cr);
    }
    if (startsWith(name, "icon_item_grade")) {
        static const Rgb gems[] = {{0.6, 0.8, 0.6}, {0.35, 0.6, 0.98}, {0.7, 0.4, 0.95}, {0.98, 0.6, 0.15}};
        Rgb c = gems[std::clamp(n, 1, 4) - 1];
        cairo_move_to(cr, w * 0.3, h * 0.22);
        cairo_line_to(cr, w * 0.7, h * 0.22);
        cairo_line_to(cr, w * 0.88, h * 0.42);
        cairo_line_to(cr, w * 0.5, h * 0.86);
        cairo_line_to(cr, w * 0.12, h * 0.42);
        cairo_close_path(cr);
        vGradient(cr, h * 0.2, h * 0.86, mixc(c, {1, 1, 1}, 0.5), shade(c, 0.7));
        cairo_fill_preserve(cr);
        outline(cr, shade(c, 0.4), 2.5);
        cairo_move_to(cr, w * 0.12, h * 0.42);
        cairo_line_to(cr, w * 0.88, h * 0.42);
        return outline(cr, shade(c, 0.5), 1.5);
    }
    if (name == "icon_profile") {
        paintBadge(cr, w, h, {0.6, 0.75, 0.9}, {1, 1, 1});
        return paintPerson(cr, w, h, 4, false);
    }
    if (startsWith(name, "icon_user_rank_")) {
        static const Rgb medals[] = {{0.98, 0.78, 0.2}, {0.78, 0.8, 0.84}, {0.8, 0.5, 0.28}};
        Rgb c = medals[std::clamp(n, 1, 3) - 1];
        cairo_move_to(cr, w * 0.3, h * 0.05);
        cairo_line_to(cr, w * 0.5, h * 0.4);
        cairo_line_to(cr, w * 0.7, h * 0.05);
        outline(cr, {0.85, 0.2, 0.25}, w * 0.12);
        circle(cr, w / 2, h * 0.62, w * 0.3);
        fillStroke(cr, c, shade(c, 0.5), 3.0);
        char digit[2] = {static_cast<char>('0' + std::clamp(n, 1, 3)), 0};
        return drawTextCentered(cr, digit, w / 2, h * 0.62, h * 0.32, {1, 1, 1});
    }
    if (name == "icon_aquarium") {
        roundedRect(cr, w * 0.1, h * 0.25, w * 0.8, h * 0.6, w * 0.06);
        vGradient(cr, h * 0.25, h * 0.85, {0.6, 0.88, 0.98}, {0.2, 0.55, 0.85});
        cairo_fill_preserve(cr);
        outline(cr, {0.2, 0.3, 0.45}, 3.0);
        cairo_save(cr);
        cairo_translate(cr, w * 0.2, h * 0.35);
        paintFish(cr, w * 0.6, h * 0.4, FishLook{5, 1, 1}, name);
        cairo_restore(cr);
        return;
    }
    if (name == "icon_menu_book") {
        // The fish book: an open book, a fish on its right page.
        for (int side = 0; side < 2; ++side) {
            const double x0 = side == 0 ? w * 0.08 : w * 0.5;
            cairo_move_to(cr, w * 0.5, h * 0.26);
            cairo_curve_to(cr, w * (side == 0 ? 0.36 : 0.64), h * 0.18, x0 + (side == 0 ? 0.0 : w * 0.42), h * 0.2,
                           x0 + (side == 0 ? 0.0 : w * 0.42), h * 0.22);
            cairo_line_to(cr, x0 + (side == 0 ? 0.0 : w * 0.42), h * 0.8);
            cairo_curve_to(cr, w * (side == 0 ? 0.2 : 0.8), h * 0.76, w * (side == 0 ? 0.38 : 0.62), h * 0.78, w * 0.5,
                           h * 0.86);
            cairo_close_path(cr);
            fillStroke(cr, side == 0 ? Rgb{0.98, 0.95, 0.86} : Rgb{0.95, 0.91, 0.8}, {0.35, 0.25, 0.18}, w * 0.03);
        }
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, w * 0.16, h * (0.36 + i * 0.11));
            cairo_line_to(cr, w * 0.42, h * (0.36 + i * 0.11));
        }
        outline(cr, {0.6, 0.55, 0.5}, w * 0.02);
        cairo_save(cr);
        cairo_translate(cr, w * 0.53, h * 0.36);
        paintFish(cr, w * 0.36, h * 0.3, FishLook{3, 1, 1}, name);
        cairo_restore(cr);
        return;
    }
    if (name == "icon_quest_marker") {
        // A gold ring that sits behind a wanted fish: open in the middle so that the fish shows through.
        cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, w * 0.30, w / 2, h / 2, w * 0.5);
        cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 0.85, 0.25, 0.0);
        cairo_pattern_add_color_stop_rgba(glow, 0.5, 1, 0.85, 0.25, 0.35);
        cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 0.85, 0.25, 0.0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        circle(cr, w / 2, h / 2, w * 0.40);
        outline(cr, {1, 0.84, 0.22}, w * 0.035);
        const double dash[] = {w * 0.06, w * 0.045};
        cairo_set_dash(cr, dash, 2, 0);
        circle(cr, w / 2, h / 2, w * 0.455);
        outline(cr, {1, 0.95, 0.7}, w * 0.018);
        cairo_set_dash(cr, nullptr, 0, 0);
        return;
    }
    // Anything else an icon: a badge in the name's colour with its initial.
    Rng rng(name);
    paintBadge(cr, w, h, hsv(rng.next() * 360.0, 0.55, 0.85), {1, 1, 1});
}

// ---- UI kit and world -----------------------------------------------------------------------------------

Rgb buttonColor(const std::string& name) {
    if (endsWith(name, "green")) return {0.35, 0.78, 0.35};
    if (endsWith(name, "red")) return {0.9, 0.32, 0.3};
    if (endsWith(name, "yellow")) return {0.98, 0.76, 0.2};
    if (endsWith(name, "gray")) return {0.62, 0.64, 0.68};
    return {0.25, 0.6, 0.95};
}

// The fishing button's plate: blue with a hook to cast, green with a reel to reel in.
void paintFishingButton(cairo_t* cr, double w, double h, bool reeling) {
    const double m = 12.0, r = (std::min(w, h) - 2 * m) / 2, cx = w / 2, cy = h / 2;
    const Rgb c = reeling ? Rgb{0.3, 0.75, 0.4} : Rgb{0.25, 0.6, 0.95};
    softShadow(cr, cx - r, cy - r, 2 * r, 2 * r, r, 8);
    circle(cr, cx, cy + 4, r);
    set(cr, shade(c, 0.6));
    cairo_fill(cr);
    circle(cr, cx, cy, r);
    vGradient(cr, cy - r, cy + r, mixc(c, {1, 1, 1}, 0.3), c);
    cairo_fill_preserve(cr);
    outline(cr, shade(c, 0.5), 4.0);
    const Rgb ink{1, 1, 1}, line = shade(c, 0.4);
    if (reeling) {
        // A reel: rim, spokes and handle.
        circle(cr, cx, cy, r * 0.5);
        outline(cr, ink, r * 0.12);
        for (int i = 0; i < 3; ++i) {
            const double a = i * 2.0 * kPi / 3.0;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45);
        }
        outline(cr, ink, r * 0.07);
        cairo_move_to(cr, cx + r * 0.5, cy);
        cairo_line_to(cr, cx + r * 0.72, cy - r * 0.28);
        outline(cr, ink, r * 0.1);
        circle(cr, cx + r * 0.72, cy - r * 0.28, r * 0.1);
        fillStroke(cr, ink, line, 2.0);
    } else {
        // A hook on its line.
        cairo_move_to(cr, cx + r * 0.1, cy - r * 0.62);
        cairo_line_to(cr, cx + r * 0.1, cy + r * 0.15);
        cairo_arc_negative(cr, cx - r * 0.12, cy + r * 0.15, r * 0.22, 0.0, kPi * 0.95);
        outline(cr, ink, r * 0.12);
        cairo_move_to(cr, cx - r * 0.34, cy + r * 0.12);
        cairo_line_to(cr, cx - r * 0.44, cy - r * 0.05);
        outline(cr, ink, r * 0.1);
        circle(cr, cx + r * 0.1, cy - r * 0.66, r * 0.1);
        fillStroke(cr, ink, line, 2.0);
    }
    gloss(cr, cx - r, cy - r, 2 * r, 2 * r, r);
}

void paintUi(cairo_t* cr, double w, double h, const std::string& name) {
    double m = 10.0;  // room for the shadow
    if (name == "btn_casting" || name == "btn_reeling") return paintFishingButton(cr, w, h, name == "btn_reeling");
    if (startsWith(name, "ui_button")) {
        Rgb c = buttonColor(name);
        bool round = name == "ui_button_round";
        double r = round ? (h - 2 * m) / 2 : (h - 2 * m) * 0.35;
        softShadow(cr, m, m, w - 2 * m, h - 2 * m, r, 6);
        roundedRect(cr, m, m + 4, w - 2 * m, h - 2 * m - 4, r);
        set(cr, shade(c, 0.6));
        cairo_fill(cr);
        roundedRect(cr, m, m, w - 2 * m, h - 2 * m - 6, r);
        vGradient(cr, m, h - m, mixc(c, {1, 1, 1}, 0.25), c);
        cairo_fill_preserve(cr);
        outline(cr, shade(c, 0.55), 2.0);
        gloss(cr, m, m, w - 2 * m, h - 2 * m - 6, r);
        return;
    }
    if (startsWith(name, "ui_panel") || name == "ui_popup" || name == "ui_toast") {
        bool dark = endsWith(name, "dark") || name == "ui_toast";
        Rgb c = dark ? Rgb{0.16, 0.22, 0.32} : Rgb{0.99, 0.96, 0.88};
        double r = 26;
        softShadow(cr, m, m, w - 2 * m, h - 2 * m, r, 8);
        roundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
        vGradient(cr, m, h - m, mixc(c, {1, 1, 1}, 0.1), shade(c, 0.94));
        cairo_fill_preserve(cr);
        outline(cr, dark ? Rgb{0.35, 0.5, 0.7} : Rgb{0.55, 0.42, 0.28}, 3.0);
        if (name == "ui_popup") {
            roundedRect(cr, m, m, w - 2 * m, 56, r);
            cairo_rectangle(cr, m, m + 30, w - 2 * m, 26);
            set(cr, {0.25, 0.55, 0.85});
            cairo_fill(cr);
        }
        roundedRect(cr, m + 8, m + 8, w - 2 * m - 16, h - 2 * m - 16, r - 8);
        outline(cr, dark ? Rgb{0.25, 0.35, 0.5} : Rgb{0.9, 0.82, 0.68}, 2.0);
        return;
    }
    if (name == "ui_frame" || name == "ui_slot") {
        roundedRect(cr, 6, 6, w - 12, h - 12, 16);
        vGradient(cr, 6, h - 6, {0.92, 0.95, 1.0}, {0.78, 0.85, 0.95});
        cairo_fill_preserve(cr);
        outline(cr, {0.35, 0.5, 0.7}, 4.0);
        return;
    }
    if (name == "ui_bar_bg" || name == "ui_bar_fill") {
        bool fill = name == "ui_bar_fill";
        roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
        if (fill) vGradient(cr, 2, h - 2, {0.55, 0.95, 0.45}, {0.2, 0.7, 0.25});
        else set(cr, {0.15, 0.18, 0.25}, 0.85);
        cairo_fill_preserve(cr);
        outline(cr, fill ? Rgb{0.1, 0.45, 0.15} : Rgb{0.05, 0.05, 0.1}, 2.0);
        if (fill) gloss(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
        return;
    }
    if (name == "ui_tab_on" || name == "ui_tab_off") {
        bool on = name == "ui_tab_on";
        roundedRect(cr, 4, 4, w - 8, h + 20, 20);
        set(cr, on ? Rgb{0.99, 0.96, 0.88} : Rgb{0.7, 0.62, 0.5});
        cairo_fill_preserve(cr);
        outline(cr, {0.55, 0.42, 0.28}, 3.0);
        return;
    }
    if (name == "ui_close" || name == "ui_back") {
        circle(cr, w / 2, h / 2, w * 0.42);
        fillStroke(cr, name == "ui_close" ? Rgb{0.9, 0.32, 0.3} : Rgb{0.25, 0.6, 0.95}, {1, 1, 1}, 4.0);
        if (name == "ui_close") {
            cairo_move_to(cr, w * 0.35, h * 0.35);
            cairo_line_to(cr, w * 0.65, h * 0.65);
            cairo_move_to(cr, w * 0.65, h * 0.35);
            cairo_line_to(cr, w * 0.35, h * 0.65);
        } else {
            cairo_move_to(cr, w * 0.58, h * 0.3);
            cairo_line_to(cr, w * 0.38, h * 0.5);
            cairo_line_to(cr, w * 0.58, h * 0.7);
        }
        outline(cr, {1, 1, 1}, w * 0.09);
        return;
    }
    if (name == "ui_circle") {
        circle(cr, w / 2, h / 2, w / 2 - 1);
        set(cr, {1, 1, 1});
        cairo_fill(cr);
        return;
    }
    // ui_white: a plain white square to tint.
    cairo_rectangle(cr, 0, 0, w, h);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
}

void cloud(cairo_t* cr, double w, double h, const std::string& name) {
    Rng rng(name);
    for (int i = 0; i < 5; ++i) {
        double x = w * (0.22 + i * 0.14), y = h * (0.58 - (i % 2) * 0.12 - rng.next() * 0.08);
        circle(cr, x, y, h * (0.22 + rng.next() * 0.12));
    }
    set(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.2, h * 0.58, w * 0.6, h * 0.2);
    cairo_fill(cr);
}

void paintWorld(cairo_t* cr, double w, double h, const std::string& name) {
    int n = trailingNumber(name);
    if (startsWith(name, "boat_")) return paintBoat(cr, w, h, n);
    if (startsWith(name, "crew_")) return paintPerson(cr, w, h, n, true);
    if (startsWith(name, "creature_")) return paintCreature(cr, w, h, n);
    if (startsWith(name, "sky_")) {
        Rgb top{0.35, 0.65, 0.95}, bottom{0.75, 0.9, 1.0};
        if (name == "sky_dawn") top = {0.45, 0.5, 0.85}, bottom = {1.0, 0.75, 0.6};
        if (name == "sky_sunset") top = {0.4, 0.3, 0.65}, bottom = {1.0, 0.55, 0.3};
        if (name == "sky_night") top = {0.03, 0.05, 0.18}, bottom = {0.12, 0.18, 0.4};
        cairo_rectangle(cr, 0, 0, w, h);
        vGradient(cr, 0, h, top, bottom);
        cairo_fill(cr);
        if (name == "sky_night") {
            Rng rng(name);
            for (int i = 0; i < 60; ++i) circle(cr, rng.next() * w, rng.next() * h * 0.85, 0.6 + rng.next() * 1.4);
            set(cr, {1, 1, 0.9}, 0.9);
            cairo_fill(cr);
        }
        return;
    }
    if (name == "sea_surface" || name == "sea_deep") {
        bool deep = name == "sea_deep";
        cairo_rectangle(cr, 0, 0, w, h);
        vGradient(cr, 0, h, deep ? Rgb{0.1, 0.4, 0.65} : Rgb{0.2, 0.62, 0.85},
                  deep ? Rgb{0.02, 0.08, 0.22} : Rgb{0.1, 0.42, 0.7});
        cairo_fill(cr);
        if (deep) {
            for (int i = 0; i < 5; ++i) {
                double x = w * (0.1 + i * 0.2);
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x + w * 0.08, 0);
                cairo_line_to(cr, x - w * 0.05, h * 0.8);
                cairo_line_to(cr, x - w * 0.12, h * 0.8);
                cairo_close_path(cr);
            }
            set(cr, {0.6, 0.85, 1.0}, 0.08);
            cairo_fill(cr);
        } else {
            // Rows of wave crests, the sprite repeating side to side: a shifted row starts half a crest before
            // the left edge, so that each row runs on across the seam into the next copy.
            for (int row = 0; row < 6; ++row) {
                double y = h * (0.08 + row * 0.16);
                double step = w / 8.0;
                const double shift = (row % 2) * step / 2;
                cairo_move_to(cr, shift - (row % 2) * step, y);
                for (int i = (row % 2) ? -1 : 0; i < 8; ++i) {
                    double x = i * step + shift;
                    cairo_curve_to(cr, x + step * 0.25, y - h * 0.03, x + step * 0.5, y - h * 0.03, x + step * 0.75, y);
                    cairo_curve_to(cr, x + step * 0.85, y + h * 0.01, x + step * 0.95, y + h * 0.01, x + step, y);
                }
                outline(cr, {1, 1, 1}, 2.0 + (5 - row) * 0.3);
            }
        }
        return;
    }
    if (name == "sun") {
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
        cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 0.98, 0.8, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.85, 0.3, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.56, 1, 0.8, 0.3, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 0.8, 0.3, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        return;
    }
    if (name == "moon") {
        circle(cr, w / 2, h / 2, w * 0.4);
        set(cr, {0.95, 0.95, 0.85});
        cairo_fill(cr);
        circle(cr, w * 0.64, h * 0.42, w * 0.36);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        return;
    }
    if (startsWith(name, "island_")) {
        // A far island: a sandy shore, a green hill of one to three humps, a palm on the bigger ones.
        Rng rng(name);
        const int humps = std::clamp(n, 1, 3);
        cairo_move_to(cr, 0, h);
        cairo_curve_to(cr, w * 0.05, h * 0.82, w * 0.12, h * 0.8, w * 0.18, h * 0.8);
        cairo_line_to(cr, w * 0.82, h * 0.8);
        cairo_curve_to(cr, w * 0.88, h * 0.8, w * 0.95, h * 0.82, w, h);
        cairo_close_path(cr);
        set(cr, {0.93, 0.84, 0.6});
        cairo_fill(cr);
        cairo_move_to(cr, w * 0.1, h * 0.86);
        for (int i = 0; i < humps; ++i) {
            const double x0 = w * (0.1 + 0.8 * i / humps), x1 = w * (0.1 + 0.8 * (i + 1) / humps);
            const double top = h * (0.18 + 0.2 * rng.next());
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.15, top, x0 + (x1 - x0) * 0.85, top, x1, h * 0.86);
        }
        cairo_close_path(cr);
        vGradient(cr, h * 0.15, h * 0.86, {0.38, 0.66, 0.42}, {0.22, 0.45, 0.3});
        cairo_fill_preserve(cr);
        outline(cr, {0.18, 0.36, 0.24}, 2.0);
        if (humps >= 2) {
            const double px = w * 0.72, py = h * 0.62;
            cairo_move_to(cr, px, py);
            cairo_curve_to(cr, px + w * 0.01, py - h * 0.2, px + w * 0.03, py - h * 0.35, px + w * 0.05, py - h * 0.45);
            outline(cr, {0.45, 0.32, 0.2}, w * 0.012);
            for (int leaf = 0; leaf < 5; ++leaf) {
                const double a = kPi * (0.1 + leaf * 0.2);
                cairo_move_to(cr, px + w * 0.05, py - h * 0.45);
                cairo_line_to(cr, px + w * 0.05 + std::cos(a) * w * 0.06, py - h * 0.45 - std::sin(a) * h * 0.12 + h * 0.1);
            }
            outline(cr, {0.2, 0.5, 0.25}, w * 0.012);
        }
        return;
    }
    if (startsWith(name, "cloud_")) return cloud(cr, w, h, name);
    if (name == "wave") {
        cairo_move_to(cr, 0, h);
        cairo_curve_to(cr, w * 0.25, h * 0.1, w * 0.75, h * 0.1, w, h);
        cairo_close_path(cr);
        vGradient(cr, 0, h, {0.9, 0.97, 1.0}, {0.3, 0.65, 0.9});
        cairo_fill(cr);
        return;
    }
    if (name == "bobber") return paintOption(cr, w, h, 4);
    if (name == "hook") {
        cairo_move_to(cr, w * 0.55, h * 0.08);
        cairo_line_to(cr, w * 0.55, h * 0.65);
        cairo_arc(cr, w * 0.4, h * 0.65, w * 0.15, 0, kPi);
        cairo_line_to(cr, w * 0.28, h * 0.55);
        outline(cr, {0.55, 0.57, 0.62}, w * 0.08);
        return;
    }
    if (name == "shadow") {
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0.1, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0.1, 0);
        cairo_save(cr);
        cairo_scale(cr, 1.0, h / w);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_pattern_destroy(p);
        return;
    }
    if (name == "bubble") {
        circle(cr, w / 2, h / 2, w * 0.42);
        set(cr, {0.8, 0.95, 1.0}, 0.35);
        cairo_fill_preserve(cr);
        outline(cr, {1, 1, 1}, 2.0);
        circle(cr, w * 0.38, h * 0.36, w * 0.1);
        set(cr, {1, 1, 1}, 0.8);
        cairo_fill(cr);
        return;
    }
}

bool knownIcon(const std::string& name) { return startsWith(name, "icon_"); }

}  // namespace

std::vector<std::string> ArtPainter::kitNames() {
    return {"ui_panel", "ui_panel_dark", "ui_popup", "ui_toast", "ui_button_blue", "ui_button_green",
            "ui_button_red", "ui_button_yellow", "ui_button_gray", "ui_button_round", "ui_frame", "ui_slot",
            "ui_bar_bg", "ui_bar_fill", "ui_tab_on", "ui_tab_off", "ui_close", "ui_back", "ui_circle",
            "ui_white", "boat_0001", "boat_0002", "boat_0003", "boat_0004", "boat_0005", "crew_0001",
            "crew_0002", "crew_0003", "crew_0004", "crew_0005", "sky_day", "sky_dawn", "sky_sunset",
            "sky_night", "sea_surface", "sea_deep", "sun", "moon", "cloud_01", "cloud_02", "cloud_03",
            "wave", "bobber", "hook", "shadow", "bubble", "island_01", "island_02", "island_03"};
}

bool ArtPainter::orderFor(const std::string& name, SpriteOrder& o) {
    o.name = name;
    auto size = [&](const char* atlas, int w, int h) {
        o.atlas = atlas;
        o.width = w;
        o.height = h;
        return true;
    };
    if (startsWith(name, "fish_")) return size("Fish", 256, 128);
    if (knownIcon(name)) {
        if (startsWith(name, "icon_pvpmap_half")) return size("Icons", 192, 96);
        return size("Icons", 128, 128);
    }
    if (startsWith(name, "ui_button_round")) return size("UI", 128, 128);
    if (name == "btn_casting" || name == "btn_reeling") return size("UI", 256, 256);
    if (startsWith(name, "ui_button")) return size("UI", 256, 104);
    if (name == "ui_panel" || name == "ui_panel_dark" || name == "ui_popup") return size("UI", 256, 256);
    if (name == "ui_toast") return size("UI", 384, 96);
    if (name == "ui_frame" || name == "ui_slot") return size("UI", 128, 128);
    if (name == "ui_bar_bg" || name == "ui_bar_fill") return size("UI", 256, 32);
    if (name == "ui_tab_on" || name == "ui_tab_off") return size("UI", 160, 64);
    if (name == "ui_close" || name == "ui_back") return size("UI", 96, 96);
    if (name == "ui_circle") return size("UI", 64, 64);
    if (name == "ui_white") return size("UI", 8, 8);
    if (startsWith(name, "boat_")) return size("World", 320, 200);
    if (startsWith(name, "crew_")) return size("World", 96, 160);
    if (startsWith(name, "creature_")) return size("World", 128, 160);
    if (startsWith(name, "sky_")) return size("World", 64, 512);
    if (name == "sea_surface") return size("World", 512, 256);
    if (name == "sea_deep") return size("World", 256, 512);
    if (name == "sun" || name == "moon") return size("World", 160, 160);
    if (startsWith(name, "island_")) return size("World", 320, 120);
    if (startsWith(name, "cloud_")) return size("World", 256, 128);
    if (name == "wave") return size("World", 128, 48);
    if (name == "bobber" || name == "hook" || name == "bubble") return size("World", 64, 64);
    if (name == "shadow") return size("World", 128, 48);
    return false;
}

void ArtPainter::paint(cairo_t* cr, const SpriteOrder& o) {
    const double w = o.width, h = o.height;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    bool white = endsWith(o.name, "_white");
    if (white) cairo_push_group(cr);
    if (o.atlas == "Fish") {
        paintFish(cr, w, h, o.fish, o.name);
    } else if (o.atlas == "Icons") {
        std::string base = white ? o.name.substr(0, o.name.size() - 6) : o.name;
        paintIcon(cr, w, h, base);
    } else if (o.atlas == "UI") {
        paintUi(cr, w, h, o.name);
    } else {
        paintWorld(cr, w, h, o.name);
    }
    if (white) {
        // The white form: the picture's shape in white, to be tinted.
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
    }
    cairo_restore(cr);
}
