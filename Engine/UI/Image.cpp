/*
 * Holds an image's sprite and fill, and derives the size that layout and setNativeSize use. Both
 * setSprite forms end in the one that compares sizes, so layout is disturbed only when the size in
 * canvas units changes.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Resources/TemplateType.h"

namespace Engine {

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    Vector2 before = spriteSize();
    m_sprite = std::move(sprite);
    Vector2 after = spriteSize();
    if (before.x != after.x || before.y != after.y) setLayoutDirty();
}

void Image::setSprite(std::string name, Vector2 pixelSize) {
    // A size with a NaN or infinite part becomes zero as a whole; a negative side alone is raised
    // to zero.
    if (!std::isfinite(pixelSize.x) || !std::isfinite(pixelSize.y)) pixelSize = Vector2::zero();
    setSprite(std::make_shared<Sprite>(std::move(name), Vector2::max(pixelSize, Vector2::zero())));
}

const std::string& Image::spriteName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return m_sprite ? m_sprite->name() : none;
}

Vector2 Image::spriteSize() const {
    if (!m_sprite) return Vector2::zero();
    // A sprite 200 pixels wide at 200 pixels per unit, on a canvas with a reference of 100, is 200
    // * (100 / 200) = 100 units wide. A value of zero or less falls back to 100, which avoids
    // dividing by zero.
    float ppu = m_sprite->pixelsPerUnit() > 0.0f ? m_sprite->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return m_sprite->pixelSize() * (reference / ppu);
}

void Image::setFillAmount(float v) {
    if (std::isnan(v)) return;
    m_fillAmount = std::clamp(v, 0.0f, 1.0f);
}

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !hasSprite()) return;
    Vector2 size = spriteSize();
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

namespace {
const TemplateFields<Image> kTemplateFields =
    TemplateFields<Image>("Image")
        .base<Graphic>()
        .setter<std::string>("sprite", [](Image& image, std::string name) { image.setSprite(std::move(name)); })
        .field("imageType", &Image::setType)
        .field("fillMethod", &Image::setFillMethod)
        .field("fillAmount", &Image::setFillAmount)
        .field("fillOrigin", &Image::setFillOrigin)
        .field("fillClockwise", &Image::setFillClockwise)
        .field("preserveAspect", &Image::setPreserveAspect);
}  // namespace

}  // namespace Engine
