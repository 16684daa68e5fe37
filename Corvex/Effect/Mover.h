#pragma once
// A straight move from a start to an end point over a set time, shaped by an animation curve; its owner
// steps it. The end is reported on the step that would pass the end point.
#include <functional>

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Vector3.h"

namespace Corvex {

class Mover {
public:
    using Callback = std::function<void(bool isEnd, Engine::Vector3 position)>;

    void initialize(Engine::Vector3 startPos, Engine::Vector3 endPos, float moveTime);
    // Curves may be null: no shaping / constant speed.
    void update(float dt, const Engine::AnimationCurve* moveCurve, const Engine::AnimationCurve* accelerationCurve,
                const Callback& callback);

    float calvLastMoveTime() const;
    Engine::Vector3 startPos() const { return m_startPos; }
    Engine::Vector3 endPos() const { return m_endPos; }
    Engine::Vector3 curPos() const { return m_curPos; }

private:
    void calcDir();
    void calcMoveV(float moveLen, float moveTime);

    Engine::Vector3 m_dir;
    Engine::Vector3 m_endPos;
    Engine::Vector3 m_startPos;
    Engine::Vector3 m_curPos;
    float m_moveV = 1.0f;
    float m_moveV0 = 0.0f;
    float m_totalMoveLen = 0.0f;
    float m_elapsedMoveLen = 0.0f;
    float m_elapsedTime = 0.0f;
    float m_moveTime = 0.0f;
};

}  // namespace Corvex
