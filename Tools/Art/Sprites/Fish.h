#pragma once
// The fish: a body by size class, colours and pattern per fish, seeded from the name.
#include <string>

#include "Tools/Art/Sprites/SpriteDraw.h"

namespace ArtSprites {

void paintFish(cairo_t* cr, double w, double h, const FishLook& f, const std::string& name);
const SpriteFamily& fishSprites();

}  // namespace ArtSprites
