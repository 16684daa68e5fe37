/*
 * Carries a source object over to the position, scale, rotation and size of a destination, in a
 * single routine tied to this panel. Both ends are sampled when the routine begins, so later
 * movement of the destination is not followed. The callback gets false on each frame of the way
 * and true once at the end. If the source disappears, the routine ends without that final call.
 */
#include "Corvex/UI/Effect/UITransformObject.h"

#include <algorithm>

#include "Corvex/Helper/CanvasHelper.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace Corvex {

UITransformObject* UITransformObject::create(Engine::Object* parent) {
    Engine::Object* o = Engine::Object::create("UITransformObject");
    Engine::RectTransform::ensure(o);
    auto* transformObject = o->addComponent<UITransformObject>();
    CanvasHelper::setParent(parent, o);
    return transformObject;
}

void UITransformObject::initialize(Engine::Object* parent) { CanvasHelper::setParent(parent, object()); }

// Stops a transform still in progress first, so two routines never pull at the source together;
// the replaced one does not report its end.
void UITransformObject::start(Engine::Object* src, Engine::Object* dest, float transformTime, bool isDoneDestroy,
                              Callback callback) {
    RoutineHelper::stopRoutine(this, m_coTransform);
    RoutineHelper::startRoutine(this, m_coTransform,
                                coTransform(this, src, dest, transformTime, isDoneDestroy, std::move(callback)));
}

void UITransformObject::Dispose(bool disposing) {
    if (disposing) RoutineHelper::stopRoutine(this, m_coTransform);
    UIPanel::Dispose(disposing);
}

Engine::Routine UITransformObject::coTransform(Engine::Ref<UITransformObject> self, Engine::Ref<Engine::Object> src,
                                               Engine::Ref<Engine::Object> dest, float transformTime, bool isDoneDestroy,
                                               Callback callback) {
    Engine::Object* s = src.get();
    Engine::Object* d = dest.get();
    // With either object missing, nothing moves, the callback is not called and isDoneDestroy has
    // no effect.
    if (!s || !d) co_return;
    const Engine::Vector3 srcPos = s->transform()->position(), destPos = d->transform()->position();
    // Scale and rotation are local values, each relative to its own object's parent, unlike the
    // position above.
    const Engine::Vector3 srcScale = s->transform()->localScale(), destScale = d->transform()->localScale();
    const Engine::Quaternion srcRot = s->transform()->localRotation(), destRot = d->transform()->localRotation();
    Engine::RectTransform* srcRect = Engine::RectTransform::of(s);
    Engine::RectTransform* destRect = Engine::RectTransform::of(d);
    const Engine::Vector2 srcSize = srcRect ? srcRect->rect().size() : Engine::Vector2::zero();
    // A destination without a RectTransform leaves the source at its own size, since both ends of
    // the blend are then equal.
    const Engine::Vector2 destSize = destRect ? destRect->rect().size() : srcSize;
    Engine::Ref<Engine::RectTransform> rect(srcRect);

    float elapsed = 0;
    // A time of zero skips the loop, and so the division by it, and goes straight to the end pose.
    while (elapsed < transformTime) {
        if (!(s = src.get())) co_return;
        const float t = std::clamp(elapsed / transformTime, 0.0f, 1.0f);
        s->transform()->setPosition(Engine::Vector3::lerp(srcPos, destPos, t));
        s->transform()->setLocalScale(Engine::Vector3::lerp(srcScale, destScale, t));
        s->transform()->setLocalRotation(Engine::Quaternion::lerp(srcRot, destRot, t));
        if (Engine::RectTransform* r = rect.get()) {
            const Engine::Vector2 size = srcSize + (destSize - srcSize) * t;
            r->setSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
            r->setSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
        }
        // Advanced after the pose is set, so the first frame shows the source unchanged. With a
        // time of 1 s and frames of 0.25 s, t takes the values 0, 0.25, 0.5 and 0.75.
        elapsed += Engine::Time::smoothDeltaTime();
        if (callback) callback(false);
        co_await Engine::nextFrame();
    }
    if (!(s = src.get())) co_return;
    // The loop stops before t reaches 1, so the exact end values are set here.
    if (Engine::RectTransform* r = rect.get()) {
        r->setSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, destSize.x);
        r->setSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, destSize.y);
    }
    s->transform()->setPosition(destPos);
    s->transform()->setLocalScale(destScale);
    s->transform()->setLocalRotation(destRot);
    // Cleared before the callback: a start made from inside it stores a new handle, which clearing
    // afterwards would lose.
    if (UITransformObject* me = self.get()) me->m_coTransform = {};
    if (callback) callback(true);
    // The panel is looked up again, as the callback may already have destroyed it.
    if (isDoneDestroy)
        if (UITransformObject* me = self.get()) Engine::Object::destroy(me->object());
}

}  // namespace Corvex
