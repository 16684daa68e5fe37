#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent, and the world
// values derived from them. World matrices are cached and recomputed only after a change above them.
// Rotations are quaternions; Euler angles are degrees (z, then x, then y).
#include "Engine/Core/Component.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Object;

enum class eSpace { Self, World };

class Transform : public Component {
public:
    Vector3 localPosition() const { return m_localPosition; }
    void setLocalPosition(Vector3 p);
    Quaternion localRotation() const { return m_localRotation; }
    void setLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return m_localScale; }
    void setLocalScale(Vector3 s);
    void setLocalPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 degrees);
    void setPositionAndRotation(Vector3 p, Quaternion q);
    // World scale as far as a scale can express it (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;
    void setRight(Vector3 direction);
    void setUp(Vector3 direction);
    void setForward(Vector3 direction);

    void lookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void lookAt(const Transform* target, Vector3 worldUp = Vector3::up());
    void translate(Vector3 offset, eSpace relativeTo = eSpace::Self);
    void rotate(Vector3 eulerDegrees, eSpace relativeTo = eSpace::Self);
    void rotate(Vector3 axis, float degrees, eSpace relativeTo = eSpace::Self);
    void rotateAround(Vector3 point, Vector3 axis, float degrees);

    Vector3 transformPoint(Vector3 p) const;
    Vector3 inverseTransformPoint(Vector3 p) const;
    Vector3 transformDirection(Vector3 d) const;  // rotation only
    Vector3 inverseTransformDirection(Vector3 d) const;
    Vector3 transformVector(Vector3 v) const;     // rotation and scale
    Vector3 inverseTransformVector(Vector3 v) const;
    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;

    // Hierarchy, in Transform terms.
    Transform* parent() const;
    // Re-parents under `parent` (nullptr: the root of this object's scene). With worldPositionStays the world
    // position, rotation and scale are kept and the local values change; otherwise the local values are kept.
    // A parent inside this object's own subtree is refused with an error log.
    void setParent(Transform* parent, bool worldPositionStays = true);
    void setParent(Object* parent, bool worldPositionStays = true);
    void detachChildren();
    int childCount() const;
    Transform* child(int index) const;
    Transform* find(std::string_view path) const;
    Transform* root() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling();
    void setAsLastSibling();
    bool isChildOf(const Transform* ancestor) const;

    // Set by any change of this placement or one above it; cleared by whoever watches it.
    bool hasChanged() const { return m_hasChanged; }
    void setHasChanged(bool changed) { m_hasChanged = changed; }

private:
    void markDirty();
    void ensureWorld() const;

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();

    mutable Matrix4x4 m_localToWorld;
    mutable Matrix4x4 m_worldToLocal;
    mutable Quaternion m_worldRotation;
    mutable Vector3 m_lossyScale = Vector3::one();
    mutable bool m_dirty = false;
    mutable bool m_inverseDirty = false;
    bool m_hasChanged = true;
};

}  // namespace Engine
