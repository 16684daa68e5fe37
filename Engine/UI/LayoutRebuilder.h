#pragma once
// Layout passes. Changes mark the layout root above them; the canvas update rebuilds marked roots once a
// frame (after the late updates), in two passes per axis: wanted sizes bottom-up, then placement top-down.
#include <vector>

namespace Engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void markLayoutForRebuild(RectTransform* rect);
    // A pass now for the layout root at or above `rect`.
    static void forceRebuildLayoutImmediate(RectTransform* rect);
    // Rebuilds everything marked (the canvas update).
    static void rebuildMarked();
    static bool hasMarked();
    static void reset();
};

}  // namespace Engine
