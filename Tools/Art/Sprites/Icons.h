#pragma once
// The icons: items, option items, tickets, chests, gifts, map and rank badges, profile and menu marks, and a
// badge in the name's colour for any other icon name.
#include "Tools/Art/Sprites/SpriteDraw.h"

namespace ArtSprites {

void paintOption(cairo_t* cr, double w, double h, int id);
const SpriteFamily& iconSprites();

}  // namespace ArtSprites
