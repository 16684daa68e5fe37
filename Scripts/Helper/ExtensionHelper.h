#pragma once
// Small scene-object and number helpers: an active switch that only writes a change, "#,##0" and "{0:N}"
// numbers in the current culture, 2D reads and writes of positions, and the world rectangle a camera sees.
#include <cstdint>
#include <string>

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Engine {
class Camera;
class Object;
class Transform;
}  // namespace Engine

class ExtensionHelper {
public:
    // Sets the object's own active flag only when it differs (no change notification otherwise).
    static void setActive(Engine::Object* obj, bool active);

    static std::string intComma(int32_t value);
    static std::string longComma(int64_t value);
    static std::string shortComma(int16_t value);
    static std::string doubleCommma(double value);
    static std::string floatCommma(float value);

    // x and y set, z kept.
    static void setPositionVec2(Engine::Transform* transform, Engine::Vector2 position);
    static void setLocalPositionVec2(Engine::Transform* transform, Engine::Vector2 position);
    static Engine::Vector2 getPositionVec2(const Engine::Transform* transform);
    static Engine::Vector2 getLocalPositionVec2(const Engine::Transform* transform);

    // From the world points A, B, C of the viewport corners (0,0), (1,0), (1,1) at depth 0: x, y of A, width
    // |AB|, height |BC|.
    static Engine::Rect getRectViewPortToWorld(const Engine::Camera* cam);
};
