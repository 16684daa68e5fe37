#pragma once
// A viewport over a larger content rect that a drag moves: horizontal and vertical normalised positions
// (0 left / bottom, 1 right / top), elastic or clamped edges, inertia with a velocity that decays.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/Core/Signal.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const;
    void setContent(RectTransform* rt);
    // The viewport; this object's rect when none is set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* rt);
    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool v) { m_horizontal = v; }
    bool vertical() const { return m_vertical; }
    void setVertical(bool v) { m_vertical = v; }
    MovementType movementType() const { return m_movementType; }
    void setMovementType(MovementType m) { m_movementType = m; }
    float elasticity() const { return m_elasticity; }
    void setElasticity(float v);
    bool inertia() const { return m_inertia; }
    void setInertia(bool v) { m_inertia = v; }
    float decelerationRate() const { return m_decelerationRate; }
    void setDecelerationRate(float v);
    Vector2 velocity() const { return m_velocity; }
    void setVelocity(Vector2 v);
    void stopMovement() { m_velocity = Vector2::zero(); }
    bool isDragging() const { return m_dragging; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);

    // Rects in the viewport's local space.
    Rect viewRect() const;
    Rect contentBounds() const;

    Signal<Vector2>& onValueChanged() { return m_onValueChanged; }

    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void lateUpdate() override;
    void onDisable() override;

private:
    float normalizedOn(int axis) const;
    void setNormalizedOn(int axis, float value);
    // Moves the content by `delta` in viewport space.
    void moveContent(Vector2 delta);
    Vector2 contentPositionInView() const;
    // How far the content would have to move to sit inside the view after moving by `delta`.
    Vector2 calculateOffset(Vector2 delta) const;
    bool pointerInView(Vector2 screen, Vector2& local) const;
    void raiseIfMoved();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;  // content pivot in view space at drag start
    Vector2 m_prevPosition;
    bool m_hasPrev = false;
    Vector2 m_framePosition;  // at the end of the last late update, for the drag velocity
    bool m_hasFramePosition = false;
    Signal<Vector2> m_onValueChanged;
};

}  // namespace Engine
