/*
 * Paints the interface controls with cairo and lists them in one table that pairs a sprite name
 * with its size and painter. Several names share a painter, which tells them apart by comparing
 * the name it is given, so a name in the table and the string tested in the painter must change
 * together. Painters that cast a shadow keep a margin for it inside w x h and lay it first, so
 * that the face covers its middle. Nothing is kept between calls except what is left on the cairo
 * context.
 */
#include "Tools/Art/Sprites/Ui.h"

#include "Tools/Art/Sprites/SpriteDraw.h"

namespace ArtSprites {

namespace {

// Goes by the end of the name, so "ui_button_blue" and "ui_button_round" match no test and both
// take the blue of the last line, as would an unknown colour.
Rgb buttonColor(const std::string& name) {
    if (endsWith(name, "green")) return {0.35, 0.78, 0.35};
    if (endsWith(name, "red")) return {0.9, 0.32, 0.3};
    if (endsWith(name, "yellow")) return {0.98, 0.76, 0.2};
    if (endsWith(name, "gray")) return {0.62, 0.64, 0.68};
    return {0.25, 0.6, 0.95};
}

// The fishing button's plate: blue with a hook to cast, green with a reel to reel in.
void paintFishingButton(cairo_t* cr, double w, double h, bool reeling) {
    // The margin must hold the shadow: with a spread of 8 its widest layer reaches 4 sideways and
    // 4 + 4.8 = 8.8 below the plate, inside the 12 kept here. At 256 x 256 the radius r is (256 -
    // 24) / 2 = 116.
    const double m = 12.0, r = (std::min(w, h) - 2 * m) / 2, cx = w / 2, cy = h / 2;
    const Rgb c = reeling ? Rgb{0.3, 0.75, 0.4} : Rgb{0.25, 0.6, 0.95};
    softShadow(cr, cx - r, cy - r, 2 * r, 2 * r, r, 8);
    // The same disc in a darker shade, 4 lower: the face drawn next covers all but a crescent at
    // the bottom, which reads as the button's thickness.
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
            // Three spokes 120 degrees apart. They end at 0.45 r, within the rim, whose stroke of
            // 0.12 r around 0.5 r runs from 0.44 r to 0.56 r, so no gap shows.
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

void paintBtnCasting(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    paintFishingButton(cr, w, h, name == "btn_reeling");
}

void paintUiButton(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    double m = 10.0;  // room for the shadow
    Rgb c = buttonColor(name);
    bool round = name == "ui_button_round";
    // At 128 x 128 a round button gets (128 - 20) / 2 = 54, half of its 108 box, which makes the
    // shadow a full circle. The face is 6 lower in height, and roundedRect cuts the radius to 51
    // there.
    double r = round ? (h - 2 * m) / 2 : (h - 2 * m) * 0.35;
    softShadow(cr, m, m, w - 2 * m, h - 2 * m, r, 6);
    roundedRect(cr, m, m + 4, w - 2 * m, h - 2 * m - 4, r);
    set(cr, shade(c, 0.6));
    cairo_fill(cr);
    // The face stops 6 short of the dark body beneath it, leaving a lip to press: at a height of
    // 104 the body ends at 94 and the face at 88.
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m - 6, r);
    vGradient(cr, m, h - m, mixc(c, {1, 1, 1}, 0.25), c);
    cairo_fill_preserve(cr);
    outline(cr, shade(c, 0.55), 2.0);
    gloss(cr, m, m, w - 2 * m, h - 2 * m - 6, r);
}

// One painter for light and dark panels: names ending in "dark" and the toast take the dark
// colours, the others the cream ones, and only "ui_popup" gets a title band.
void paintUiPanel(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    double m = 10.0;  // room for the shadow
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
        // Squares off the lower corners of the title band. They begin to curve 26 (r) above its
        // end at m + 56, which is m + 30, so a change to r or to the band's height must change
        // this rectangle too. Both shapes run clockwise, so under cairo's default winding rule
        // their overlap stays filled.
        cairo_rectangle(cr, m, m + 30, w - 2 * m, 26);
        set(cr, {0.25, 0.55, 0.85});
        cairo_fill(cr);
    }
    // Inset by 8 with the radius also reduced by 8, which keeps this inner line parallel to the
    // border around the corners.
    roundedRect(cr, m + 8, m + 8, w - 2 * m - 16, h - 2 * m - 16, r - 8);
    outline(cr, dark ? Rgb{0.25, 0.35, 0.5} : Rgb{0.9, 0.82, 0.68}, 2.0);
}

void paintUiFrame(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    roundedRect(cr, 6, 6, w - 12, h - 12, 16);
    vGradient(cr, 6, h - 6, {0.92, 0.95, 1.0}, {0.78, 0.85, 0.95});
    cairo_fill_preserve(cr);
    outline(cr, {0.35, 0.5, 0.7}, 4.0);
}

void paintUiBarBg(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    bool fill = name == "ui_bar_fill";
    // Background and fill trace the same capsule, its radius half its height, so that one lies
    // exactly over the other.
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    if (fill) vGradient(cr, 2, h - 2, {0.55, 0.95, 0.45}, {0.2, 0.7, 0.25});
    else set(cr, {0.15, 0.18, 0.25}, 0.85);
    cairo_fill_preserve(cr);
    outline(cr, fill ? Rgb{0.1, 0.45, 0.15} : Rgb{0.05, 0.05, 0.1}, 2.0);
    if (fill) gloss(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
}

void paintUiTabOn(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    bool on = name == "ui_tab_on";
    // Taller than the sprite on purpose: at a height of 64 the box ends at 88 and its lower
    // corners start to curve at 68, so the cut at 64 leaves straight sides and no line along the
    // bottom. The lit tab uses the cream and the brown border of the light panel, so those colours
    // belong together.
    roundedRect(cr, 4, 4, w - 8, h + 20, 20);
    set(cr, on ? Rgb{0.99, 0.96, 0.88} : Rgb{0.7, 0.62, 0.5});
    cairo_fill_preserve(cr);
    outline(cr, {0.55, 0.42, 0.28}, 3.0);
}

void paintUiClose(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string& name) {
    circle(cr, w / 2, h / 2, w * 0.42);
    fillStroke(cr, name == "ui_close" ? Rgb{0.9, 0.32, 0.3} : Rgb{0.25, 0.6, 0.95}, {1, 1, 1}, 4.0);
    if (name == "ui_close") {
        cairo_move_to(cr, w * 0.35, h * 0.35);
        cairo_line_to(cr, w * 0.65, h * 0.65);
        cairo_move_to(cr, w * 0.65, h * 0.35);
        cairo_line_to(cr, w * 0.35, h * 0.65);
    } else {
        // An arrowhead pointing left, one unbroken path so that its tip gets the round join; the
        // cross above needs two separate strokes.
        cairo_move_to(cr, w * 0.58, h * 0.3);
        cairo_line_to(cr, w * 0.38, h * 0.5);
        cairo_line_to(cr, w * 0.58, h * 0.7);
    }
    outline(cr, {1, 1, 1}, w * 0.09);
}

void paintUiCircle(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    // One pixel is left free all round so that the smoothed edge is not cut off by the sprite's
    // border.
    circle(cr, w / 2, h / 2, w / 2 - 1);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
}

void paintUiWhite(cairo_t* cr, double w, double h, const SpriteOrder&, const std::string&) {
    // ui_white: a plain white square to tint.
    cairo_rectangle(cr, 0, 0, w, h);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
}

}  // namespace

const SpriteFamily& uiSprites() {
    // Built on the first call and shared by later ones. A row with an empty kit, such as
    // "btn_casting", has no names that are made regardless of the data.
    static const SpriteFamily family{"UI", false, {
        {"ui_panel", false, 256, 256, paintUiPanel, {"ui_panel"}},
        {"ui_panel_dark", false, 256, 256, paintUiPanel, {"ui_panel_dark"}},
        {"ui_popup", false, 256, 256, paintUiPanel, {"ui_popup"}},
        {"ui_toast", false, 384, 96, paintUiPanel, {"ui_toast"}},
        {"ui_button", true, 256, 104, paintUiButton,
         {"ui_button_blue", "ui_button_green", "ui_button_red", "ui_button_yellow", "ui_button_gray"}},
        {"ui_button_round", true, 128, 128, paintUiButton, {"ui_button_round"}},
        {"btn_casting", false, 256, 256, paintBtnCasting, {}},
        {"btn_reeling", false, 256, 256, paintBtnCasting, {}},
        {"ui_frame", false, 128, 128, paintUiFrame, {"ui_frame"}},
        {"ui_slot", false, 128, 128, paintUiFrame, {"ui_slot"}},
        {"ui_bar_bg", false, 256, 32, paintUiBarBg, {"ui_bar_bg"}},
        {"ui_bar_fill", false, 256, 32, paintUiBarBg, {"ui_bar_fill"}},
        {"ui_tab_on", false, 160, 64, paintUiTabOn, {"ui_tab_on"}},
        {"ui_tab_off", false, 160, 64, paintUiTabOn, {"ui_tab_off"}},
        {"ui_close", false, 96, 96, paintUiClose, {"ui_close"}},
        {"ui_back", false, 96, 96, paintUiClose, {"ui_back"}},
        {"ui_circle", false, 64, 64, paintUiCircle, {"ui_circle"}},
        {"ui_white", false, 8, 8, paintUiWhite, {"ui_white"}},
    }};
    return family;
}

}  // namespace ArtSprites
