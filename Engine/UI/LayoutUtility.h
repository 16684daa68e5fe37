#pragma once
// The sizes an object wants in a layout, asked of its layout elements (texts, images, groups, overrides).

namespace Engine {

class RectTransform;

class LayoutUtility {
public:
    // axis 0: width, 1: height.
    static float minSize(const RectTransform* rect, int axis);
    // At least the minimum.
    static float preferredSize(const RectTransform* rect, int axis);
    static float flexibleSize(const RectTransform* rect, int axis);
    // Whether a layout element on the object asks to be left out.
    static bool ignoresLayout(const RectTransform* rect);
};

}  // namespace Engine
