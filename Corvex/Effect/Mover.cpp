#include "Corvex/Effect/Mover.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"

namespace Corvex {

void Mover::initialize(Engine::Vector3 startPos, Engine::Vector3 endPos, float moveTime) {
    Console::check(moveTime > 0, "Invalid moveTime {0}", moveTime);
    m_startPos = startPos;
    m_endPos = endPos;
    m_curPos = startPos;
    m_elapsedMoveLen = 0;
    m_elapsedTime = 0;
    m_moveTime = moveTime;
    calcDir();
    calcMoveV(m_totalMoveLen, moveTime);
}

void Mover::calcDir() {
    m_dir = m_endPos - m_startPos;
    m_totalMoveLen = m_dir.magnitude();
    m_dir = m_totalMoveLen > 0.00001f ? m_dir / m_totalMoveLen : Engine::Vector3::zero();
}

void Mover::calcMoveV(float moveLen, float moveTime) {
    // A time of 0 or less was asserted; move at once rather than with an infinite or NaN speed.
    m_moveV = moveTime > 0 ? moveLen / moveTime : moveLen;
    m_moveV0 = m_moveV;
}

float Mover::calvLastMoveTime() const { return m_moveV != 0 ? m_totalMoveLen / m_moveV : 0.0f; }

void Mover::update(float dt, const Engine::AnimationCurve* moveCurve, const Engine::AnimationCurve* accelerationCurve,
                   const Callback& callback) {
    if (!(m_totalMoveLen > 0)) {
        if (callback) callback(true, m_curPos);
        return;
    }
    const float e = std::min(m_elapsedMoveLen, m_moveTime);
    m_elapsedTime = e;
    if (accelerationCurve && m_moveTime > 0) m_moveV = m_moveV0 + accelerationCurve->evaluate(e / m_moveTime) * e;
    const float next = m_elapsedMoveLen + m_moveV * dt;
    if (next > m_totalMoveLen) {
        m_curPos = m_endPos;
        if (callback) callback(true, m_endPos);
        return;
    }
    m_elapsedMoveLen = next;
    const float p = std::min(next / m_totalMoveLen, 1.0f);
    const float b = moveCurve ? std::clamp(moveCurve->evaluate(p), 0.0f, 1.0f) : std::max(p, 0.0f);
    m_curPos = Engine::Vector3::lerpUnclamped(m_startPos, m_endPos, b);
    if (callback) callback(false, m_curPos);
}

}  // namespace Corvex
