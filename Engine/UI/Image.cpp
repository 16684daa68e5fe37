#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/RectTransform.h"

namespace Engine {

void Image::setSprite(std::string name, Vector2 pixelSize) {
    bool sizeChanged = pixelSize.x != m_spriteSize.x || pixelSize.y != m_spriteSize.y;
    m_spriteName = std::move(name);
    m_spriteSize = std::isfinite(pixelSize.x) && std::isfinite(pixelSize.y) ? Vector2::max(pixelSize, Vector2::zero())
                                                                             : Vector2::zero();
    if (sizeChanged) setLayoutDirty();
}

void Image::setFillAmount(float v) {
    if (std::isnan(v)) return;
    m_fillAmount = std::clamp(v, 0.0f, 1.0f);
}

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !hasSprite()) return;
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, m_spriteSize.x);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, m_spriteSize.y);
}

}  // namespace Engine
