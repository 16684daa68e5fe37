/*
 * Paints the scene around the fishing: boats, people, sea creatures, sky, water and small props,
 * and lists them in a table of names, sizes and painters. Where looks vary by number, a thin
 * painter reads the number at the end of the name and passes it on as an id, from which colours
 * and parts are worked out; clouds, islands and stars draw on a generator seeded from the name
 * instead. Shapes are laid back to front and measured as shares of w and h, so later parts hide
 * the joints of earlier ones. Each path has to be used up or dropped before the next begins, since
 * cairo keeps it on the context.
 */
#include "Tools/Art/Sprites/World.h"

#include "Tools/Art/Sprites/SpriteDraw.h"
#include "Tools/Art/Sprites/Icons.h"

namespace ArtSprites {

// The id sets both colour and equipment. Hue moves 71 degrees per id, so 1 gives 261, 2 gives 332
// and 3 wraps round to 43. Mast and cabin are drawn first with their feet below the deck line, and
// the hull then covers them.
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
        // The sail's foot grows with the id: it ends at 0.76 w for id 2 and at 0.85 w for id 5.
        cairo_line_to(cr, w * (0.7 + 0.03 * id), wl - h * 0.2);
        cairo_close_path(cr);
        // Ids 2 and 3 get a cream sail; from 4 on it is a pale tint of the hue opposite the hull.
        // The sum hue + 180 may pass 360, which hsv wraps.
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
    // The deck line climbs from 0.1 h above wl at the left to 0.14 h at the right, so the bow is
    // on the right.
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
    // One porthole per id up to four, so id 1 has one, ids 4 and 5 both have four, and id 0 has
    // none.
    for (int i = 0; i < std::min(id, 4); ++i) {
        circle(cr, w * (0.55 + i * 0.09), wl + h * 0.07, h * 0.03);
        set(cr, {0.95, 0.95, 1.0});
        cairo_fill(cr);
    }
}

// Draws the whole figure, or with fullBody false a head and shoulders cut off by the lower edge.
// The rest of the drawing is measured from the head's centre and radius, so face and hats fit both
// forms.
void paintPerson(cairo_t* cr, double w, double h, int id, bool fullBody) {
    double hue = std::fmod(id * 97.0 + 10.0, 360.0);
    Rgb shirt = hsv(hue, 0.6, 0.85), hat = hsv(hue + 150, 0.55, 0.75);
    // Skin tone and hat both follow id % 3, so they change together: ids 1 and 4 share the middle
    // tone and the brimmed hat and differ only in the hues of shirt and hat.
    Rgb skin = mixc({0.98, 0.82, 0.66}, {0.62, 0.42, 0.28}, (id % 3) * 0.35);
    Rgb line = {0.2, 0.15, 0.12};
    double cx = w / 2;
    if (fullBody) {
        roundedRect(cr, cx - w * 0.16, h * 0.68, w * 0.13, h * 0.3, 4);
        roundedRect(cr, cx + w * 0.03, h * 0.68, w * 0.13, h * 0.3, 4);
        fillStroke(cr, {0.2, 0.25, 0.45}, line, 1.5);
        // The shirt overlaps the legs, which start at 0.68 h while it reaches down to 0.36 + 0.38
        // = 0.74 h, so their rounded tops stay hidden.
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
    // With y pointing down, angles from 0.2 to just under half a turn pass through the bottom,
    // which makes a smile. cairo_arc draws a line from any current point to its start, so the eyes
    // must have been filled, and the path emptied, before this.
    cairo_arc(cr, cx, hy + hr * 0.25, hr * 0.3, 0.2, kPi - 0.2);
    outline(cr, line, 1.5);
    // Hat: a cap, a brimmed hat or a bandana by id.
    switch (id % 3) {
        case 0:
            // From half a turn to a full turn is the upper half of the circle; closing the path
            // gives the cap its straight lower edge.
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
            // Pulls the shape out to 1.3 head radii on the right, past the head itself, so that it
            // ends in a point on that side.
            cairo_line_to(cr, cx + hr * 1.3, hy - hr * 0.1);
            cairo_close_path(cr);
            fillStroke(cr, hat, line, 1.5);
            break;
    }
}

// Seven animals take turns by id: 1 is the crab, 7 the seahorse, and 8 the crab again in another
// hue (37 degrees for id 1, 146 for id 8). A name without a number gives id 0, whose remainder of
// -1 falls to the default case.
void paintCreature(cairo_t* cr, double w, double h, int id) {
    double hue = std::fmod(id * 67.0 + 330.0, 360.0);
    Rgb c = hsv(hue, 0.65, 0.9), line = shade(c, 0.35);
    switch ((id - 1) % 7) {
        case 0:  // crab
            // One pass for each side, s mirroring the offsets from the middle. Legs and claws come
            // before the body, which then covers the inner ends of the legs.
            for (int s = -1; s <= 1; s += 2) {
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, w * 0.5 + s * w * 0.2, h * (0.55 + i * 0.07));
                    cairo_line_to(cr, w * 0.5 + s * w * 0.4, h * (0.65 + i * 0.09));
                }
                outline(cr, line, 3.0);
                circle(cr, w * 0.5 + s * w * 0.33, h * 0.3, w * 0.1);
                fillStroke(cr, c, line, 2.0);
            }
            // An ellipse is a unit circle under a scale. The scale is undone before fillStroke
            // because the path keeps its shape but the pen is taken at stroke time: left in place,
            // it would stretch the outline and multiply its width.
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
            // The head goes first, so that the shell, which reaches to 0.76 w, overlaps its inner
            // edge at 0.68 w.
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
            // The arms are wide strokes in the body colour, drawn ahead of the round head so that
            // it covers the roots of the inner ones.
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
            // Five ribs fan out from one point near the bottom, their tops spread from 0.24 w to
            // 0.76 w.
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
            // The body is a single curve stroked 0.16 w thick rather than a filled outline, so it
            // has no darker border. Its one eye is set here, as the shared pair below does not
            // suit a side view.
            outline(cr, c, w * 0.16);
            circle(cr, w * 0.6, h * 0.2, w * 0.03);
            set(cr, line);
            cairo_fill(cr);
            break;
    }
    circle(cr, w * 0.42, h * 0.4, w * 0.035);
    circle(cr, w * 0.58, h * 0.4, w * 0.035);
    set(cr, {0.05, 0.05, 0.05});
    // The pair of eyes is traced for all kinds but skipped for the starfish (remainder 1) and the
    // seahorse (6). A new animal placed in the switch moves these remainders.
    if ((id - 1) % 7 != 6 && (id - 1) % 7 != 1) cairo_fill(cr);
    // When the eyes are skipped their circles are still on the path; without this they would be
    // joined to whatever is drawn next.
    cairo_new_path(cr);
}

namespace {

// Five puffs spaced 0.14 w apart, the odd ones raised by 0.12 h, with height and radius varied by
// the generator. The order of the draws is part of the look: one more call to next() would change
// the puffs after it. They are filled as one path, so overlaps stay as translucent as the rest.
void cloud(cairo_t* cr, double w, double h, const std::string& name) {
    Rng rng(name);
    for (int i = 0; i < 5; ++i) {
        double x = w * (0.22 + i * 0.14), y = h * (0.58 - (i % 2) * 0.12 - rng.next() * 0.08);
        circle(cr, x, y, h * (0.22 + rng.next() * 0.12));
    }
    set(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
    // Fills the gaps between the puffs along their lower part; the colour set for the puffs is
    // still in force.
    cairo_rectangle(cr, w * 0.2, h * 0.58, w * 0.6, h * 0.2);
    cairo_fill(cr);
}

void paintBoatSprite(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    // Leading zeros do not matter: "boat_0003" gives 3. A name without digits gives 0, the
    // plainest boat.
    paintBoat(cr, w, h, trailingNumber(name));
}

void paintCrewSprite(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintPerson(cr, w, h, trailingNumber(name), true);
}

void paintCreatureSprite(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintCreature(cr, w, h, trailingNumber(name));
}

// Starts from the daytime colours and replaces them for three names, so "sky_day" and an unknown
// sky name both come out as day.
void paintSky(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    Rgb top{0.35, 0.65, 0.95}, bottom{0.75, 0.9, 1.0};
    if (name == "sky_dawn") top = {0.45, 0.5, 0.85}, bottom = {1.0, 0.75, 0.6};
    if (name == "sky_sunset") top = {0.4, 0.3, 0.65}, bottom = {1.0, 0.55, 0.3};
    if (name == "sky_night") top = {0.03, 0.05, 0.18}, bottom = {0.12, 0.18, 0.4};
    cairo_rectangle(cr, 0, 0, w, h);
    vGradient(cr, 0, h, top, bottom);
    cairo_fill(cr);
    if (name == "sky_night") {
        Rng rng(name);
        // Sixty stars kept to the upper 85 percent of the sky, with radii from 0.6 to just under
        // 2. They gather on one path and are filled once.
        for (int i = 0; i < 60; ++i) circle(cr, rng.next() * w, rng.next() * h * 0.85, 0.6 + rng.next() * 1.4);
        set(cr, {1, 1, 0.9}, 0.9);
        cairo_fill(cr);
    }
}

void paintSeaSurface(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    bool deep = name == "sea_deep";
    cairo_rectangle(cr, 0, 0, w, h);
    vGradient(cr, 0, h, deep ? Rgb{0.1, 0.4, 0.65} : Rgb{0.2, 0.62, 0.85},
              deep ? Rgb{0.02, 0.08, 0.22} : Rgb{0.1, 0.42, 0.7});
    cairo_fill(cr);
    if (deep) {
        // Slanting shafts of light that start at the surface, drift left and stop at 0.8 h. The
        // very low opacity lets the water's gradient show through.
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
            // Must agree with the first x of the loop below. At a width of 512 the step is 64: an
            // odd row is shifted by 32, starts at 32 - 64 = -32 and ends at 544, while an even row
            // runs from 0 to 512. A whole number of crests per width is what makes the two sides
            // meet.
            cairo_move_to(cr, shift - (row % 2) * step, y);
            for (int i = (row % 2) ? -1 : 0; i < 8; ++i) {
                double x = i * step + shift;
                cairo_curve_to(cr, x + step * 0.25, y - h * 0.03, x + step * 0.5, y - h * 0.03, x + step * 0.75, y);
                cairo_curve_to(cr, x + step * 0.85, y + h * 0.01, x + step * 0.95, y + h * 0.01, x + step, y);
            }
            // The line thins from 3.5 in the top row to 2 in the bottom one.
            outline(cr, {1, 1, 1}, 2.0 + (5 - row) * 0.3);
        }
    }
}

// A solid disc out to half the radius, a quick drop to a faint glow at 0.56, then a fade to
// nothing: at 160 wide the disc has radius 40 and the glow ends at 80. The last stop must stay
// fully transparent, because cairo extends it past the circle and the paint call covers the
// corners too.
void paintSun(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 0.98, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.85, 0.3, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.56, 1, 0.8, 0.3, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 0.8, 0.3, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // Gives up this function's own reference only; the context holds another for as long as the
    // pattern is its source.
    cairo_pattern_destroy(p);
}

void paintMoon(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    circle(cr, w / 2, h / 2, w * 0.4);
    set(cr, {0.95, 0.95, 0.85});
    cairo_fill(cr);
    circle(cr, w * 0.64, h * 0.42, w * 0.36);
    // Cuts the crescent by erasing a second, offset circle. This removes anything already under
    // that circle, so the moon needs a transparent surface of its own, and the operator has to go
    // back to OVER or later drawing would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void paintIsland(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    int n = trailingNumber(name);
    // A far island: a sandy shore, a green hill of one to three humps, a palm on the bigger ones.
    Rng rng(name);
    // "island_02" gives two humps; a name without a number gives one, and numbers above 3 stay at
    // three.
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
        // This is the height of the curve's control points, not of the hill: the curve covers
        // three quarters of the way from the base at 0.86 h, so a value of 0.18 h gives a summit
        // near 0.35 h and 0.38 h one near 0.5 h.
        const double top = h * (0.18 + 0.2 * rng.next());
        // Each hump starts where the previous one ended, so together they form one closed outline
        // with valleys at 0.86 h.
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
            // The leaves fan over five angles from the top of the trunk. The added 0.1 h makes
            // them droop: the middle tip ends 0.02 h above the crown, the outer ones about 0.06 h
            // below it.
            cairo_line_to(cr, px + w * 0.05 + std::cos(a) * w * 0.06, py - h * 0.45 - std::sin(a) * h * 0.12 + h * 0.1);
        }
        outline(cr, {0.2, 0.5, 0.25}, w * 0.012);
    }
}

void paintCloud(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    cloud(cr, w, h, name);
}

void paintWave(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    cairo_move_to(cr, 0, h);
    // Both control points lie at 0.1 h, but the crest only reaches about 0.33 h, as the curve
    // stays below them.
    cairo_curve_to(cr, w * 0.25, h * 0.1, w * 0.75, h * 0.1, w, h);
    cairo_close_path(cr);
    vGradient(cr, 0, h, {0.9, 0.97, 1.0}, {0.3, 0.65, 0.9});
    cairo_fill(cr);
}

void paintBobber(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    // The bobber is the option icon with id 4, so a change to that icon in paintOption changes
    // this sprite too.
    paintOption(cr, w, h, 4);
}

void paintHook(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    cairo_move_to(cr, w * 0.55, h * 0.08);
    cairo_line_to(cr, w * 0.55, h * 0.65);
    // The arc begins at 0.4 w + 0.15 w = 0.55 w, exactly where the shank ends, and runs through
    // the bottom to 0.25 w. Moving the shank means moving the centre or radius with it, or a stray
    // joining line appears.
    cairo_arc(cr, w * 0.4, h * 0.65, w * 0.15, 0, kPi);
    cairo_line_to(cr, w * 0.28, h * 0.55);
    outline(cr, {0.55, 0.57, 0.62}, w * 0.08);
}

void paintShadow(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0.1, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0.1, 0);
    cairo_save(cr);
    cairo_scale(cr, 1.0, h / w);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
}

void paintBubble(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    circle(cr, w / 2, h / 2, w * 0.42);
    set(cr, {0.8, 0.95, 1.0}, 0.35);
    cairo_fill_preserve(cr);
    outline(cr, {1, 1, 1}, 2.0);
    // A small, brighter spot up and to the left of the centre, drawn last so that it lies over the
    // tinted film.
    circle(cr, w * 0.38, h * 0.36, w * 0.1);
    set(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
}

}  // namespace

const SpriteFamily& worldSprites() {
    // A row marked as a prefix takes in further numbers, such as a sixth boat, without a new
    // entry, since its painter works from the name. "creature_" has an empty kit, so none of its
    // sprites is listed as made regardless of the data. "sea_surface" is 512 wide, which gives its
    // eight crests 64 each.
    static const SpriteFamily family{"World", false, {
        {"boat_", true, 320, 200, paintBoatSprite, {"boat_0001", "boat_0002", "boat_0003", "boat_0004", "boat_0005"}},
        {"crew_", true, 96, 160, paintCrewSprite, {"crew_0001", "crew_0002", "crew_0003", "crew_0004", "crew_0005"}},
        {"creature_", true, 128, 160, paintCreatureSprite, {}},
        {"sky_", true, 64, 512, paintSky, {"sky_day", "sky_dawn", "sky_sunset", "sky_night"}},
        {"sea_surface", false, 512, 256, paintSeaSurface, {"sea_surface"}},
        {"sea_deep", false, 256, 512, paintSeaSurface, {"sea_deep"}},
        {"sun", false, 160, 160, paintSun, {"sun"}},
        {"moon", false, 160, 160, paintMoon, {"moon"}},
        {"cloud_", true, 256, 128, paintCloud, {"cloud_01", "cloud_02", "cloud_03"}},
        {"wave", false, 128, 48, paintWave, {"wave"}},
        {"bobber", false, 64, 64, paintBobber, {"bobber"}},
        {"hook", false, 64, 64, paintHook, {"hook"}},
        {"shadow", false, 128, 48, paintShadow, {"shadow"}},
        {"bubble", false, 64, 64, paintBubble, {"bubble"}},
        {"island_", true, 320, 120, paintIsland, {"island_01", "island_02", "island_03"}},
    }};
    return family;
}

}  // namespace ArtSprites
