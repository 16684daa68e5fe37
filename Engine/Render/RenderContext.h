#pragma once
// What a renderer needs while one camera draws: the target picture and the camera's view.
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/CameraProjection.h"

namespace Engine {

class FrameBuffer;

struct RenderContext {
    FrameBuffer& target;
    const CameraProjection& view;

    // Screen pixel of a world point (depth dropped).
    Vector2 toScreen(Vector3 world) const {
        Vector3 s = view.worldToScreenPoint(world);
        return {s.x, s.y};
    }
    float depthOf(Vector3 world) const { return view.toView(world).z; }
    // Screen pixels per world unit at a depth (lines, dots and text sizes).
    float pixelsPerUnit(float depth) const;
};

}  // namespace Engine
