/*
 * Both effects leave the source untouched and build their result in the destination. The blur runs
 * its passes on a shrunken copy and then stretches that over the destination, while the material
 * effect copies the picture and tints the copy pixel by pixel, forcing it opaque.
 */
#include "Engine/Render/ImageEffect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/Material.h"

namespace Engine {

void BoxBlur::renderImage(const FrameBuffer& source, FrameBuffer& destination) {
    FrameBuffer work = source.downscaled(std::clamp(downRes, 0, 8));
    int passes = std::clamp(iterations, 0, 32);
    for (int i = 0; i < passes; ++i) {
        // Without its material a pass copies, as drawing through no material does.
        if (!blurMaterial) continue;
        float size = blurMaterial->hasProperty("_BlurSize") ? blurMaterial->getFloat("_BlurSize") : 1.0f;
        // Rounding a NaN or infinity gives no usable integer, so those sizes become radius 1; 2.6
        // gives 3 and 0 is raised to 1.
        int radius = std::isfinite(size) ? std::clamp(static_cast<int>(std::lround(size)), 1, 64) : 1;
        work.boxBlur(radius);
    }
    destination.scaleFrom(work);
}

void CustomImageEffect::renderImage(const FrameBuffer& source, FrameBuffer& destination) {
    destination = source;
    if (!effectMaterial) return;
    Color tint = effectMaterial->color();
    for (int y = 0; y < destination.height(); ++y) {
        for (int x = 0; x < destination.width(); ++x) {
            Color c = Color(destination.pixel(x, y)) * tint;
            destination.setPixel(x, y, Color32(c.withAlpha(1.0f)));
        }
    }
}

}  // namespace Engine
