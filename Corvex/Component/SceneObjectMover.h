#pragma once
// Moves a scene object to a point at a constant speed while turning it to face its way, in routines on a
// host component the caller names.
#include <functional>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"

namespace Corvex {

class SceneObjectMover {
public:
    void move(Engine::Component* host, Engine::Object* target, Engine::Vector3 destPosition, float moveV, bool isLocal,
              std::function<void(bool isEnd)> callback);
    void forward(Engine::Component* host, Engine::Object* target, Engine::Vector3 destDir, float moveTime);
    void stop(Engine::Component* host);
    void stopMove(Engine::Component* host);
    void stopForward(Engine::Component* host);

    bool isMoving() const { return m_state->coMove.running(); }
    bool isTurning() const { return m_state->coForward.running(); }

private:
    struct State {
        Engine::RoutineHandle coMove;
        Engine::RoutineHandle coForward;
    };
    static constexpr float kLongestTurnTime = 1.0f;

    static Engine::Routine coMove(std::shared_ptr<State> state, Engine::Ref<Engine::Component> host,
                                  Engine::Ref<Engine::Object> target, Engine::Vector3 destPosition, float moveV,
                                  bool isLocal, std::function<void(bool)> callback);
    static Engine::Routine coForward(std::shared_ptr<State> state, Engine::Ref<Engine::Object> target,
                                     Engine::Vector3 destDir, float moveTime);
    static void startForward(const std::shared_ptr<State>& state, Engine::Component* host, Engine::Object* target,
                             Engine::Vector3 destDir, float moveTime);

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace Corvex
