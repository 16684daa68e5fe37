/*
 * Remembers an item's home parent, so that release can take it out of a cell and park it there
 * inactive.
 */
#include "Corvex/Slot/UISlotSelectorNodeItem.h"

#include "Corvex/Helper/SceneObjectHelper.h"
#include "Engine/Core/Transform.h"

namespace Corvex {

void UISlotSelectorNodeItem::initialize(Engine::Object* parent, int) { setParent(parent); }

void UISlotSelectorNodeItem::setParent(Engine::Object* parent) {
    // Cells reparent the object directly, so this home survives being shown.
    m_parent = parent;
    object()->setParent(parent, false);
    SceneObjectHelper::resetLocal(object());
}

void UISlotSelectorNodeItem::release() {
    Engine::Object* parent = m_parent.get();
    if (!parent) return;
    object()->setParent(parent, false);
    object()->setActive(false);
}


}  // namespace Corvex
