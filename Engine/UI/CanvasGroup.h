#pragma once
// Alpha and input switches for a whole subtree. Nested groups multiply their alpha and all must let input
// through, up to a group that ignores its parents.
#include "Engine/Core/Component.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return m_alpha; }
    // Clamped to 0..1; NaN is refused.
    void setAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void setInteractable(bool v) { m_interactable = v; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void setBlocksRaycasts(bool v) { m_blocksRaycasts = v; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void setIgnoreParentGroups(bool v) { m_ignoreParentGroups = v; }

    // The product of the enabled groups on an object and above it.
    static float effectiveAlpha(const Object* object);
    static bool allowsInteraction(const Object* object);
    static bool allowsRaycasts(const Object* object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace Engine
