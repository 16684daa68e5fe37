/*
 * Runs the fly-in as one coordinating routine, coMoves, and one coMove per icon, after initialize
 * has stored the settings. Start and destination are sampled once, so objects that move later do
 * not bend the paths. Each coMove adds to a shared counter when its icon is finished, and coMoves
 * waits for the full count before it calls the destroy callback and destroys the event's object.
 * After a wait the routines look the event up again before using it, since it may be gone by then.
 */
#include "Corvex/UI/Effect/ItemGainEvent.h"

#include <algorithm>
#include <cmath>

#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/UI/RectTransform.h"

namespace Corvex {

namespace {

Engine::Vector3 positionOf(const Engine::Ref<Engine::Object>& o) {
    Engine::Object* p = o.get();
    return p ? p->transform()->position() : Engine::Vector3::zero();
}

// fmod keeps the sign of its input, hence the correction: -30 becomes 330, and 725 becomes 5.
float wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

}  // namespace

void ItemGainEvent::initialize(const Data& data, Action doneMoveCallback) {
    m_data = data;
    m_destPosition = positionOf(data.destObject);
    m_startPosition = positionOf(data.startObject);
    m_doneMoveCallback = std::move(doneMoveCallback);
    m_destroyCallback = data.destroyCallback;
    setSizeDelta(data);
    startRoutine(coMoves(this));
}

// The size is animated only when both objects have a RectTransform. Clearing the flag first keeps
// a repeated initialize from using sizes of earlier objects.
void ItemGainEvent::setSizeDelta(const Data& data) {
    m_isAnimationSizeDelta = false;
    auto* dest = data.destObject ? Engine::RectTransform::of(data.destObject.get()) : nullptr;
    auto* start = data.startObject ? Engine::RectTransform::of(data.startObject.get()) : nullptr;
    if (dest && start) {
        m_isAnimationSizeDelta = true;
        m_destSizeDelta = dest->sizeDelta();
        m_startSizeDelta = start->sizeDelta();
    }
}

// Chooses at random the side of the straight path towards which the curve bulges.
float ItemGainEvent::getCenterPositionAngle() { return Engine::Random::range(0, 2) == 1 ? -90.0f : 90.0f; }

// The base class supplies no icon; coMove then counts the arrival at once, without a flight.
BasePool* ItemGainEvent::createItemObject(int, const std::string&, Engine::Transform*) { return nullptr; }

void ItemGainEvent::doneMove() {
    if (m_doneMoveCallback) m_doneMoveCallback();
}

// Finds the curve's control point: a point on the straight path, pushed sideways along the path's
// direction turned by the side angle about the axis (0, 0, -1). With start (0, 0, 0), destination
// (10, 0, 0), angle 90, t 0.2 and k 3, the point on the path is (8, 0, 0), the side is (0, -1, 0)
// and the result is (8, -3, 0). t runs from the destination back to the start.
Engine::Vector3 ItemGainEvent::calcCenterPosition() {
    const Engine::Vector3 s = m_startPosition, d = m_destPosition;
    Engine::Vector3 dir = d - s;
    const float len = dir.magnitude();
    // When start and destination coincide, the zero direction avoids a division by zero and leaves
    // no sideways push.
    dir = len > 0.00001f ? dir / len : Engine::Vector3::zero();
    const float theta = getCenterPositionAngle() * 3.14159265358979f / 180.0f;
    const Engine::Vector3 axis{0, 0, -1};
    const Engine::Vector3 side = dir * std::cos(theta) + Engine::Vector3::cross(axis, dir) * std::sin(theta) +
                                 axis * (Engine::Vector3::dot(axis, dir) * (1.0f - std::cos(theta)));
    const float t = std::clamp(Engine::Random::range(m_centerTRange.x, m_centerTRange.y), 0.0f, 1.0f);
    const float k = Engine::Random::range(m_centerScaleRange.x, m_centerScaleRange.y);
    return Engine::Vector3::lerpUnclamped(d, s, t) + side * k;
}

Engine::Vector3 ItemGainEvent::getRotationDir() const {
    Engine::Vector3 v{Engine::Random::range(0.0f, 1.0f), Engine::Random::range(0.0f, 1.0f),
                      Engine::Random::range(0.0f, 1.0f)};
    const float len = v.magnitude();
    return len > 0.00001f ? v / len : Engine::Vector3::zero();
}

Engine::Routine ItemGainEvent::coMoves(Engine::Ref<ItemGainEvent> self) {
    // Shared ownership keeps the counter alive for as long as any of the routines still holds it.
    auto endCount = std::make_shared<int>(0);
    const int count = self->m_data.eventCount;
    for (int i = 0; i < count; ++i) self->startRoutine(coMove(self, endCount));
    // An event count of zero skips the wait and goes straight to the destroy callback.
    if (*endCount < count) {
        auto waiting = [endCount, count] { return *endCount < count; };
        co_await Engine::waitWhile(waiting);
    }
    ItemGainEvent* event = self.get();
    if (!event) co_return;
    // Runs from a copy because the callback may destroy the event and its members with it; the
    // lookup below covers the same case.
    Action destroyCallback = event->m_destroyCallback;
    if (destroyCallback) destroyCallback();
    if ((event = self.get())) Engine::Object::destroy(event->object());
}

Engine::Routine ItemGainEvent::coMove(Engine::Ref<ItemGainEvent> self, std::shared_ptr<int> endCount) {
    co_await Engine::waitForSeconds(Engine::Random::range(self->m_delayRange.x, self->m_delayRange.y));
    ItemGainEvent* event = self.get();
    if (!event) co_return;
    const Data& data = event->m_data;
    Engine::Ref<BasePool> icon(event->createItemObject(data.itemType, data.poolName, data.parent.get()));
    // Without this count coMoves would wait forever for an icon that never flew.
    if (!icon) {
        event->doneMove();
        ++*endCount;
        co_return;
    }
    Engine::Vector3 euler, axis;
    if (data.isRotation) {
        const Engine::Vector3 e = icon->transform()->eulerAngles();
        euler = {wrap360(e.x), wrap360(e.y), wrap360(e.z)};
        axis = event->getRotationDir();
    }
    const Engine::Vector3 s = event->m_startPosition, d = event->m_destPosition;
    const float total = (d - s).magnitude();
    float elapsed = 0;
    const Engine::Vector3 c = event->calcCenterPosition();
    // elapsed is a distance, not a time: a path of 100 units at speed 50 takes 2 s. A path of
    // length zero skips the loop, and with it the division by total.
    while (elapsed < total) {
        if (!(event = self.get())) co_return;
        // Read anew each frame, so changes to the speeds take effect in mid-flight.
        const Data& now = event->m_data;
        elapsed = std::min(elapsed + Engine::Time::unscaledDeltaTime() * now.moveSpeed, total);
        const float t = std::clamp(elapsed / total, 0.0f, 1.0f);
        BasePool* i = icon.get();
        // Three nested blends form a quadratic Bezier curve: at t 0.5 the icon is at a quarter of
        // s, half of c and a quarter of d.
        if (i) i->transform()->setPosition(Engine::Vector3::lerpUnclamped(Engine::Vector3::lerpUnclamped(s, c, t),
                                                                           Engine::Vector3::lerpUnclamped(c, d, t), t));
        // Calls the overridable size hook, which does nothing in the base class; each icon in
        // flight reports its own progress.
        if (event->m_isAnimationSizeDelta)
            event->setSizeDelta(event->m_startSizeDelta + (event->m_destSizeDelta - event->m_startSizeDelta) * t);
        if (now.isRotation && i) {
            euler = euler + axis * (Engine::Time::unscaledDeltaTime() * now.rotationSpeed);
            i->transform()->setRotation(Engine::Quaternion::euler(euler));
        }
        co_await Engine::nextFrame();
    }
    if (BasePool* i = icon.get()) i->Dispose();
    if (!(event = self.get())) co_return;
    event->doneMove();
    if (Engine::Object* dest = event->m_data.destObject.get()) {
        // The bump runs over several frames, in which the destination may vanish, so it holds a
        // Ref rather than the plain pointer.
        Engine::Ref<Engine::Object> destRef(dest);
        RoutineHelper::ValueCallback bump = [destRef](double value, bool) {
            const float v = static_cast<float>(value);
            if (Engine::Object* o = destRef.get()) o->transform()->setLocalScale({v, v, v});
        };
        co_await RoutineHelper::coPingPongValue(event, 1.0, event->m_destObjectMaxScale, event->m_destObjectScaleV,
                                                false, bump, nullptr);
    }
    // Counted only after the bump, so the event is not removed while the last bump is still
    // playing.
    ++*endCount;
}

}  // namespace Corvex
