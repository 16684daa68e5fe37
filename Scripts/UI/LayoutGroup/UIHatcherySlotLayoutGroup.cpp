/*
 * Fills the strip with a tile for each slot of the user's hatchery and rebuilds all of them on a
 * refresh event. Tiles are replaced, not updated, so code that raises the event must not count on
 * an old tile afterwards.
 */
#include "Scripts/UI/LayoutGroup/UIHatcherySlotLayoutGroup.h"

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/UI/LayoutGroup/UIHatcherySlotLayoutGroupItem.h"
#include "Scripts/User/User.h"

namespace {
const Engine::TemplateFields<UIHatcherySlotLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UIHatcherySlotLayoutGroup>("UIHatcherySlotLayoutGroup")
        .base<UILayoutGroup>()
        .field("m_scrollRect", &UIHatcherySlotLayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UIHatcherySlotLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UIHatcherySlotLayoutGroup::m_itemPrefabs);
}  // namespace

void UIHatcherySlotLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    m_subscription = Corvex::Events::EventManager::subscribe(eUIHatcherySlotLayoutGroupEvent::Refresh, this,
                                                             &UIHatcherySlotLayoutGroup::onRefresh);
    addItems();
}

void UIHatcherySlotLayoutGroup::addItems() {
    User& user = User::instance();
    // Without a loaded user the strip stays empty until a later refresh.
    if (!user.isInitialized()) return;
    for (const auto& [slotId, slot] : user.userHatchery().hatcherySlots()) {
        UIHatcherySlotLayoutGroupItemCreateData data;
        data.slotId = slotId;
        data.hatcherySlot = slot;
        // Locked slots get a tile too, only inactive: six slots with two acquired make six tiles,
        // four of them hidden.
        if (auto* item = addItem<UIHatcherySlotLayoutGroupItem>(data)) item->object()->setActive(slot.isAcquired);
    }
}

void UIHatcherySlotLayoutGroup::refresh() {
    UILayoutGroup::refresh();
    // The old tiles must go first, or each refresh would add a second set.
    removeAll();
    addItems();
}

void UIHatcherySlotLayoutGroup::onRefresh(UIHatcherySlotLayoutGroupRefreshEvent&) { refresh(); }

void UIHatcherySlotLayoutGroup::Dispose(bool disposing) {
    // Ends the subscription, so no event reaches a disposed list.
    if (disposing) m_subscription.reset();
    UILayoutGroup::Dispose(disposing);
}
