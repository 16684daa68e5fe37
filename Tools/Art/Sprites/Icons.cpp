/*
 * Paints the game's icons with cairo, each from the sprite's name alone. The table in iconSprites
 * ties a name, or the start of one, to a canvas size and a painter. The painters share one
 * signature, and many are thin wrappers that read the number at the end of the name, or look for a
 * word in it, and pass the result to a shared helper. Shapes are placed mostly as fractions of w
 * and h, so a helper can serve more than one canvas size. Later shapes cover earlier ones, so the
 * order of the calls is part of the picture.
 */
#include "Tools/Art/Sprites/Icons.h"

#include "Tools/Art/Sprites/SpriteDraw.h"
#include "Tools/Art/Sprites/Fish.h"
#include "Tools/Art/Sprites/World.h"

namespace ArtSprites {

// Five kinds of tackle in a cycle, with a star more for each full cycle. With id 7, (7 - 1) % 5 =
// 1 picks the lure and (7 - 1) / 5 + 1 = 2 gives two stars. An id of 0 leaves a remainder of -1,
// which falls to the default and draws a sinker with one star.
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
            // Turns the unit circle into an ellipse. cairo stores path points already transformed,
            // so restoring the matrix before painting keeps the shape, while the outline gets an
            // even width and the gradient works in plain canvas coordinates.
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
            // From pi to 2 pi is the upper half, since y grows downward. Closing the arc lays a
            // straight edge across the middle, so the colour covers only the top of the white
            // ball.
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

namespace {

// The garment is one closed path, traced from the left shoulder round the sleeves and the hem, and
// the last curve dips between the shoulders for the neck. id % 3 then picks the trim: 3 and 6 get
// stripes, 1 and 4 buttons, 2 and 5 a badge.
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

// Both stroke widths scale with r but do not drop under 1, so small coins keep their rims. A chest
// coin on a 128 canvas has r = 11.5: its rim comes to 1.4, while the inner ring would be 0.9 and
// is held at 1.
void coin(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    fillStroke(cr, {0.98, 0.78, 0.18}, {0.6, 0.4, 0.05}, std::max(1.0, r * 0.12));
    circle(cr, cx, cy, r * 0.68);
    outline(cr, {0.85, 0.6, 0.1}, std::max(1.0, r * 0.08));
    cairo_rectangle(cr, cx - r * 0.12, cy - r * 0.4, r * 0.24, r * 0.8);
    set(cr, {0.85, 0.6, 0.1});
    cairo_fill(cr);
}

// gold picks the colours and open the lid. The box, bands and lock come last in both cases: they
// hide the lower part of the glow and the coins when open, and the flat edge of the lid when
// closed.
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
        // The glow reaches alpha 0 exactly at the radius of the circle it fills, so it shows no
        // hard edge.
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

void paintBadge(cairo_t* cr, double w, double h, Rgb fill, Rgb line) {
    circle(cr, w / 2, h / 2, std::min(w, h) * 0.44);
    vGradient(cr, h * 0.06, h * 0.94, mixc(fill, {1, 1, 1}, 0.3), shade(fill, 0.8));
    cairo_fill_preserve(cr);
    outline(cr, line, std::max(2.0, w * 0.04));
}

// Draws sea, island and decoration clipped to the frame, then the white frame and the dots on top.
// kind sets the base hue, the island's colour and what stands on it; id shifts the hue and sets
// the number of dots.
void paintMapIcon(cairo_t* cr, double w, double h, int id, int kind) {
    // kind 0 normal, 1 event, 2 pvp
    double hue = kind == 0 ? 190 + id * 25 : kind == 1 ? 280 + id * 30 : 0 + id * 20;
    Rgb sea = hsv(hue, 0.6, 0.85);
    double r = std::min(w, h) * 0.44;
    cairo_save(cr);
    // Canvases more than 1.4 times as wide as they are high get a rounded panel: 192 by 96 has a
    // ratio of 2, while 128 by 128 gets the circle. The same test must choose the frame below, or
    // frame and clip would differ.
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
        // s is -1 for the left pole and 1 for the right. Both flags fly to the right, because the
        // offset of the tip does not use s.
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
            // Angles from 1.1 to 1.91 pi fan the leaves over the upper half, as sine is negative
            // there and y grows downward. The added h * 0.04 lets them droop: the first, with a
            // sine of -0.31, ends slightly below the top of the trunk.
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
    // The clip has to end before the frame is stroked, or it would cut off the outer half of the
    // line. The path was used up by the fills, so the frame is built again.
    cairo_restore(cr);
    if (w > h * 1.4) roundedRect(cr, w * 0.04, h * 0.06, w * 0.92, h * 0.88, h * 0.2);
    else circle(cr, w / 2, h / 2, r);
    outline(cr, {1, 1, 1}, std::max(2.0, w * 0.04));
    // The number of the map, as dots.
    for (int i = 0; i < std::min(id, 7); ++i) {
        // Centres the row: id 3 gives offsets of -1, 0 and 1 steps, id 2 gives -0.5 and 0.5. Ids
        // over 7 show seven dots, and 0 or less shows none.
        circle(cr, w / 2 + (i - (std::min(id, 7) - 1) / 2.0) * w * 0.08, h * 0.86, w * 0.025);
    }
    set(cr, {1, 1, 1});
    cairo_fill(cr);
}

// The clamp to 1..7 keeps the colour index inside the table and also sets the number of stars, so
// 0 looks like grade 1 and 9 like grade 7.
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
        // Stars lie on an arc centred on straight up, 0.28 pi apart: one star sits at 0.5 pi,
        // three at 0.22, 0.5 and 0.78 pi. They gather in one path, which the fillStroke after the
        // loop paints in one go.
        double a = kPi * (0.5 + (i - (stars - 1) / 2.0) * 0.28);
        star(cr, w * 0.5 + std::cos(a) * w * 0.2, h * 0.55 - std::sin(a) * h * 0.2 + h * 0.05, w * 0.07, w * 0.03);
    }
    fillStroke(cr, {1, 1, 1}, shade(c, 0.5), 1.0);
}

// Goes from the back of the stack to the front, so the ticket with i == 0 ends on top in the plain
// colour. Those behind are darker and shifted right and up by 0.06 each, which puts the rear one
// of three at 0.12. The dashed line and the star are added once, for the front ticket.
void paintTicket(cairo_t* cr, double w, double h, Rgb c, int count) {
    for (int i = count - 1; i >= 0; --i) {
        double dx = i * w * 0.06, dy = -i * h * 0.06;
        roundedRect(cr, w * 0.12 + dx, h * 0.3 + dy, w * 0.7, h * 0.42, w * 0.05);
        fillStroke(cr, i == 0 ? c : shade(c, 0.8), shade(c, 0.4), 2.0);
        circle(cr, w * 0.12 + dx, h * 0.51 + dy, h * 0.06);
        circle(cr, w * 0.82 + dx, h * 0.51 + dy, h * 0.06);
        set(cr, {1, 1, 1}, 0.0);
        // CLEAR erases the notches to full transparency whatever the source colour, including
        // parts of the tickets already drawn behind. OVER must come back afterwards, or later
        // shapes would erase instead of paint.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_move_to(cr, w * 0.62, h * 0.32);
    cairo_line_to(cr, w * 0.62, h * 0.7);
    cairo_set_dash(cr, (const double[]){4.0, 3.0}, 2, 0);
    outline(cr, {1, 1, 1}, 2.0);
    // The dash pattern stays in the context, so it is switched off here; otherwise later strokes
    // would come out dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    star(cr, w * 0.38, h * 0.51, w * 0.1, w * 0.045);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
}

// The two hues start at 330 and 150 and move together, so the ribbon stays half the colour wheel
// away from the box for each id. The lid goes over the box and the ribbon over both.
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
        // Squashes the circle into one loop of the bow; the matrix is restored before the stroke
        // so that the line itself is not squashed.
        cairo_scale(cr, w * 0.13, h * 0.08);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillStroke(cr, ribbon, shade(ribbon, 0.5), 1.5);
    }
}

// The order parameter is there only to match the signature the table needs, as in the wrappers
// below; the number at the end of the name is enough.
void paintIconBoat(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintBoat(cr, w, h, trailingNumber(name));
}

void paintIconCrew(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintPerson(cr, w, h, trailingNumber(name), false);
}

void paintIconCostume(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintCostume(cr, w, h, trailingNumber(name));
}

void paintIconOption(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintOption(cr, w, h, trailingNumber(name));
}

void paintIconCreature(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintCreature(cr, w, h, trailingNumber(name));
}

// A large fish with a crown added last. The look is derived from the number in the name, 10 for
// boss 1 and 17 for boss 2, so each boss differs from the next. The name is handed on because
// paintFish seeds its random draws with it.
void paintIconBoss(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    int n = trailingNumber(name);
    paintFish(cr, w, h, FishLook{n * 7 + 3, 5, 2}, name);
    cairo_move_to(cr, w * 0.5, h * 0.22);
    // Even points reach up to 0.06 of the height and odd ones only to 0.16, which makes three
    // spikes with two dips between them.
    for (int i = 0; i < 5; ++i) cairo_line_to(cr, w * (0.52 + i * 0.04), h * (i % 2 ? 0.16 : 0.06));
    cairo_line_to(cr, w * 0.7, h * 0.22);
    cairo_close_path(cr);
    fillStroke(cr, {1, 0.82, 0.2}, {0.5, 0.35, 0}, 1.5);
}

void paintIconMapMiniHatchery(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    paintBadge(cr, w, h, {0.55, 0.8, 0.95}, {1, 1, 1});
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.52);
    cairo_scale(cr, w * 0.2, h * 0.27);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    fillStroke(cr, {1, 0.96, 0.85}, {0.5, 0.45, 0.35}, 2.0);
}

void paintIconMap(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintMapIcon(cr, w, h, trailingNumber(name), 0);
}

void paintIconEventmap(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintMapIcon(cr, w, h, trailingNumber(name), 1);
}

// Serves both icon_pvpmap and icon_pvpmap_half; the 192 by 96 canvas of the second is what makes
// paintMapIcon choose the panel shape.
void paintIconPvpmap(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintMapIcon(cr, w, h, trailingNumber(name), 2);
}

void paintIconUserGrade(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintGrade(cr, w, h, trailingNumber(name));
}

// The number picks a pile of 1, 3, 6 or 10 coins, clamped to stay inside the table.
// icon_gold_white carries no number, so it is set to one coin directly.
void paintIconGold(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    int n = trailingNumber(name);
    static const int counts[] = {1, 3, 6, 10};
    int c = name == "icon_gold_white" ? 1 : counts[std::clamp(n, 1, 4) - 1];
    for (int i = 0; i < c; ++i) {
        // Coins fill rows of 4, 3, 2 and 1 from the bottom up. Counting from 0, coin 8 is the
        // second one in row 2, and coin 9 is the peak alone in row 3.
        int row = i < 4 ? 0 : i < 7 ? 1 : i < 9 ? 2 : 3;
        int inRow = i < 4 ? i : i < 7 ? i - 4 : i < 9 ? i - 7 : 0;
        int rowCount = 4 - row;
        double r = c == 1 ? w * 0.32 : w * 0.13;
        // A lone coin is bigger and centred. Otherwise coins stand 1.7 r apart, less than their
        // width, so neighbours overlap. The min centres the pile of three, whose only row has
        // fewer coins than its four places: they land at -1.7 r, 0 and 1.7 r.
        double x = c == 1 ? w / 2 : w / 2 + (inRow - (std::min(rowCount, c) - 1) / 2.0) * r * 1.7;
        double y = c == 1 ? h / 2 : h * 0.78 - row * r * 1.3;
        coin(cr, x, y, r);
    }
}

void paintIconPvppoint(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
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
}

void paintIconTicketPvp(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    paintTicket(cr, w, h, {0.9, 0.3, 0.3}, 1);
}

void paintIconTicketSummonBundle(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    paintTicket(cr, w, h, {0.55, 0.35, 0.9}, 3);
}

void paintIconTicketSummon(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    paintTicket(cr, w, h, {0.55, 0.35, 0.9}, 1);
}

// Names that end in _jp read CM, the others AD. The red bar has to come last, since it strikes
// through the text.
void paintIconNoads(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintBadge(cr, w, h, {0.95, 0.95, 0.95}, {0.85, 0.15, 0.15});
    drawTextCentered(cr, endsWith(name, "_jp") ? "CM" : "AD", w / 2, h / 2, h * 0.32, {0.2, 0.2, 0.25});
    cairo_move_to(cr, w * 0.2, h * 0.2);
    cairo_line_to(cr, w * 0.8, h * 0.8);
    outline(cr, {0.85, 0.15, 0.15}, w * 0.07);
}

// A name containing _jp_ is moved on by 4, so its number 1 gets the colours that number 5 has
// without it.
void paintIconPackage(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintGift(cr, w, h, trailingNumber(name) + (name.find("_jp_") != std::string::npos ? 4 : 0));
}

// Both traits are looked for anywhere in the name, so gold and open combine freely; a name with
// neither gives a closed chest in the plain colours.
void paintIconChest(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintChest(cr, w, h, name.find("gold") != std::string::npos, name.find("open") != std::string::npos);
}

void paintIconItemCarbonrod(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    cairo_move_to(cr, w * 0.15, h * 0.88);
    cairo_line_to(cr, w * 0.85, h * 0.12);
    outline(cr, {0.2, 0.2, 0.25}, w * 0.05);
    cairo_move_to(cr, w * 0.15, h * 0.88);
    cairo_line_to(cr, w * 0.33, h * 0.68);
    outline(cr, {0.7, 0.3, 0.2}, w * 0.09);
    cairo_move_to(cr, w * 0.85, h * 0.12);
    cairo_curve_to(cr, w * 0.95, h * 0.4, w * 0.9, h * 0.6, w * 0.88, h * 0.7);
    outline(cr, {0.6, 0.6, 0.65}, 1.5);
}

void paintIconItemIronreel(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    circle(cr, w / 2, h / 2, w * 0.32);
    fillStroke(cr, {0.7, 0.72, 0.76}, {0.3, 0.3, 0.35}, 3.0);
    circle(cr, w / 2, h / 2, w * 0.12);
    fillStroke(cr, {0.45, 0.47, 0.5}, {0.3, 0.3, 0.35}, 2.0);
    // The handle is stroked over the hub so that it visibly starts at the centre, and the knob
    // then covers its outer end.
    cairo_move_to(cr, w / 2, h / 2);
    cairo_line_to(cr, w * 0.85, h * 0.25);
    outline(cr, {0.3, 0.3, 0.35}, w * 0.05);
    circle(cr, w * 0.85, h * 0.25, w * 0.07);
    fillStroke(cr, {0.8, 0.3, 0.2}, {0.3, 0.1, 0.1}, 1.5);
}

void paintIconItemCarbonline(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    roundedRect(cr, w * 0.25, h * 0.2, w * 0.5, h * 0.6, w * 0.06);
    fillStroke(cr, {0.3, 0.3, 0.35}, {0.1, 0.1, 0.12}, 2.0);
    cairo_rectangle(cr, w * 0.3, h * 0.28, w * 0.4, h * 0.44);
    set(cr, {0.4, 0.75, 0.95});
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, w * 0.3, h * (0.3 + i * 0.07));
        cairo_line_to(cr, w * 0.7, h * (0.3 + i * 0.07));
    }
    outline(cr, {0.25, 0.55, 0.8}, 1.2);
}

// Shared by icon_star and icon_star_off. Only the exact name icon_star is gold; other names that
// arrive here come out grey.
void paintIconStar(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    star(cr, w / 2, h * 0.53, w * 0.44, w * 0.19);
    bool on = name == "icon_star";
    return fillStroke(cr, on ? Rgb{1, 0.82, 0.15} : Rgb{0.55, 0.57, 0.62}, on ? Rgb{0.6, 0.4, 0} : Rgb{0.3, 0.3, 0.35},
                      3.0);
}

void paintIconWarningMark(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    cairo_move_to(cr, w * 0.5, h * 0.1);
    cairo_line_to(cr, w * 0.92, h * 0.86);
    cairo_line_to(cr, w * 0.08, h * 0.86);
    cairo_close_path(cr);
    fillStroke(cr, {1, 0.8, 0.15}, {0.5, 0.3, 0}, 4.0);
    roundedRect(cr, w * 0.45, h * 0.32, w * 0.1, h * 0.32, w * 0.04);
    circle(cr, w * 0.5, h * 0.75, w * 0.055);
    set(cr, {0.2, 0.15, 0.1});
    cairo_fill(cr);
}

// The number picks one of four gem colours, clamped, so 0 gets the first and 5 the last. The line
// across comes after the body and joins its two widest corners, at 0.42 of the height.
void paintIconItemGrade(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    int n = trailingNumber(name);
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
    outline(cr, shade(c, 0.5), 1.5);
}

void paintIconProfile(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    paintBadge(cr, w, h, {0.6, 0.75, 0.9}, {1, 1, 1});
    paintPerson(cr, w, h, 4, false);
}

// The colour index and the digit use the same clamp to 1..3, so they agree: a rank of 7 shows a 3
// on the third colour. The clamp also keeps the digit to a single character.
void paintIconUserRank(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    int n = trailingNumber(name);
    static const Rgb medals[] = {{0.98, 0.78, 0.2}, {0.78, 0.8, 0.84}, {0.8, 0.5, 0.28}};
    Rgb c = medals[std::clamp(n, 1, 3) - 1];
    cairo_move_to(cr, w * 0.3, h * 0.05);
    cairo_line_to(cr, w * 0.5, h * 0.4);
    cairo_line_to(cr, w * 0.7, h * 0.05);
    // The ribbon's point, at 0.4 of the height, lies under the medal, whose top is at 0.32 on a
    // square canvas, so the disc must follow.
    outline(cr, {0.85, 0.2, 0.25}, w * 0.12);
    circle(cr, w / 2, h * 0.62, w * 0.3);
    fillStroke(cr, c, shade(c, 0.5), 3.0);
    char digit[2] = {static_cast<char>('0' + std::clamp(n, 1, 3)), 0};
    drawTextCentered(cr, digit, w / 2, h * 0.62, h * 0.32, {1, 1, 1});
}

void paintIconAquarium(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    roundedRect(cr, w * 0.1, h * 0.25, w * 0.8, h * 0.6, w * 0.06);
    vGradient(cr, h * 0.25, h * 0.85, {0.6, 0.88, 0.98}, {0.2, 0.55, 0.85});
    cairo_fill_preserve(cr);
    outline(cr, {0.2, 0.3, 0.45}, 3.0);
    cairo_save(cr);
    cairo_translate(cr, w * 0.2, h * 0.35);
    // paintFish sees a small canvas of its own: after the move, 0.6 by 0.4 of the icon serves as
    // its w and h, which is 76.8 by 51.2 at 128. The restore then puts the origin back.
    paintFish(cr, w * 0.6, h * 0.4, FishLook{5, 1, 1}, name);
    cairo_restore(cr);
}

void paintIconMenuBook(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    // The fish book: an open book, a fish on its right page.
    for (int side = 0; side < 2; ++side) {
        // x0 is the outer edge of the left page but the inner edge of the right one. That is why
        // the right page adds w * 0.42, which takes it from the spine at 0.5 to its outer edge at
        // 0.92.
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
}

void paintIconQuestMarker(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    // A gold ring that sits behind a wanted fish: open in the middle so that the fish shows through.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, w * 0.30, w / 2, h / 2, w * 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 0.85, 0.25, 0.0);
    // The glow peaks halfway between radius 0.30 and 0.50, at 0.40, right where the solid ring is
    // drawn. Inside 0.30 the gradient keeps its first stop, which is clear, so painting the whole
    // canvas still leaves the middle open.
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
}

// The hatchery's marks: a pointing hand, a check, a lock, a rewarded-ad film, a heart, an arrow and the two kind
// marks.
void paintIconHandFinger(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    const Rgb skin{1.0, 0.84, 0.68}, line{0.55, 0.35, 0.2};
    roundedRect(cr, w * 0.4, h * 0.06, w * 0.18, h * 0.5, w * 0.09);
    fillStroke(cr, skin, line, 3.0);
    // The palm covers the lower end of the pointing finger, so the two read as one hand.
    roundedRect(cr, w * 0.26, h * 0.42, w * 0.56, h * 0.46, w * 0.16);
    fillStroke(cr, skin, line, 3.0);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, w * (0.6 + 0.09 * i), h * 0.44);
        cairo_line_to(cr, w * (0.6 + 0.09 * i), h * 0.6);
    }
    outline(cr, line, 2.0);
}

void paintIconCheck(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    circle(cr, w * 0.5, h * 0.5, w * 0.44);
    fillStroke(cr, {0.25, 0.78, 0.35}, {0.1, 0.4, 0.15}, 4.0);
    cairo_move_to(cr, w * 0.27, h * 0.52);
    cairo_line_to(cr, w * 0.44, h * 0.7);
    cairo_line_to(cr, w * 0.75, h * 0.34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outline(cr, {1, 1, 1}, w * 0.11);
}

void paintIconLock(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    // Without a new sub-path, cairo_arc would join any current point to the start of the shackle
    // with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, w * 0.5, h * 0.42, w * 0.2, kPi, 2.0 * kPi);
    outline(cr, {0.55, 0.6, 0.68}, w * 0.09);
    roundedRect(cr, w * 0.2, h * 0.42, w * 0.6, h * 0.46, w * 0.08);
    vGradient(cr, h * 0.42, h * 0.88, {0.95, 0.78, 0.3}, {0.75, 0.52, 0.12});
    cairo_fill_preserve(cr);
    outline(cr, {0.4, 0.26, 0.05}, 3.0);
    circle(cr, w * 0.5, h * 0.6, w * 0.06);
    set(cr, {0.3, 0.2, 0.05});
    cairo_fill(cr);
    roundedRect(cr, w * 0.47, h * 0.62, w * 0.06, h * 0.14, w * 0.02);
    cairo_fill(cr);
}

void paintIconAdsVideo(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    roundedRect(cr, w * 0.08, h * 0.2, w * 0.84, h * 0.6, w * 0.12);
    fillStroke(cr, {0.95, 0.3, 0.3}, {0.5, 0.08, 0.08}, 4.0);
    cairo_move_to(cr, w * 0.4, h * 0.34);
    cairo_line_to(cr, w * 0.66, h * 0.5);
    cairo_line_to(cr, w * 0.4, h * 0.66);
    cairo_close_path(cr);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
}

// Two curves run from the bottom tip up to the notch at 0.3 and back down. Their control points
// mirror each other, 0.05 and 0.1 on the left against 0.95 and 0.9 on the right, so change them in
// pairs to keep the heart even.
void paintIconMatingHeart(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    cairo_move_to(cr, w * 0.5, h * 0.86);
    cairo_curve_to(cr, w * 0.05, h * 0.56, w * 0.1, h * 0.12, w * 0.5, h * 0.3);
    cairo_curve_to(cr, w * 0.9, h * 0.12, w * 0.95, h * 0.56, w * 0.5, h * 0.86);
    cairo_close_path(cr);
    vGradient(cr, h * 0.15, h * 0.86, {1.0, 0.55, 0.7}, {0.88, 0.2, 0.4});
    cairo_fill_preserve(cr);
    outline(cr, {0.5, 0.08, 0.2}, 4.0);
    gloss(cr, w * 0.22, h * 0.24, w * 0.22, h * 0.14, w * 0.07);
}

void paintIconArrowRight(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    cairo_move_to(cr, w * 0.2, h * 0.14);
    cairo_line_to(cr, w * 0.86, h * 0.5);
    cairo_line_to(cr, w * 0.2, h * 0.86);
    cairo_close_path(cr);
    fillStroke(cr, {1, 1, 1}, {0.3, 0.4, 0.55}, 4.0);
}

// Shared by two names: deco in the name gives a violet badge with a star and returns early,
// anything else a blue badge with a fish made of an ellipse and a triangle. Both branches rely on
// the white set before them.
void paintIconMiniKind(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    const bool deco = name.find("deco") != std::string::npos;
    circle(cr, w * 0.5, h * 0.5, w * 0.44);
    fillStroke(cr, deco ? Rgb{0.6, 0.45, 0.85} : Rgb{0.2, 0.6, 0.95}, {0.1, 0.15, 0.3}, 4.0);
    set(cr, {1, 1, 1});
    if (deco) {
        star(cr, w * 0.5, h * 0.52, w * 0.28, w * 0.12);
        cairo_fill(cr);
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, w * 0.46, h * 0.5);
    cairo_scale(cr, w * 0.24, h * 0.15);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    // The tail starts at 0.66, inside the body, which ends at 0.70, so no gap shows between them.
    cairo_move_to(cr, w * 0.66, h * 0.5);
    cairo_line_to(cr, w * 0.84, h * 0.36);
    cairo_line_to(cr, w * 0.84, h * 0.64);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void paintIconBadge(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    // Anything else an icon: a badge in the name's colour with its initial.
    Rng rng(name);
    // The hue is the first draw from a generator seeded with the name, so the same name leads to
    // the same colour.
    paintBadge(cr, w, h, hsv(rng.next() * 360.0, 0.55, 0.85), {1, 1, 1});
}

}  // namespace

// Each entry holds a name, a flag for whether names may go on after it, the canvas size and the
// painter. icon_map_mini_hatchery stands before icon_map, icon_pvpmap_half before icon_pvpmap and
// icon_ticket_summon_bundle before icon_ticket_summon, since each also begins with the shorter
// name. The bare icon_ matches them all, so keep it last and add new entries above it. The table
// is built on the first call and lives as long as the program, so the reference stays valid.
const SpriteFamily& iconSprites() {
    static const SpriteFamily family{"Icons", true, {
        {"icon_boat_", true, 128, 128, paintIconBoat, {}},
        {"icon_crew_", true, 128, 128, paintIconCrew, {}},
        {"icon_costume_", true, 128, 128, paintIconCostume, {}},
        {"icon_option_", true, 128, 128, paintIconOption, {}},
        {"icon_creature_", true, 128, 128, paintIconCreature, {}},
        {"icon_boss_", true, 128, 128, paintIconBoss, {}},
        {"icon_map_mini_hatchery", true, 128, 128, paintIconMapMiniHatchery, {}},
        {"icon_map", true, 128, 128, paintIconMap, {}},
        {"icon_eventmap", true, 128, 128, paintIconEventmap, {}},
        {"icon_pvpmap_half", true, 192, 96, paintIconPvpmap, {}},
        {"icon_pvpmap", true, 128, 128, paintIconPvpmap, {}},
        {"icon_user_grade_", true, 128, 128, paintIconUserGrade, {}},
        {"icon_gold_", true, 128, 128, paintIconGold, {}},
        {"icon_pvppoint", true, 128, 128, paintIconPvppoint, {}},
        {"icon_ticket_pvp", true, 128, 128, paintIconTicketPvp, {}},
        {"icon_ticket_summon_bundle", false, 128, 128, paintIconTicketSummonBundle, {}},
        {"icon_ticket_summon", true, 128, 128, paintIconTicketSummon, {}},
        {"icon_noads", true, 128, 128, paintIconNoads, {}},
        {"icon_package_", true, 128, 128, paintIconPackage, {}},
        {"icon_chest_", true, 128, 128, paintIconChest, {}},
        {"icon_item_carbonrod", false, 128, 128, paintIconItemCarbonrod, {}},
        {"icon_item_ironreel", false, 128, 128, paintIconItemIronreel, {}},
        {"icon_item_carbonline", false, 128, 128, paintIconItemCarbonline, {}},
        {"icon_star", false, 128, 128, paintIconStar, {}},
        {"icon_star_off", false, 128, 128, paintIconStar, {}},
        {"icon_warning_mark", false, 128, 128, paintIconWarningMark, {}},
        {"icon_item_grade", true, 128, 128, paintIconItemGrade, {}},
        {"icon_profile", false, 128, 128, paintIconProfile, {}},
        {"icon_user_rank_", true, 128, 128, paintIconUserRank, {}},
        {"icon_aquarium", false, 128, 128, paintIconAquarium, {}},
        {"icon_menu_book", false, 128, 128, paintIconMenuBook, {}},
        {"icon_quest_marker", false, 128, 128, paintIconQuestMarker, {}},
        {"icon_hand_finger", false, 128, 128, paintIconHandFinger, {}},
        {"icon_check", false, 128, 128, paintIconCheck, {}},
        {"icon_lock", false, 128, 128, paintIconLock, {}},
        {"icon_ads_video", false, 128, 128, paintIconAdsVideo, {}},
        {"icon_mating_heart", false, 128, 128, paintIconMatingHeart, {}},
        {"icon_arrow_right", false, 128, 128, paintIconArrowRight, {}},
        {"icon_mini_fish", false, 128, 128, paintIconMiniKind, {}},
        {"icon_mini_deco", false, 128, 128, paintIconMiniKind, {}},
        // Any other icon: a badge in the name's colour.
        {"icon_", true, 128, 128, paintIconBadge, {}},
    }};
    return family;
}

}  // namespace ArtSprites
