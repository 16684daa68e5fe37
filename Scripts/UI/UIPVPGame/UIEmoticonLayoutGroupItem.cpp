/*
 * Shows one emoticon's pooled picture and acts on a touch. initialize stores the id, gives up any
 * earlier picture and asks takePicture for a new one, which may be absent without stopping the
 * item from working. onClick needs nothing but the id: it sends the chat message, then raises one
 * event to show the emoticon and another to close the list.
 */
#include "Scripts/UI/UIPVPGame/UIEmoticonLayoutGroupItem.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/Profile/ProfileRows.h"
#include "Scripts/UI/Profile/UIEmoticonItem.h"

namespace {
const Engine::TemplateFields<UIEmoticonLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIEmoticonLayoutGroupItem>("UIEmoticonLayoutGroupItem")
        .field("m_holder", &UIEmoticonLayoutGroupItem::m_holder)
        .method("onClick", &UIEmoticonLayoutGroupItem::onClick);

// The row's picture from its pool (made on first use when the pool list lacks it); none after an error line.
UIEmoticonItem* takePicture(int emoticonId) {
    const EmoticonRow* row = ProfileRows::emoticon(emoticonId, "UIEmoticonLayoutGroupItem");
    // Each missing piece ends in null, which initialize accepts as an item without a picture.
    if (!row || !GamePoolManager::initialized()) return nullptr;
    const GameTableManager& tables = GameTableManager::instance();
    const std::string poolName = tables.getResourceFileName(row->resId);
    if (poolName.empty()) return nullptr;
    GamePoolManager* pools = GamePoolManager::instance();
    // The pool is looked up by file name but created from the full path, both derived from the
    // same resId.
    if (!pools->existPool(poolName) && !pools->createPool(tables.getResourceFullPath(row->resId), 0, -1, true, false))
        return nullptr;
    auto* item = pools->pop<UIEmoticonItem>(poolName);
    if (!item) Corvex::Console::error("UIEmoticonLayoutGroupItem: pool {0} gave no UIEmoticonItem", poolName);
    return item;
}
}  // namespace

void UIEmoticonLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    // A null or differently typed createData gives id 0, and the lookup below still runs with it.
    auto* data = dynamic_cast<UIEmoticonLayoutGroupItemCreateData*>(createData);
    m_emoticonId = data ? data->emoticonId : 0;
    // Giving up the old picture before looking for a new one means that a failed lookup leaves the
    // item empty instead of showing the previous emoticon under a new id.
    if (UIEmoticonItem* old = m_emoticonItem.get()) old->Dispose();
    m_emoticonItem.reset();
    UIEmoticonItem* picture = takePicture(m_emoticonId);
    if (!picture) return;
    if (Engine::Transform* holder = m_holder.get()) picture->object()->setParent(holder->object(), false);
    Engine::Transform* t = picture->object()->transform();
    // A pooled picture may still carry the position and scale of its last use, so both are reset
    // after it is placed under the holder.
    t->setLocalPosition({0.0f, 0.0f, 0.0f});
    t->setLocalScale({1.0f, 1.0f, 1.0f});
    m_emoticonItem = picture;
}

void UIEmoticonLayoutGroupItem::onClick() {
    using Corvex::Events::EventManager;
    using Kesh::Network::Tidecrest::NetManager;
    // Without a network manager the message is skipped, but the player still sees the emoticon and
    // the list still closes.
    if (NetManager* net = NetManager::instance()) net->SendC_Chat(m_emoticonId);
    EventManager::Invoke(EventManager::Allocate<UIEmoticonEventArgs>()->Config(eUIEmoticonEvent::Show, ePlayer::Own, m_emoticonId));
    EventManager::Invoke(EventManager::Allocate<UIEmoticonListEventArgs>()->Config(eUIEmoticonListEvent::Hide, true));
}

void UIEmoticonLayoutGroupItem::Dispose(bool disposing) {
    if (disposing) {
        // The item holds the picture it took from the pool, so it disposes of it before the base
        // class finishes its own disposal.
        if (UIEmoticonItem* picture = m_emoticonItem.get()) picture->Dispose();
        m_emoticonItem.reset();
    }
    UILayoutGroupItem::Dispose(disposing);
}

UIEmoticonItem* UIEmoticonLayoutGroupItem::emoticonItem() const { return m_emoticonItem.get(); }
