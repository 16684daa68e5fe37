#pragma once
// The picture of a window's image by sprite name: the resource manager's sprite, else the generated atlases'.
// A name that names no sprite leaves the image empty (nothing drawn, not a blank plate).
#include <string>

namespace Engine {
class Image;
}

class UIWindowSpriteHelper {
public:
    // True when the image now shows the named sprite.
    static bool setSprite(Engine::Image* image, const std::string& spriteName);
};
