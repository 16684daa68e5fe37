/*
 * Moves a content rect within a viewport by dragging, by velocity or by normalized position.
 * Bounds are compared in the viewport's local space: calculateOffset tells how far the content is
 * out of place, and moveContent applies a delta through world space. While a drag lasts, onDrag
 * places the content and lateUpdate derives a velocity from its motion; after release, lateUpdate
 * spends that velocity or springs the content back. These paths end in raiseIfMoved, which
 * notifies listeners when the position differs from the last one reported.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

float& on(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float on(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Damps an overstretch so that it nears the view's size but never exceeds it, keeping its sign.
// For a view of 100, an overstretch of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_viewport.get()) return v;
    return RectTransform::of(object());
}

void ScrollRect::setElasticity(float v) {
    if (std::isfinite(v) && v >= 0.0f) m_elasticity = v;
}

void ScrollRect::setDecelerationRate(float v) {
    if (std::isfinite(v) && v >= 0.0f) m_decelerationRate = v;
}

void ScrollRect::setVelocity(Vector2 v) {
    if (std::isfinite(v.x) && std::isfinite(v.y)) m_velocity = v;
}

Rect ScrollRect::viewRect() const {
    const RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    const RectTransform* c = m_content.get();
    const RectTransform* v = viewport();
    if (!c || !v) return Rect{};
    Vector2 mn{Mathf::Infinity, Mathf::Infinity}, mx{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    // All four corners are taken into the viewport's space, so the bounds still enclose content
    // that is rotated or scaled against it.
    for (const Vector3& w : c->worldCorners()) {
        Vector2 p = v->transform()->inverseTransformPoint(w).xy();
        mn = Vector2::min(mn, p);
        mx = Vector2::max(mx, p);
    }
    // Content smaller than the view counts as the view's size, spread around its pivot.
    Rect view = v->rect();
    // A view 100 high with content 40 high and pivot y 1 has an excess of 60: the minimum drops by
    // 60 and the maximum stays, which keeps the content's top as its top.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = on(view.size(), axis) - (on(mx, axis) - on(mn, axis));
        if (excess > 0.0f) {
            float pivot = on(c->pivot(), axis);
            on(mn, axis) -= excess * pivot;
            on(mx, axis) += excess * (1.0f - pivot);
        }
    }
    return Rect::minMaxRect(mn.x, mn.y, mx.x, mx.y);
}

Vector2 ScrollRect::contentPositionInView() const {
    const RectTransform* c = m_content.get();
    const RectTransform* v = viewport();
    if (!c || !v) return Vector2::zero();
    return v->transform()->inverseTransformPoint(c->transform()->position()).xy();
}

void ScrollRect::moveContent(Vector2 delta) {
    RectTransform* c = m_content.get();
    const RectTransform* v = viewport();
    if (!c || !v || !std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    if (delta.x == 0.0f && delta.y == 0.0f) return;
    Vector3 world = v->transform()->transformVector(Vector3(delta));
    c->transform()->setPosition(c->transform()->position() + world);
}

// The correction that would bring the content back to the view's edges after a move by delta; zero
// on an axis that is in bounds or not scrolled. With the view from 0 to 100 and content from -150
// to 50, the right side has a gap and offset.x is 50.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted) return offset;
    Rect view = viewRect();
    Rect content = contentBounds();
    Vector2 mn = content.min() + delta, mx = content.max() + delta;
    if (m_horizontal) {
        if (mn.x > view.xMin()) offset.x = view.xMin() - mn.x;
        else if (mx.x < view.xMax()) offset.x = view.xMax() - mx.x;
    }
    if (m_vertical) {
        if (mx.y < view.yMax()) offset.y = view.yMax() - mx.y;
        else if (mn.y > view.yMin()) offset.y = view.yMin() - mn.y;
    }
    return offset;
}

float ScrollRect::normalizedOn(int axis) const {
    Rect view = viewRect();
    Rect content = contentBounds();
    float hidden = on(content.size(), axis) - on(view.size(), axis);
    float viewMin = on(view.min(), axis), contentMin = on(content.min(), axis);
    // With nothing hidden there is no distance to divide by, so the result is one end or the
    // other.
    if (hidden <= 0.0f) return viewMin > contentMin ? 1.0f : 0.0f;
    // View 0 to 100 and content -150 to 150 hide 200, so the position is 150 / 200 = 0.75.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::setNormalizedOn(int axis, float value) {
    if (std::isnan(value)) return;
    Rect view = viewRect();
    Rect content = contentBounds();
    float hidden = on(content.size(), axis) - on(view.size(), axis);
    // The inverse of normalizedOn: 0.75 with 200 hidden puts the content's minimum 150 below the
    // view's. Values outside 0 to 1 are not clamped here. When nothing is hidden, the two minimums
    // are aligned.
    float newMin = on(view.min(), axis) - value * std::max(hidden, 0.0f);
    Vector2 delta;
    on(delta, axis) = newMin - on(content.min(), axis);
    if (std::fabs(on(delta, axis)) > 0.001f) moveContent(delta);
    raiseIfMoved();
}

float ScrollRect::horizontalNormalizedPosition() const { return normalizedOn(0); }
float ScrollRect::verticalNormalizedPosition() const { return normalizedOn(1); }
void ScrollRect::setHorizontalNormalizedPosition(float v) { setNormalizedOn(0, v); }
void ScrollRect::setVerticalNormalizedPosition(float v) { setNormalizedOn(1, v); }
void ScrollRect::setNormalizedPosition(Vector2 v) {
    setNormalizedOn(0, v.x);
    setNormalizedOn(1, v.y);
}

// True when the pointer's ray meets the viewport's plane, even outside the rect, so a drag can
// carry on beyond the view's edges.
bool ScrollRect::pointerInView(Vector2 screen, Vector2& local) const {
    const RectTransform* v = viewport();
    if (!v) return false;
    // Screen pixels are world units on overlay canvases.
    return v->localPointOnPlane({screen.x, screen.y, 0.0f}, Vector3::forward(), local);
}

void ScrollRect::onBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !m_content.get()) return;
    if (!pointerInView(data.position, m_pointerStart)) return;
    m_contentStart = contentPositionInView();
    m_velocity = Vector2::zero();
    m_dragging = true;
}

void ScrollRect::onDrag(PointerEventData& data) {
    if (!m_dragging || data.button != PointerButton::Left || !isActiveAndEnabled()) return;
    Vector2 local;
    if (!pointerInView(data.position, local)) return;
    Vector2 current = contentPositionInView();
    // Measured from the start of the drag rather than from the last event, so damping and rounding
    // do not build up over a long drag.
    Vector2 position = m_contentStart + (local - m_pointerStart);
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    Vector2 offset = calculateOffset(position - current);
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        Rect view = viewRect();
        // Adding the offset has put the content at the edge; this lets it pass by the damped
        // amount. Dragged 100 too far in a view of 100, it ends about 35.5 beyond the edge.
        if (offset.x != 0.0f) position.x -= rubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= rubberDelta(offset.y, view.height);
    }
    moveContent(position - current);
    raiseIfMoved();
}

void ScrollRect::onEndDrag(PointerEventData& data) {
    // The velocity is kept, for lateUpdate to continue the motion.
    if (data.button == PointerButton::Left) m_dragging = false;
}

void ScrollRect::onDisable() {
    m_dragging = false;
    m_velocity = Vector2::zero();
}

void ScrollRect::lateUpdate() {
    if (!m_content.get()) return;
    const float dt = Time::unscaledDeltaTime();
    // Also turns away NaN; the drag velocity below divides by dt.
    if (!(dt > 0.0f)) return;
    Vector2 offset = calculateOffset(Vector2::zero());
    Vector2 current = contentPositionInView();
    if (!m_dragging && (offset.sqrMagnitude() > 0.0f || m_velocity.sqrMagnitude() > 0.0f)) {
        Vector2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            // An axis out of bounds springs back, starting from its current velocity, and inertia
            // waits until it is in bounds again.
            if (m_movementType == MovementType::Elastic && on(offset, axis) != 0.0f) {
                float speed = on(m_velocity, axis);
                float smooth = std::max(m_elasticity, 0.0001f);
                on(position, axis) = Mathf::smoothDamp(on(current, axis), on(current, axis) + on(offset, axis), speed,
                                                       smooth, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                on(m_velocity, axis) = speed;
            } else if (m_inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate. At rate
                // 0.25 and dt 0.5 the factor is 0.5: a velocity of 100 becomes 50 and moves the
                // content 25.
                on(m_velocity, axis) *= std::pow(m_decelerationRate, dt);
                if (std::fabs(on(m_velocity, axis)) < 1.0f) on(m_velocity, axis) = 0.0f;
                on(position, axis) += on(m_velocity, axis) * dt;
            } else {
                on(m_velocity, axis) = 0.0f;
            }
        }
        if (!m_horizontal) position.x = current.x;
        if (!m_vertical) position.y = current.y;
        // Takes back whatever part of this step would cross an edge.
        if (m_movementType == MovementType::Clamped) position += calculateOffset(position - current);
        moveContent(position - current);
    }
    Vector2 now = contentPositionInView();
    if (m_dragging && m_inertia && m_hasFramePosition) {
        Vector2 v = (now - m_framePosition) / dt;
        // Blends towards the newest speed to smooth out uneven pointer motion; a dt of 0.02 takes
        // in a fifth of it, and from 0.1 upwards the new value replaces the old.
        m_velocity = Vector2::lerpUnclamped(m_velocity, v, std::min(dt * 10.0f, 1.0f));
    }
    // Recorded outside drags as well, so a drag's first frame has a recent position to compare
    // with.
    m_framePosition = now;
    m_hasFramePosition = true;
    raiseIfMoved();
}

void ScrollRect::raiseIfMoved() {
    Vector2 now = contentPositionInView();
    if (m_hasPrev && now.x == m_prevPosition.x && now.y == m_prevPosition.y) return;
    // Stored before the listeners run, so one that sets the scroll position again is not told
    // twice of the same place. The first call has no earlier position and notifies regardless.
    m_prevPosition = now;
    m_hasPrev = true;
    m_onValueChanged.invoke(normalizedPosition());
}

RectTransform* ScrollRect::content() const { return m_content.get(); }
void ScrollRect::setContent(RectTransform* rt) { m_content = Ref<RectTransform>(rt); }
void ScrollRect::setViewport(RectTransform* rt) { m_viewport = Ref<RectTransform>(rt); }

}  // namespace Engine
