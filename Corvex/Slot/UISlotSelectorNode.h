#pragma once
// One visible cell of the reel and the item it shows.
#include "Corvex/Slot/UISlotSelectorNodeItem.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Corvex {

class UISlotSelectorNode : public Engine::Component {
public:
    // Releases the item shown before, then shows this one.
    void setItem(UISlotSelectorNodeItem* item);
    void replaceItem(const UISlotSelectorNodeItem& item);
    UISlotSelectorNodeItem* nodeItem() const { return m_item.get(); }

private:
    Engine::Ref<UISlotSelectorNodeItem> m_item;
};

}  // namespace Corvex
