/*
 * Keeps a current state and a clock in seconds, and moves both forward by frame time. A step
 * stores the new time, fires the events it crossed, then follows a finished non-looping state to
 * its next one. Handlers run in the middle and may play another state, swap the controller or
 * destroy the owner, so the later steps check for that first. The state pointer leads into the
 * shared controller, so setController replaces both together.
 */
#include "Engine/Render/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace Engine {

void AnimatorPlayback::setController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_state = m_controller ? m_controller->entryState() : nullptr;
    m_time = 0.0;
}

bool AnimatorPlayback::play(std::string_view stateName, float normalizedTime) {
    const AnimatorStateData* s = m_controller ? m_controller->findState(stateName) : nullptr;
    if (!s) {
        Log::warning("Animator.play: state not found: " + std::string(stateName));
        return false;
    }
    // The default time is minus infinity, so replaying the current state without a time leaves the
    // clock alone. A time of 0.5 in a 2 s clip sets it to 1 s.
    bool keep = s == m_state && !std::isfinite(normalizedTime);
    m_state = s;
    if (!keep) m_time = std::isfinite(normalizedTime) ? static_cast<double>(normalizedTime) * s->clip.length : 0.0;
    return true;
}

AnimatorStateInfo AnimatorPlayback::currentStateInfo() const {
    AnimatorStateInfo info;
    if (!m_state) return info;
    info.name = m_state->name;
    info.length = m_state->clip.length;
    info.loop = m_state->clip.loop;
    info.speed = m_state->speed;
    // Loops are not wrapped: 5 s into a 2 s clip reads 2.5. A clip without length reads as
    // finished, which also avoids a division by zero.
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(m_time / info.length) : 1.0f;
    return info;
}

void AnimatorPlayback::setSpeed(float speed) {
    if (std::isfinite(speed)) m_speed = speed;
}

void AnimatorPlayback::update(float deltaTime) {
    if (!m_state || !std::isfinite(deltaTime) || deltaTime <= 0.0f) return;
    const AnimatorStateData* state = m_state;
    double from = m_time;
    double to = from + static_cast<double>(deltaTime) * m_speed * state->speed;
    // Zero or negative speed fires no events, and the clock stops at 0 when run backwards.
    if (to <= from) {
        m_time = std::max(0.0, to);
        return;
    }
    m_time = to;
    float length = state->clip.length;
    if (!fireEvents(static_cast<float>(from), static_cast<float>(to))) return;
    // An event may have played another state; only an untouched one moves on to its next state.
    if (m_state == state && !state->clip.loop && to >= length && !state->next.empty()) {
        if (const AnimatorStateData* next = m_controller->findState(state->next)) {
            m_state = next;
            // The overshoot carries over: a 1 s clip whose clock reached 1.2 s starts the next
            // state at 0.2 s.
            m_time = to - length;
        }
    }
}

bool AnimatorPlayback::fireEvents(float from, float to) {
    const AnimatorStateData* state = m_state;
    const AnimationClipData& clip = state->clip;
    if (clip.events.empty() || !m_sink) return true;
    std::vector<const AnimationEvent*> events;
    for (const AnimationEvent& e : clip.events) events.push_back(&e);
    std::stable_sort(events.begin(), events.end(), [](auto* a, auto* b) { return a->time < b->time; });
    std::vector<AnimationEvent> due;
    // Shifted by a hair so float-summed frame times fire a key in the frame that reaches it, once.
    constexpr double eps = 1e-5;
    // Open at `from`, closed at `to`: a key at 0.6 fires in the step 0.5 to 0.6 and not in the one
    // starting at 0.6. A key at 0 needs its own case.
    auto inRange = [&](double t) { return (t > from + eps || (from == 0.0f && t == 0.0)) && t <= to + eps; };
    if (clip.loop && clip.length > 0.0f) {
        // Starts at the loop that holds `from`. With a 2 s clip and a step from 3.9 to 4.1, cycles
        // 2 and 4 are tried: a key at 1.95 fires as 3.95, one at 0.1 as 4.1.
        double cycle = std::floor(from / clip.length) * clip.length;
        for (int guard = 0; cycle <= to + eps && guard < 10000; ++guard, cycle += clip.length) {
            for (const AnimationEvent* e : events) {
                if (e->time <= clip.length && inRange(cycle + e->time)) due.push_back(*e);
            }
        }
    } else {
        for (const AnimationEvent* e : events) {
            if (inRange(e->time)) due.push_back(*e);
        }
    }
    // Copies: a handler may replace the controller.
    EventSink sink = m_sink;
    auto alive = m_life.watch();  // a handler may destroy the animator's object at once
    for (const AnimationEvent& e : due) {
        sink(e);
        // The token and the event copies are locals, so this check works even after the playback
        // is gone.
        if (!*alive) return false;
    }
    return true;
}

}  // namespace Engine
