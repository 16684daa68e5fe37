/*
 * The owner starts a slide with play, reverse or toggle, or with run for free positions, and the
 * component's update carries it on. One slide exists at a time, and a new start takes over from
 * the old one. Placing the target at an end also stops the slide.
 */
#pragma once
// Slides a target between two marker points along a curve: once, back and forth on demand, or in a loop.
#include <functional>

#include "Corvex/Effect/Mover.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/AnimationCurve.h"

namespace Corvex {

class UIMoveTransform : public UIPanel {
public:
    using EndCallback = std::function<void()>;

    void update() override;

    void play(bool isLoop, EndCallback endCallback);
    void reverse(bool isLoop, EndCallback endCallback);
    void toggle(EndCallback endCallback);
    void run(Engine::Vector3 from, Engine::Vector3 to, bool isLoop, EndCallback endCallback);
    // Leaves the target where it is and does not call the end callback.
    void stop() { m_isMoving = false; }
    void setFromPosition();
    void setToPosition();
    bool isFromPosition() const;
    bool isToPosition() const;

    Engine::Object* target() const { return m_target.get(); }
    void setTarget(Engine::Object* target) { m_target = target; }
    Engine::Vector3 fromPosition() const;
    Engine::Vector3 toPosition() const;
    bool isMoving() const { return m_isMoving; }
    bool isReverse() const { return m_isReverse; }

    // Set by the template.
    Engine::Ref<Engine::Object> m_target;
    Engine::Ref<Engine::Transform> m_from;
    Engine::Ref<Engine::Transform> m_to;
    // Handed to the mover at each step, unlike m_moveTime, which is handed over when a run starts.
    Engine::AnimationCurve m_moveCurve;
    float m_moveTime = 1.0f;

private:
    void updateState();
    void placeTarget(Engine::Vector3 position);
    bool isAt(Engine::Vector3 position) const;

    EndCallback m_endCallback;
    bool m_isMoving = false;
    bool m_isLoop = false;
    // Starts false, so a first toggle slides from m_to to m_from.
    bool m_isReverse = false;
    Mover m_mover;
};

}  // namespace Corvex
