#pragma once
// The state of one tween, kept by the tween manager; reached through Tween handles.
#include <functional>
#include <memory>

#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenTarget.h"
#include "Engine/Tween/TweenValue.h"

namespace Engine {

struct TweenCore {
    std::unique_ptr<TweenValue> value;
    TweenTarget target;
    float duration = 0.0f;
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    float position = 0.0f;  // time inside the current loop
    float timeScale = 1.0f;
    int loops = 1;
    int completedLoops = 0;
    int id = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::kDefaultOvershoot;
    float period = 0.0f;
    std::function<float(float)> customEase;
    bool unscaled = false;
    bool relative = false;
    bool autoKill = true;
    bool playing = true;
    bool started = false;
    bool delayDone = false;
    bool complete = false;
    bool killed = false;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    float easeAt(float t) const;
};

}  // namespace Engine
