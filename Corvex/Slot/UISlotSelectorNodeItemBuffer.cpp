/*
 * Builds a stock of inactive item copies under one holder object, shuffles it once and hands the
 * items out in a ring. makeNodeItems has to run before pop can give anything. A popped item stays
 * in the list, so the same one can be handed out again while a cell still shows it.
 */
#include "Corvex/Slot/UISlotSelectorNodeItemBuffer.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SceneObjectHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace Corvex {

UISlotSelectorNodeItem* UISlotSelectorNodeItemBuffer::instanceNodeItem(const Engine::Template& nodeItemPrefab) {
    Engine::Object* copy = Engine::instantiate(nodeItemPrefab);
    if (!copy) return nullptr;
    auto* item = copy->getComponent<UISlotSelectorNodeItem>();
    if (!item) {
        Console::error("UISlotSelector: the item template has no UISlotSelectorNodeItem");
        // No pointer to the copy leaves this branch, so it has to be destroyed here.
        Engine::Object::destroy(copy);
    }
    return item;
}

void UISlotSelectorNodeItemBuffer::makeParent(Engine::Component* selector) {
    Engine::Object* parent = Engine::Object::create("Buffers", selector->object());
    Engine::RectTransform::ensure(parent);
    SceneObjectHelper::resetLocal(parent);
    m_parent = parent;
}

void UISlotSelectorNodeItemBuffer::makeNodeItems(Engine::Component* selector, const Engine::Template& nodeItemPrefab,
                                                 int bufferCount) {
    makeParent(selector);
    for (int i = 0; i < bufferCount; ++i) {
        UISlotSelectorNodeItem* item = instanceNodeItem(nodeItemPrefab);
        // A failed copy is skipped, so the list can end up shorter than bufferCount.
        if (!item) continue;
        item->initialize(m_parent.get(), i);
        item->object()->setActive(false);
        m_nodeItems.emplace_back(item);
    }
    shuffle(m_nodeItems);
}

UISlotSelectorNodeItem* UISlotSelectorNodeItemBuffer::pop() {
    if (m_nodeItems.empty()) return nullptr;
    UISlotSelectorNodeItem* item = m_nodeItems[m_popIndex].get();
    // With 3 items the index runs 0, 1, 2, 0; the empty check above keeps the modulo from dividing
    // by zero.
    m_popIndex = (m_popIndex + 1) % m_nodeItems.size();
    return item;
}

void UISlotSelectorNodeItemBuffer::shuffle(std::vector<Engine::Ref<UISlotSelectorNodeItem>>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Engine::Random::range(0, count))]);
}

}  // namespace Corvex
