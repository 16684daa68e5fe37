/*
 * Keeps local position, rotation and scale as the source of truth and derives the world values
 * from them on demand. Setters write local values and mark this transform and those below it
 * dirty; getters go through ensureWorld, which recomputes from the parent chain. World setters
 * convert into the parent's space and then use the local setters. The hierarchy itself belongs to
 * Object and World, and setParent ties the two together by fixing the local values after World has
 * moved the object.
 */
#include "Engine/Core/Transform.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

Transform* transformOf(Object* o) { return o ? o->transform() : nullptr; }

// Gives 0 for a zero or non-finite divisor, so a parent flattened on one axis does not put
// infinities into a child's scale.
float safeDivide(float a, float b) { return b == 0.0f || !std::isfinite(b) ? 0.0f : a / b; }

// Local matrix from a unit quaternion (setters keep it normalised).
Matrix4x4 localMatrix(Vector3 t, Quaternion q, Vector3 s) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Stored by columns: the first three are the rotated axes, each multiplied by its own scale,
    // and the last is the translation. This amounts to scaling first, then rotating, then moving.
    r.m = {(1.0f - 2.0f * (yy + zz)) * s.x, 2.0f * (xy + wz) * s.x, 2.0f * (xz - wy) * s.x, 0.0f,
           2.0f * (xy - wz) * s.y, (1.0f - 2.0f * (xx + zz)) * s.y, 2.0f * (yz + wx) * s.y, 0.0f,
           2.0f * (xz + wy) * s.z, 2.0f * (yz - wx) * s.z, (1.0f - 2.0f * (xx + yy)) * s.z, 0.0f,
           t.x, t.y, t.z, 1.0f};
    return r;
}

// Product of two affine matrices (last rows 0 0 0 1), column-major.
Matrix4x4 affineProduct(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        const float b0 = b.m[static_cast<size_t>(c * 4)], b1 = b.m[static_cast<size_t>(c * 4 + 1)],
                    b2 = b.m[static_cast<size_t>(c * 4 + 2)];
        // Only the last column of b is a point and picks up a's translation; the other three are
        // directions.
        const float b3 = c == 3 ? 1.0f : 0.0f;
        for (int row = 0; row < 3; ++row)
            r.m[static_cast<size_t>(c * 4 + row)] = a.m[static_cast<size_t>(row)] * b0 + a.m[static_cast<size_t>(4 + row)] * b1 +
                                                   a.m[static_cast<size_t>(8 + row)] * b2 + a.m[static_cast<size_t>(12 + row)] * b3;
        r.m[static_cast<size_t>(c * 4 + 3)] = b3;
    }
    return r;
}

}  // namespace

// Relies on a rule: below a dirty transform everything is dirty too. ensureWorld keeps it by
// cleaning the parent before the child, so the walk can stop at the first dirty transform.
// Repeated moves between two reads therefore walk the subtree once.
void Transform::markDirty() {
    m_hasChanged = true;
    if (m_dirty) return;  // everything below is dirty already
    m_dirty = true;
    Object* o = object();
    if (!o) return;
    for (int i = 0; i < o->childCount(); ++i) o->child(i)->transform()->markDirty();
}

// Recurses up to the nearest clean ancestor, then computes downwards. It is const but writes the
// cached world values, so even a getter can change them.
void Transform::ensureWorld() const {
    if (!m_dirty) return;
    Matrix4x4 local = localMatrix(m_localPosition, m_localRotation, m_localScale);
    if (const Transform* p = parent()) {
        p->ensureWorld();
        m_localToWorld = affineProduct(p->m_localToWorld, local);
        // Normalised at each level so that rounding errors do not build up along a deep chain.
        m_worldRotation = (p->m_worldRotation * m_localRotation).normalized();
        // A product per axis that ignores rotation between the levels. Under a rotated parent with
        // uneven scale the matrix can hold a shear that these three numbers cannot express.
        m_lossyScale = Vector3::scale(p->m_lossyScale, m_localScale);
    } else {
        m_localToWorld = local;
        m_worldRotation = m_localRotation;
        m_lossyScale = m_localScale;
    }
    m_dirty = false;
    // The inverse is only marked here and computed when worldToLocalMatrix() asks, as many
    // transforms never need it.
    m_inverseDirty = true;
}

void Transform::setLocalPosition(Vector3 p) {
    m_localPosition = p;
    markDirty();
}

void Transform::setLocalRotation(Quaternion q) {
    // localMatrix assumes a unit quaternion; another length would distort the axes.
    m_localRotation = q.normalized();
    markDirty();
}

Vector3 Transform::localEulerAngles() const { return m_localRotation.eulerAngles(); }

void Transform::setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }

void Transform::setLocalScale(Vector3 s) {
    m_localScale = s;
    markDirty();
}

void Transform::setLocalPositionAndRotation(Vector3 p, Quaternion q) {
    m_localPosition = p;
    m_localRotation = q.normalized();
    markDirty();
}

Vector3 Transform::position() const {
    ensureWorld();
    return m_localToWorld.getPosition();
}

void Transform::setPosition(Vector3 p) {
    const Transform* par = parent();
    setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    ensureWorld();
    return m_worldRotation;
}

void Transform::setRotation(Quaternion q) {
    const Transform* par = parent();
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // wanted world rotation.
    setLocalRotation(par ? Quaternion::inverse(par->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }

void Transform::setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }

void Transform::setPositionAndRotation(Vector3 p, Quaternion q) {
    setPosition(p);
    setRotation(q);
}

Vector3 Transform::lossyScale() const {
    ensureWorld();
    return m_lossyScale;
}

Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }
Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }

// Sets the whole rotation anew from the unrotated axis, so any earlier roll about the direction is
// lost. setUp does the same.
void Transform::setRight(Vector3 direction) {
    setRotation(Quaternion::fromToRotation(Vector3::right(), direction));
}

void Transform::setUp(Vector3 direction) { setRotation(Quaternion::fromToRotation(Vector3::up(), direction)); }

void Transform::setForward(Vector3 direction) {
    if (direction.sqrMagnitude() == 0.0f) return;
    setRotation(Quaternion::lookRotation(direction));
}

void Transform::lookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // Closer than about a millionth of a unit there is no usable direction, and the rotation stays
    // as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(dir, worldUp));
}

void Transform::lookAt(const Transform* target, Vector3 worldUp) {
    if (target) lookAt(target->position(), worldUp);
}

// In own space the offset is turned by the rotation but not scaled: an offset of length 1 moves
// the object 1 world unit even at scale 2.
void Transform::translate(Vector3 offset, eSpace relativeTo) {
    if (relativeTo == eSpace::World)
        setPosition(position() + offset);
    else
        setPosition(position() + transformDirection(offset));
}

// Order decides the space: multiplying on the right turns about the object's own axes, on the left
// about the world's.
void Transform::rotate(Vector3 eulerDegrees, eSpace relativeTo) {
    Quaternion q = Quaternion::euler(eulerDegrees);
    if (relativeTo == eSpace::Self)
        setLocalRotation(m_localRotation * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(Vector3 axis, float degrees, eSpace relativeTo) {
    if (relativeTo == eSpace::Self)
        setLocalRotation(m_localRotation * Quaternion::angleAxis(degrees, axis));
    else
        setRotation(Quaternion::angleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::angleAxis(degrees, axis);
    // Turns the arm from the pivot to the object: a quarter turn about z around the origin takes
    // (1, 0, 0) to (0, 1, 0). The next line turns the object by the same amount, so it keeps its
    // side to the pivot.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

Vector3 Transform::transformPoint(Vector3 p) const { return localToWorldMatrix().multiplyPoint3x4(p); }

Vector3 Transform::inverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }

// Applies rotation alone and keeps the length, whereas transformVector also applies scale, and
// transformPoint scale and translation.
Vector3 Transform::transformDirection(Vector3 d) const { return rotation() * d; }

Vector3 Transform::inverseTransformDirection(Vector3 d) const { return Quaternion::inverse(rotation()) * d; }

Vector3 Transform::transformVector(Vector3 v) const { return localToWorldMatrix().multiplyVector(v); }

Vector3 Transform::inverseTransformVector(Vector3 v) const { return worldToLocalMatrix().multiplyVector(v); }

// Returns a reference to the cache, so its contents change when the transform is moved and read
// again; copy it to keep an old value.
const Matrix4x4& Transform::localToWorldMatrix() const {
    ensureWorld();
    return m_localToWorld;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    ensureWorld();
    if (m_inverseDirty) {
        m_worldToLocal = m_localToWorld.inverse();
        m_inverseDirty = false;
    }
    return m_worldToLocal;
}

Transform* Transform::parent() const {
    Object* o = object();
    return o ? transformOf(o->parent()) : nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    setParent(parent ? parent->object() : nullptr, worldPositionStays);
}

// With worldPositionStays the local values are recomputed so that the object stays where it is;
// without it they are kept, and the object moves along with its new parent. Asking for the current
// parent does nothing and sends no notice.
void Transform::setParent(Object* parent, bool worldPositionStays) {
    Object* self = object();
    if (!self || parent == self->parent()) return;
    // Such a link would close a loop, and the walks up and down the tree would never end.
    if (parent && parent->isChildOf(self)) {
        Log::error("cannot parent '" + self->name() + "' under '" + parent->name() + "', which lies below it");
        return;
    }
    if (parent && parent->m_tearingDown) {
        Log::error("cannot parent '" + self->name() + "' under '" + parent->name() + "', which is being destroyed");
        return;
    }
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    // Read before the reparenting, since afterwards these getters would go through the new parent.
    if (worldPositionStays) {
        worldPosition = position();
        worldRotation = rotation();
        worldScale = lossyScale();
    }
    // Held as Refs because both parents are used again after refreshActive, which may have
    // destroyed them.
    Ref<Object> formerParent(self->parent());
    Ref<Object> newParent(parent);
    World::reparent(self, parent);
    if (worldPositionStays) {
        if (Transform* p = transformOf(parent)) {
            Vector3 ps = p->lossyScale();
            m_localPosition = p->inverseTransformPoint(worldPosition);
            m_localRotation = (Quaternion::inverse(p->rotation()) * worldRotation).normalized();
            // World scale 2 under a parent of scale 4 becomes local 0.5.
            m_localScale = {safeDivide(worldScale.x, ps.x), safeDivide(worldScale.y, ps.y), safeDivide(worldScale.z, ps.z)};
        } else {
            m_localPosition = worldPosition;
            m_localRotation = worldRotation;
            m_localScale = worldScale;
        }
    }
    m_dirty = false;  // force the walk below even when this one was dirty before
    markDirty();
    Ref<Object> alive(self);
    World::refreshActive(self);
    // Activation changes can destroy this object, so nothing of it may be touched before this
    // check.
    if (!alive.get()) return;
    World::notifyParentChanged(self);
    World::notifyChildrenChanged(formerParent.get());
    World::notifyChildrenChanged(newParent.get());
}

// Takes the last child until none is left, since each detach shortens the list. The children keep
// their world placement. The cast picks the Object overload, as a bare nullptr would fit both.
void Transform::detachChildren() {
    Object* o = object();
    while (o && o->childCount() > 0) o->child(o->childCount() - 1)->transform()->setParent(static_cast<Object*>(nullptr), true);
}

// This and the queries below answer 0, null or false when the transform has no object.
int Transform::childCount() const { return object() ? object()->childCount() : 0; }

Transform* Transform::child(int index) const { return object() ? transformOf(object()->child(index)) : nullptr; }

Transform* Transform::find(std::string_view path) const { return object() ? transformOf(object()->findChild(path)) : nullptr; }

Transform* Transform::root() const { return object() ? object()->root()->transform() : nullptr; }

int Transform::siblingIndex() const { return object() ? object()->siblingIndex() : 0; }

void Transform::setSiblingIndex(int index) {
    if (object()) object()->setSiblingIndex(index);
}

void Transform::setAsFirstSibling() { setSiblingIndex(0); }

void Transform::setAsLastSibling() {
    if (object()) object()->setAsLastSibling();
}

bool Transform::isChildOf(const Transform* ancestor) const {
    return ancestor && object() && object()->isChildOf(ancestor->object());
}

}  // namespace Engine
