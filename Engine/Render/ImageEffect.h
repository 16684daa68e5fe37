#pragma once
// Effects on a camera's finished image, run in the order they sit on the camera's object.
#include <memory>

#include "Engine/Core/Component.h"

namespace Engine {

class FrameBuffer;
class Material;

class ImageEffect : public Component {
public:
    // Writes the effect of `source` into `destination` (already sized like the source).
    virtual void renderImage(const FrameBuffer& source, FrameBuffer& destination) = 0;
};

// A blur made of passes over a smaller copy of the image; switched by enabling the component.
class BoxBlur : public ImageEffect {
public:
    std::shared_ptr<Material> blurMaterial;  // one pass; "_BlurSize" is the pass radius in pixels (1 unset)
    int iterations = 2;
    int downRes = 2;  // the copy is the image's size shifted right by this many bits

    void renderImage(const FrameBuffer& source, FrameBuffer& destination) override;
};

// One material over the whole image: its "_Color" multiplies the picture. Without a material the image
// goes through unchanged.
class CustomImageEffect : public ImageEffect {
public:
    std::shared_ptr<Material> effectMaterial;

    void renderImage(const FrameBuffer& source, FrameBuffer& destination) override;
};

}  // namespace Engine
