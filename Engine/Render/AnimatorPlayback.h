#pragma once
// Plays an animator's states: by name at a normalised time, advanced by the frame time, with the clip
// events handed to a callback as the time passes them.
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

#include "Engine/Render/AnimatorController.h"
#include "Engine/Core/LifeToken.h"

namespace Engine {

class AnimatorPlayback {
public:
    using EventSink = std::function<void(const AnimationEvent&)>;

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return m_controller.get(); }
    void setEventSink(EventSink sink) { m_sink = std::move(sink); }

    // The state from `normalizedTime` (0 = start, 1 = end); without a time a state that is already playing
    // goes on where it is and another starts from 0. False (logged) for an unknown state.
    bool play(std::string_view stateName, float normalizedTime = -std::numeric_limits<float>::infinity());
    AnimatorStateInfo currentStateInfo() const;
    bool hasState() const { return m_state != nullptr; }

    float speed() const { return m_speed; }
    void setSpeed(float speed);

    void update(float deltaTime);

private:
    // False when a handler destroyed this playback (its owner) meanwhile.
    bool fireEvents(float fromSeconds, float toSeconds);

    std::shared_ptr<const AnimatorController> m_controller;
    const AnimatorStateData* m_state = nullptr;
    double m_time = 0.0;  // seconds into the state, loops included
    float m_speed = 1.0f;
    EventSink m_sink;
    LifeToken m_life;
};

}  // namespace Engine
