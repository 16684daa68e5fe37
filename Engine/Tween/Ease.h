#pragma once
// Ease shapes for tweens: progress 0..1 in, eased progress out (may leave 0..1 for back and elastic).
#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    // Overshoot of the back family.
    static constexpr float kDefaultOvershoot = 1.70158f;

    // t is clamped to 0..1. `overshootOrAmplitude` is the back overshoot or the elastic amplitude;
    // `period` is the elastic period (0 picks the usual one). Other shapes ignore both.
    static float evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

    static std::string_view name(Ease ease);
};

}  // namespace Engine
