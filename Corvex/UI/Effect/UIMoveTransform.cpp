/*
 * Turns play, reverse and toggle into a from/to pair for run, which loads the mover; update then
 * steps it while m_isMoving is set. The markers are read when a slide starts, so moving them later
 * does not redirect it. m_isReverse holds the last direction or the end where the target was
 * placed, and toggle goes the other way.
 */
#include "Corvex/UI/Effect/UIMoveTransform.h"

#include "Engine/Core/Time.h"

namespace Corvex {

Engine::Vector3 UIMoveTransform::fromPosition() const { return m_from ? m_from->position() : Engine::Vector3::zero(); }
Engine::Vector3 UIMoveTransform::toPosition() const { return m_to ? m_to->position() : Engine::Vector3::zero(); }

void UIMoveTransform::play(bool isLoop, EndCallback endCallback) {
    m_isReverse = false;
    run(fromPosition(), toPosition(), isLoop, std::move(endCallback));
}

void UIMoveTransform::reverse(bool isLoop, EndCallback endCallback) {
    m_isReverse = true;
    run(toPosition(), fromPosition(), isLoop, std::move(endCallback));
}

void UIMoveTransform::toggle(EndCallback endCallback) {
    if (m_isReverse) play(false, std::move(endCallback));
    else reverse(false, std::move(endCallback));
}

// Replaces a slide in progress: the earlier end callback is dropped without being called.
void UIMoveTransform::run(Engine::Vector3 from, Engine::Vector3 to, bool isLoop, EndCallback endCallback) {
    m_isMoving = true;
    m_isLoop = isLoop;
    m_endCallback = std::move(endCallback);
    m_mover.initialize(from, to, m_moveTime);
}

void UIMoveTransform::setFromPosition() {
    stop();
    placeTarget(fromPosition());
    // Standing at the from end counts as reversed, so the next toggle plays forward.
    m_isReverse = true;
}

void UIMoveTransform::setToPosition() {
    stop();
    placeTarget(toPosition());
    m_isReverse = false;
}

bool UIMoveTransform::isAt(Engine::Vector3 position) const {
    Engine::Object* t = m_target.get();
    // The limit is on the squared distance, so it means closer than 0.00001 units. A missing
    // target is at neither end.
    return t && (t->transform()->position() - position).sqrMagnitude() < 1e-10f;
}

bool UIMoveTransform::isFromPosition() const { return isAt(fromPosition()); }
bool UIMoveTransform::isToPosition() const { return isAt(toPosition()); }

void UIMoveTransform::placeTarget(Engine::Vector3 position) {
    if (Engine::Object* t = m_target.get()) t->transform()->setPosition(position);
}

void UIMoveTransform::update() {
    if (m_isMoving) updateState();
}

void UIMoveTransform::updateState() {
    bool ended = false;
    // The end is only noted here and handled after the mover has returned, because the end
    // callback may start a new run on the same mover.
    m_mover.update(Engine::Time::deltaTime(), &m_moveCurve, nullptr, [&](bool isEnd, Engine::Vector3 position) {
        placeTarget(position);
        ended = isEnd;
    });
    if (!ended) return;
    if (m_isLoop) {
        // A copy is called, as the callback may replace m_endCallback by starting another run.
        // Calling stop from it ends the loop.
        EndCallback callback = m_endCallback;
        if (callback) callback();
        // Again in the same direction, with the flag and callback as the callback left them.
        if (m_isMoving) run(m_mover.startPos(), m_mover.endPos(), m_isLoop, m_endCallback);
    } else {
        // Cleared before the callback, so a slide started from inside it stays active.
        m_isMoving = false;
        EndCallback callback = m_endCallback;
        if (callback) callback();
    }
}

}  // namespace Corvex
