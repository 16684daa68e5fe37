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
    // How image sprites find their pictures (an atlas lookup); without one every sprite is its named box.
    static void setSpriteResolver(SpriteResolver resolver);
};

}  // namespace Engine
