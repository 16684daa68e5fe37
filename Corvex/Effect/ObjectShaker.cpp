#include "Corvex/Effect/ObjectShaker.h"

#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Corvex {

namespace {

Engine::Vector3 positionOf(const Engine::Transform* t, bool isLocal) { return isLocal ? t->localPosition() : t->position(); }

float shakeValue(const ObjectShaker::Data& data, float v) {
    return Engine::Random::range(-v, v) * data.shakeIntensity;
}

}  // namespace

void ObjectShaker::run(const Data& data) {
    m_state->data = data;
    setOriPosition();
    Engine::Component* host = data.host.get();
    if (!host) return;
    RoutineHelper::startRoutine(host, m_state->coShake, data.isLoop() ? coShakeLoop(m_state) : coShakeCount(m_state));
}

void ObjectShaker::stop() {
    Engine::Component* host = m_state->data.host.get();
    if (!host) return;
    RoutineHelper::stopRoutine(host, m_state->coShake);
    place(*m_state, m_state->oriPosition);
}

void ObjectShaker::setObjectPosition(Engine::Transform* transform, Engine::Vector3 position) const {
    if (!transform) return;
    if (m_state->data.isLocalPosition) transform->setLocalPosition(position);
    else transform->setPosition(position);
}

float ObjectShaker::getShakeValue(float v) const { return shakeValue(m_state->data, v); }

void ObjectShaker::setOriPosition() {
    if (Engine::Component* host = m_state->data.host.get())
        m_state->oriPosition = positionOf(host->transform(), m_state->data.isLocalPosition);
}

void ObjectShaker::place(const State& state, Engine::Vector3 position) {
    Engine::Component* host = state.data.host.get();
    if (!host) return;
    if (state.data.isLocalPosition) host->transform()->setLocalPosition(position);
    else host->transform()->setPosition(position);
}

Engine::Routine ObjectShaker::coShakeOnce(std::shared_ptr<State> state) {
    float elapsed = 0;
    while (elapsed < state->data.shakeTime) {
        const Data& d = state->data;
        place(*state, state->oriPosition + Engine::Vector3{shakeValue(d, d.shakeDir.x), shakeValue(d, d.shakeDir.y),
                                                           shakeValue(d, d.shakeDir.z)});
        elapsed += Engine::Time::deltaTime();
        co_await Engine::nextFrame();
    }
}

Engine::Routine ObjectShaker::coShakeCount(std::shared_ptr<State> state) {
    if (state->data.startDelay > 0) co_await Engine::waitForSeconds(state->data.startDelay);
    for (int i = 0; i < state->data.count; ++i) {
        co_await coShakeOnce(state);
        co_await Engine::waitForSeconds(state->data.countInterval);
    }
    if (Engine::Component* host = state->data.host.get())
        state->oriPosition = positionOf(host->transform(), state->data.isLocalPosition);
    state->coShake = {};
}

Engine::Routine ObjectShaker::coShakeLoop(std::shared_ptr<State> state) {
    if (state->data.startDelay > 0) co_await Engine::waitForSeconds(state->data.startDelay);
    for (;;) {
        const long long frame = Engine::Time::frameCount();
        co_await coShakeOnce(state);
        co_await Engine::waitForSeconds(state->data.countInterval);
        // With no time to shake or rest, give the frame back so the loop cannot spin inside one.
        if (frame == Engine::Time::frameCount()) co_await Engine::nextFrame();
    }
}

}  // namespace Corvex
