#pragma once
// The shuffled copies of the item template that the reel's cells take in turn.
#include <vector>

#include "Corvex/Slot/UISlotSelectorNodeItem.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Template.h"

namespace Corvex {

class UISlotSelectorNodeItemBuffer {
public:
    void makeNodeItems(Engine::Component* selector, const Engine::Template& nodeItemPrefab, int bufferCount);
    // Items in turn, the same again after a full pass; nullptr when there are none.
    UISlotSelectorNodeItem* pop();

    static UISlotSelectorNodeItem* instanceNodeItem(const Engine::Template& nodeItemPrefab);
    const std::vector<Engine::Ref<UISlotSelectorNodeItem>>& items() const { return m_nodeItems; }
    Engine::Object* parent() const { return m_parent.get(); }

private:
    void makeParent(Engine::Component* selector);
    static void shuffle(std::vector<Engine::Ref<UISlotSelectorNodeItem>>& list);

    std::vector<Engine::Ref<UISlotSelectorNodeItem>> m_nodeItems;
    size_t m_popIndex = 0;
    Engine::Ref<Engine::Object> m_parent;
};

}  // namespace Corvex
