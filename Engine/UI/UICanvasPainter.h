#pragma once
// Draws the UI canvases into the frame buffer after the cameras: images (pictures or boxes with their
// sprite's name), fills, texts and canvas-group alpha, in the UI's own drawing order, clipped by its masks.
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class FrameBuffer;
class Sprite;

class UICanvasPainter {
public:
    using SpriteResolver = std::function<std::shared_ptr<Sprite>(const std::string& spriteName)>;

    static void paint(FrameBuffer& target);
    // Makes the software renderer draw the canvases (every canvas does it when it wakes; idempotent).
    static void install();
    // How image sprites find their pictures; without one, the loaded atlases (SpriteAtlasLoader), and a sprite
    // found nowhere is its named box. nullptr puts the atlas lookup back.
    static void setSpriteResolver(SpriteResolver resolver);
};

}  // namespace Engine
