/*
 * Gives the template to the selector at start; each change then locks the button, builds a hidden
 * target item and starts a run whose callback unlocks the button.
 */
#include "Corvex/Slot/UISlotSelectorSample.h"

#include "Corvex/Helper/SceneObjectHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace Corvex {

void UISlotSelectorSample::start() {
    if (UISlotSelector* selector = m_selector.get()) selector->initialize(m_nodeItemPrefab);
}

void UISlotSelectorSample::onChange() {
    UISlotSelector* selector = m_selector.get();
    if (!selector) return;
    if (Engine::Button* b = m_changeButton.get()) b->setInteractable(false);
    UISlotSelectorNodeItem* target = UISlotSelectorNodeItemBuffer::instanceNodeItem(m_nodeItemPrefab);
    // A null target is still passed to run below.
    if (target) {
        target->object()->setName("selectNodeItem");
        target->object()->setParent(object(), false);
        SceneObjectHelper::resetLocal(target->object());
        target->object()->setActive(false);
    }
    // The callback captures this copy instead of the sample, so it does not need the sample to
    // exist when it runs.
    Engine::Ref<Engine::Button> button = m_changeButton;
    selector->run(target, [button] {
        if (Engine::Button* b = button.get()) b->setInteractable(true);
    });
}

}  // namespace Corvex
