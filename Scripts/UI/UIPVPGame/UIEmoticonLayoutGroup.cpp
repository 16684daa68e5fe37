/*
 * Fills a layout group with one item for each emoticon row and switches the whole list on and off.
 * List events and direct calls both end in showList or hideList, which keep m_isShowing in step
 * with the object's active state. The subscriptions live from initialize until onDestroy or a
 * disposing Dispose clears them.
 */
#include "Scripts/UI/UIPVPGame/UIEmoticonLayoutGroup.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/UIPVPGame/UIEmoticonLayoutGroupItem.h"

namespace {
const Engine::TemplateFields<UIEmoticonLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UIEmoticonLayoutGroup>("UIEmoticonLayoutGroup").base<UILayoutGroup>();
}  // namespace

void UIEmoticonLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    using Corvex::Events::EventManager;
    // Drops the handlers of an earlier initialize, so that one event does not run showList or
    // hideList twice.
    m_subscriptions.clear();
    // The handlers hold a reference and test it on each event, since an event could arrive after
    // the list is gone.
    Engine::Ref<UIEmoticonLayoutGroup> self(this);
    m_subscriptions.push_back(EventManager::subscribe<UIEmoticonListEventArgs>(
        eUIEmoticonListEvent::Show, [self](const UIEmoticonListEventArgs& e) {
            if (UIEmoticonLayoutGroup* list = self.get()) list->showList(e.immediate);
        }));
    m_subscriptions.push_back(EventManager::subscribe<UIEmoticonListEventArgs>(
        eUIEmoticonListEvent::Hide, [self](const UIEmoticonListEventArgs& e) {
            if (UIEmoticonLayoutGroup* list = self.get()) list->hideList(e.immediate);
        }));
    removeAll();
    const auto& tables = GameTableManager::instance();
    // Without loaded tables the list stays empty but is still hidden below.
    if (const auto* table = tables.isLoaded() ? tables.getTable<EmoticonTable>(eTable::Emoticon) : nullptr) {
        for (const EmoticonRow& row : table->rows()) {
            UIEmoticonLayoutGroupItemCreateData data;
            data.emoticonId = row.id;
            addItem<UIEmoticonLayoutGroupItem>(data);
        }
    }
    hideList(true);
}

void UIEmoticonLayoutGroup::showList(bool) {
    m_isShowing = true;
    object()->setActive(true);
}

void UIEmoticonLayoutGroup::hideList(bool) {
    m_isShowing = false;
    object()->setActive(false);
}

void UIEmoticonLayoutGroup::onDestroy() { m_subscriptions.clear(); }

void UIEmoticonLayoutGroup::Dispose(bool disposing) {
    if (disposing) m_subscriptions.clear();
    UILayoutGroup::Dispose(disposing);
}
