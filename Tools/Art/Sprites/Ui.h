#pragma once
// The UI kit: panels, popups and toasts, buttons with rounded corners and shadows, the fishing button, frames,
// bars, tabs and the close and back marks.
#include "Tools/Art/Sprites/SpriteDraw.h"

namespace ArtSprites {

const SpriteFamily& uiSprites();

}  // namespace ArtSprites
