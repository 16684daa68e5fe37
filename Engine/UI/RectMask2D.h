#pragma once
// Clips the graphics below it to its rect, for drawing and for pointer hits (a scroll view's viewport).
#include "Engine/Core/Component.h"

namespace Engine {

class RectMask2D : public Component {};

}  // namespace Engine
