/*
 * Shows an item in a cell after taking the previous one off, or refreshes the shown item's content
 * in place.
 */
#include "Corvex/Slot/UISlotSelectorNode.h"

#include "Corvex/Helper/SceneObjectHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace Corvex {

void UISlotSelectorNode::setItem(UISlotSelectorNodeItem* item) {
    // Release comes first: setting the same item again would otherwise end with it hidden.
    if (UISlotSelectorNodeItem* shown = m_item.get()) shown->release();
    m_item = item;
    if (!item) return;
    item->object()->setParent(object(), false);
    SceneObjectHelper::resetLocal(item->object());
    item->object()->setActive(true);
}

void UISlotSelectorNode::replaceItem(const UISlotSelectorNodeItem& item) {
    if (UISlotSelectorNodeItem* shown = m_item.get()) shown->copy(item);
}

}  // namespace Corvex
