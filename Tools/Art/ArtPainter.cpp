/*
 * Finds the table row that fits a sprite name and lets that row's painter draw it. orderFor() and
 * paint() both go through find(), so the size an order carries and the picture drawn into it come
 * from the same tables. paint() adds what the painters share: the clip to the sprite's box and the
 * white form.
 */
#include "Tools/Art/ArtPainter.h"

#include <cairo.h>

#include "Tools/Art/Sprites/Fish.h"
#include "Tools/Art/Sprites/Icons.h"
#include "Tools/Art/Sprites/SpriteDraw.h"
#include "Tools/Art/Sprites/Ui.h"
#include "Tools/Art/Sprites/World.h"

namespace {

using ArtSprites::SpriteFamily;
using ArtSprites::SpriteKind;

const std::vector<const SpriteFamily*>& families() {
    // The order counts: of two exact rows with one name, or two equally long starts, the earlier
    // family wins.
    static const std::vector<const SpriteFamily*> all{&ArtSprites::fishSprites(), &ArtSprites::iconSprites(),
                                                      &ArtSprites::uiSprites(), &ArtSprites::worldSprites()};
    return all;
}

// Both pointers stay null when no row fits; callers test `kind`.
struct Found {
    const SpriteFamily* family = nullptr;
    const SpriteKind* kind = nullptr;
};

bool matches(const SpriteKind& kind, const std::string& name) {
    return kind.prefix ? ArtSprites::startsWith(name, kind.name) : name == kind.name;
}

// The row of a name: its own row when it has one, else the row of the longest start it has.
Found find(const std::string& name, const SpriteFamily* only = nullptr) {
    Found best;
    size_t bestLength = 0;
    for (const SpriteFamily* family : families()) {
        if (only && family != only) continue;
        for (const SpriteKind& kind : family->kinds) {
            if (!matches(kind, name)) continue;
            // An exact row ends the search at once, even over a longer start found before. Among
            // starts, "icon_gold_" (10) beats "icon_" (5) for "icon_gold_big".
            if (!kind.prefix) return {family, &kind};
            const size_t length = std::char_traits<char>::length(kind.name);
            if (length > bestLength) {
                best = {family, &kind};
                bestLength = length;
            }
        }
    }
    return best;
}

}  // namespace

std::vector<std::string> ArtPainter::kitNames() {
    std::vector<std::string> names;
    for (const SpriteFamily* family : families())
        for (const SpriteKind& kind : family->kinds)
            for (const char* name : kind.kit) names.emplace_back(name);
    return names;
}

bool ArtPainter::orderFor(const std::string& name, SpriteOrder& o) {
    // The name is set even when the result is false; `fish` is left for the caller to fill.
    o.name = name;
    const Found found = find(name);
    if (!found.kind) return false;
    o.atlas = found.family->atlas;
    o.width = found.kind->width;
    o.height = found.kind->height;
    return true;
}

void ArtPainter::paint(cairo_t* cr, const SpriteOrder& o) {
    const double w = o.width, h = o.height;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    // Sprites share one atlas surface, so the clip keeps a painter from drawing over its
    // neighbours.
    cairo_clip(cr);
    const bool white = ArtSprites::endsWith(o.name, "_white");
    // Drawing now goes to a temporary layer, which must be popped before the final restore.
    if (white) cairo_push_group(cr);
    Found found = find(o.name);
    std::string name = o.name;
    if (white && found.family && found.family->whiteFromPlainName) {
        // Cuts the six characters of "_white": "boat_white" looks up "boat", within its own
        // family. Width and height stay those of the order.
        name = o.name.substr(0, o.name.size() - 6);
        // A plain name no row of the family takes is painted as the family's catch-all.
        if (const Found plain = find(name, found.family); plain.kind) found = plain;
    }
    if (found.kind) found.kind->paint(cr, w, h, o, name);
    if (white) {
        // The white form: the picture's shape in white, to be tinted.
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // The mask uses just the layer's alpha, so colours vanish and soft edges stay.
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
    }
    cairo_restore(cr);
}
