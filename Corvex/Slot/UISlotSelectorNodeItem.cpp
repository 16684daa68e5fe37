#include "Corvex/Slot/UISlotSelectorNodeItem.h"

#include "Engine/Core/Transform.h"

namespace Corvex {

namespace {

void resetLocal(Engine::Object* o) {
    Engine::Transform* t = o->transform();
    t->setLocalPosition(Engine::Vector3::zero());
    t->setLocalScale(Engine::Vector3::one());
    t->setLocalRotation(Engine::Quaternion::identity());
}

}  // namespace

void UISlotSelectorNodeItem::initialize(Engine::Object* parent, int) { setParent(parent); }

void UISlotSelectorNodeItem::setParent(Engine::Object* parent) {
    m_parent = parent;
    object()->setParent(parent, false);
    resetLocal(object());
}

void UISlotSelectorNodeItem::release() {
    Engine::Object* parent = m_parent.get();
    if (!parent) return;
    object()->setParent(parent, false);
    object()->setActive(false);
}


}  // namespace Corvex
