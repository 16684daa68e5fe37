#pragma once
// Jitters the host component's object around its rest position, a set number of times or forever. The
// running shake reads the settings and rest position held here, so a run() during a shake changes both.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Corvex {

class ObjectShaker {
public:
    struct Data {
        Engine::Ref<Engine::Component> host;
        float startDelay = 0.0f;
        bool isLocalPosition = true;
        Engine::Vector3 shakeDir;
        float shakeTime = 0.0f;
        float shakeIntensity = 1.0f;
        int count = 1;  // negative: forever
        float countInterval = 0.0f;

        bool isLoop() const { return count < 0; }
    };

    void run(const Data& data);
    void stop();
    void setObjectPosition(Engine::Transform* transform, Engine::Vector3 position) const;
    float getShakeValue(float v) const;

    bool isShaking() const { return m_state->coShake.running(); }
    Engine::Vector3 oriPosition() const { return m_state->oriPosition; }
    const Data& data() const { return m_state->data; }

private:
    struct State {
        Engine::RoutineHandle coShake;
        Engine::Vector3 oriPosition;
        Data data;
    };

    void setOriPosition();
    static Engine::Routine coShakeCount(std::shared_ptr<State> state);
    static Engine::Routine coShakeLoop(std::shared_ptr<State> state);
    static Engine::Routine coShakeOnce(std::shared_ptr<State> state);
    static void place(const State& state, Engine::Vector3 position);

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace Corvex
