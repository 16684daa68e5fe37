#pragma once
// The world pieces: boats, crews and hatchery creatures, the sea, the sky and its day cycle, clouds, islands,
// the hook and its bobber.
#include "Tools/Art/Sprites/SpriteDraw.h"

namespace ArtSprites {

void paintBoat(cairo_t* cr, double w, double h, int id);
void paintPerson(cairo_t* cr, double w, double h, int id, bool fullBody);
void paintCreature(cairo_t* cr, double w, double h, int id);
const SpriteFamily& worldSprites();

}  // namespace ArtSprites
