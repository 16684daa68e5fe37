#include "Corvex/Component/SceneObjectMover.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Corvex {

void SceneObjectMover::move(Engine::Component* host, Engine::Object* target, Engine::Vector3 destPosition, float moveV,
                            bool isLocal, std::function<void(bool isEnd)> callback) {
    Console::check(host != nullptr, "host is null");
    if (!host) return;
    stop(host);
    RoutineHelper::startRoutine(host, m_state->coMove,
                                coMove(m_state, host, target, destPosition, moveV, isLocal, std::move(callback)));
}

void SceneObjectMover::forward(Engine::Component* host, Engine::Object* target, Engine::Vector3 destDir, float moveTime) {
    Console::check(host != nullptr, "host is null");
    if (!host) return;
    startForward(m_state, host, target, destDir, moveTime);
}

void SceneObjectMover::startForward(const std::shared_ptr<State>& state, Engine::Component* host, Engine::Object* target,
                                    Engine::Vector3 destDir, float moveTime) {
    RoutineHelper::stopRoutine(host, state->coForward);
    RoutineHelper::startRoutine(host, state->coForward, coForward(state, target, destDir, moveTime));
}

void SceneObjectMover::stop(Engine::Component* host) {
    Console::check(host != nullptr, "host is null");
    stopMove(host);
    stopForward(host);
}

void SceneObjectMover::stopMove(Engine::Component* host) { RoutineHelper::stopRoutine(host, m_state->coMove); }

void SceneObjectMover::stopForward(Engine::Component* host) { RoutineHelper::stopRoutine(host, m_state->coForward); }

Engine::Routine SceneObjectMover::coMove(std::shared_ptr<State> state, Engine::Ref<Engine::Component> host,
                                         Engine::Ref<Engine::Object> target, Engine::Vector3 destPosition, float moveV,
                                         bool isLocal, std::function<void(bool)> callback) {
    Engine::Object* object = target.get();
    if (!object) co_return;
    auto read = [isLocal](Engine::Object* o) {
        return isLocal ? o->transform()->localPosition() : o->transform()->position();
    };
    auto write = [isLocal](Engine::Object* o, Engine::Vector3 p) {
        if (isLocal) o->transform()->setLocalPosition(p);
        else o->transform()->setPosition(p);
    };
    Engine::Vector3 position = read(object);
    Engine::Vector3 dir = destPosition - position;
    const float length = dir.magnitude();
    dir = length > 0.00001f ? dir / length : Engine::Vector3::zero();
    if (length > 0.00001f && host)
        startForward(state, host.get(), object, dir, moveV > 0 ? length / moveV : kLongestTurnTime);

    float covered = 0;
    while (covered < length) {
        const float step = std::min(moveV * Engine::Time::deltaTime(), length - covered);
        covered += step;
        position = position + dir * step;
        if (!(object = target.get())) co_return;
        write(object, position);
        if (callback) callback(false);
        co_await Engine::nextFrame();
    }
    if (!(object = target.get())) co_return;
    write(object, destPosition);
    state->coMove = {};
    if (callback) callback(true);
}

Engine::Routine SceneObjectMover::coForward(std::shared_ptr<State> state, Engine::Ref<Engine::Object> target,
                                            Engine::Vector3 destDir, float moveTime) {
    Engine::Object* object = target.get();
    if (!object) co_return;
    const Engine::Vector3 from = object->transform()->forward();
    float turnTime = kLongestTurnTime * (1.0f - Engine::Vector3::dot(from, destDir)) / 2.0f;
    if (moveTime < turnTime) turnTime = moveTime;
    float elapsed = 0;
    while (elapsed < turnTime) {
        elapsed = std::min(elapsed + Engine::Time::deltaTime(), turnTime);
        if (!(object = target.get())) co_return;
        object->transform()->setForward(Engine::Vector3::slerp(from, destDir, elapsed / turnTime));
        co_await Engine::nextFrame();
    }
    if ((object = target.get())) object->transform()->setForward(destDir);
    state->coForward = {};
}

}  // namespace Corvex
