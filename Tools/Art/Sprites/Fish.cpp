/*
 * Draws one fish with cairo from its look and its name, and offers that painter as a sprite
 * family. The id picks the hue and the body pattern, the size class picks length and depth, and
 * the kind switches the palette and adds the lure. Painting goes from back to front: fins first,
 * then the body over their roots, then pattern and shine clipped to the body, then the face. The
 * name matters only for the random spots.
 */
#include "Tools/Art/Sprites/Fish.h"

#include "Tools/Art/Sprites/SpriteDraw.h"

namespace ArtSprites {

namespace {

// Leaves a closed outline as the current path without painting it, so the caller can both fill it
// and clip to it. The snout moves only the tip; the control points stay tied to nose, so a longer
// snout sharpens the head and leaves the body's length alone.
void fishBody(cairo_t* cr, double cx, double cy, double len, double hgt, double snout) {
    double nose = cx + len / 2, tail = cx - len / 2;
    cairo_move_to(cr, nose + snout, cy);
    cairo_curve_to(cr, nose - len * 0.05, cy - hgt * 0.55, cx + len * 0.05, cy - hgt * 0.62, tail + len * 0.12, cy - hgt * 0.14);
    cairo_line_to(cr, tail + len * 0.02, cy);
    cairo_line_to(cr, tail + len * 0.12, cy + hgt * 0.14);
    cairo_curve_to(cr, cx - len * 0.05, cy + hgt * 0.58, nose - len * 0.05, cy + hgt * 0.5, nose + snout, cy);
    cairo_close_path(cr);
}

}  // namespace

void paintFish(cairo_t* cr, double w, double h, const FishLook& f, const std::string& name) {
    Rng rng(name);
    int size = std::clamp(f.sizeType, 1, 5);
    // Both tables are indexed by size - 1, which the clamp keeps within 0 to 4. At 256 by 128,
    // size 4 gives a length of 194.6 and a height of 101.2, just under the cap of h * 0.8 = 102.4.
    static const double lens[] = {0.52, 0.66, 0.78, 0.76, 0.86};
    static const double ratios[] = {0.62, 0.46, 0.32, 0.52, 0.27};
    double len = w * lens[size - 1], hgt = std::min(h * 0.8, len * ratios[size - 1]);
    double cx = w * 0.54, cy = h * 0.5;
    // Neighbouring ids land far apart on the colour wheel: id 1 gives 157.5, id 2 gives 295.0 and
    // id 3 wraps round to 72.5.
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
    // The clip call keeps the body path; unless it is dropped here, the pattern's fill would cover
    // the whole body too.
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
            // One fill for all the spots, so translucent ones that overlap do not darken each
            // other.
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
    // The paint covers the whole clip, that is the body; below cy the gradient stays at its last
    // stop, which is fully clear.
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
    // The floor of 3 keeps the eye readable on tiny fish, such as the one on the 128 pixel book
    // icon, where hgt * 0.14 is only about 2.1.
    double er = std::max(3.0, hgt * (size == 1 ? 0.14 : 0.11));
    circle(cr, cx + len * 0.36, cy - hgt * 0.1, er);
    fillStroke(cr, {1, 1, 1}, line, 1.5);
    circle(cr, cx + len * 0.365, cy - hgt * 0.1, er * 0.55);
    set(cr, {0.05, 0.05, 0.08});
    cairo_fill(cr);
    circle(cr, cx + len * 0.355, cy - hgt * 0.13, er * 0.2);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
    // Comes after the restore, since the body's clip would cut off a lure that hangs in front of
    // it.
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

const SpriteFamily& fishSprites() {
    static const SpriteFamily family{"Fish", false, {
        {"fish_", true, 256, 128, [](cairo_t* cr, double w, double h, const SpriteOrder& o, const std::string& name) {
             paintFish(cr, w, h, o.fish, name);
         }, {}},
    }};
    return family;
}

}  // namespace ArtSprites
