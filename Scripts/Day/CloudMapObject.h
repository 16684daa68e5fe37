#pragma once
// A cloud drifting from a start point to an end point, put back on the start when it has passed the end.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

class CloudMapObject : public Engine::Component {
public:
    void update() override;

    float moveSpeed = 10.0f;
    Engine::Ref<Engine::Transform> m_transformCloud;
    Engine::Ref<Engine::Transform> m_transformStart;
    Engine::Ref<Engine::Transform> m_transformEnd;
    Engine::Vector3 m_startPos;
    Engine::Vector3 m_endPos;
};
