#include "Corvex/Slot/UISlotSelectorNode.h"

#include "Engine/Core/Object.h"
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

void UISlotSelectorNode::setItem(UISlotSelectorNodeItem* item) {
    if (UISlotSelectorNodeItem* shown = m_item.get()) shown->release();
    m_item = item;
    if (!item) return;
    item->object()->setParent(object(), false);
    resetLocal(item->object());
    item->object()->setActive(true);
}

void UISlotSelectorNode::replaceItem(const UISlotSelectorNodeItem& item) {
    if (UISlotSelectorNodeItem* shown = m_item.get()) shown->copy(item);
}

}  // namespace Corvex
