#pragma once
// The four UI tweens every screen uses. Each one: logs an assertion line for a missing target (and answers
// an empty tween); stops every tween on the same target without completing it; sets the start value at
// once; tweens to the end over `duration` with the ease (and delay). Unscaled tweens run while game time is
// stopped. startCallback runs when the tween starts (after its delay), endCallback when it completes.
#include <functional>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace Engine

class TweenHelper {
public:
    using Callback = std::function<void()>;

    static Engine::Tween fillAmount(Engine::Image* image, float start, float end, float duration, float delay = 0.0f,
                                    bool isUnscaledTime = false, Engine::Ease ease = Engine::Ease::Linear,
                                    Callback startCallback = {}, Callback endCallback = {});
    static Engine::Tween fadeCanvasGroup(Engine::CanvasGroup* canvasGroup, float start, float end, float duration,
                                         float delay = 0.0f, bool isUnscaledTime = false,
                                         Engine::Ease ease = Engine::Ease::Linear, Callback startCallback = {},
                                         Callback endCallback = {});
    // The object's canvas group, added first when it has none.
    static Engine::Tween fadeCanvasGroup(Engine::Object* object, float start, float end, float duration,
                                         float delay = 0.0f, bool isUnscaledTime = false,
                                         Engine::Ease ease = Engine::Ease::Linear, Callback startCallback = {},
                                         Callback endCallback = {});
    // The anchored position (2D, no pixel snapping).
    static Engine::Tween moveRectTransform(Engine::RectTransform* rect, Engine::Vector2 start, Engine::Vector2 end,
                                           float duration, bool isUnscaledTime = false,
                                           Engine::Ease ease = Engine::Ease::Linear, Callback startCallback = {},
                                           Callback endCallback = {});
    static Engine::Tween moveRectTransform(Engine::Object* object, Engine::Vector2 start, Engine::Vector2 end,
                                           float duration, bool isUnscaledTime = false,
                                           Engine::Ease ease = Engine::Ease::Linear, Callback startCallback = {},
                                           Callback endCallback = {});
    // All four channels of the text's colour.
    static Engine::Tween fadeTextColor(Engine::Text* text, Engine::Color start, Engine::Color end, float duration,
                                       bool isUnscaledTime = false, Engine::Ease ease = Engine::Ease::Linear,
                                       Callback startCallback = {}, Callback endCallback = {});
};
