#pragma once
// Pictures from the resource folder: "Sprites/Boat" reads Sprites/Boat.png as a texture or as a sprite of
// the whole picture (named after the file). Registered with Resources once; the renderer's install does it.
namespace Engine {

class PictureLoaders {
public:
    static void install();
};

}  // namespace Engine
